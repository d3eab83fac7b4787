#pragma once
// What the selection windows reach of the main window and of the dialogs built elsewhere: the
// main window's status text, the options dialog on its safety-factor tab, the filter dialogs and
// the pick dialogs. The program sets them; an unset service does nothing (a window then offers
// no filter button and no Database tool).
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "selection/logic/filter_exchange.h"
#include "windows/motor_pick.h"

class QWidget;

struct SelectionServices {
    // The main window's status label.
    std::function<void(const QString& text)> StatusText;
    // The options dialog, modal, on its safety-factor tab; openedFrom 1 rotary, 2 linear window.
    std::function<void(int16_t openedFrom)> SafetyFactors;
    // The filter dialog of the window's kind, modal, over the window's lists: the lists of Okay,
    // nothing when cancelled.
    std::function<std::optional<selection::ExclusionSet>(bool rotary, const selection::FilterRequest& request,
                                                         QWidget* parent)>
        FilterDialog;
    // The pick dialog of the window's kind, modal: the pick, nothing when cancelled. The rotary
    // dialog offers the catalogs of the motor-type choice of parent's axis.
    std::function<std::optional<MotorPick>(bool rotary, QWidget* parent)> PickDialog;
    // The spec-sheet export's save dialog (the chosen path, empty when cancelled) and the
    // opening of the written workbook for the user; unset: the file dialog and the desktop.
    std::function<QString(QWidget* parent, const QString& title, const QString& proposedPath, const QString& filter)>
        SaveFileName;
    std::function<bool(const QString& path)> OpenDocument;
};

SelectionServices& gSelectionServices();
