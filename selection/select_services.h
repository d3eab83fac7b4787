#pragma once
// What the selection windows reach of the main window and of the dialogs built elsewhere: the
// main window's status text, the options dialog on its safety-factor tab, the filter dialogs and
// the pick dialogs. The program sets them; an unset service does nothing (a window then offers
// no filter button and no Database tool).
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

#include "design/design_links.h"

class QWidget;

struct SelectionServices {
    // The main window's status label.
    std::function<void(const QString& text)> StatusText;
    // The options dialog, modal, on its safety-factor tab; openedFrom 1 rotary, 2 linear window.
    std::function<void(int16_t openedFrom)> SafetyFactors;
    // The filter dialog of the window's kind, modal, over the exchange area (gbFilterCancelled /
    // gbLinearFilterCancelled tell how it closed).
    std::function<void(bool rotary, QWidget* parent)> FilterDialog;
    // The pick dialog of the window's kind, modal; a pick fills the gsPick… hand-over.
    std::function<void(bool rotary, QWidget* parent)> PickDialog;
    // The spec-sheet export's save dialog (the chosen path, empty when cancelled) and the
    // opening of the written workbook for the user; unset: the file dialog and the desktop.
    std::function<QString(QWidget* parent, const QString& title, const QString& proposedPath, const QString& filter)>
        SaveFileName;
    std::function<bool(const QString& path)> OpenDocument;
};

SelectionServices& gSelectionServices();

// The window that asked for a pick; the pick itself is in the gsPick… hand-over of the design
// windows.
extern std::string gsPickCallerTag;
