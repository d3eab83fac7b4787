#include "windows/window_slots.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

std::vector<WindowSlotRecord> gProfileSlots(1);
std::vector<WindowSlotRecord> gAxisDesignSlots(1);
std::vector<WindowSlotRecord> gReportSlots(1);
std::vector<WindowSlotRecord> gSelectSlots(1);
std::vector<WindowSlotRecord> gGraphsSlots(1);
std::vector<WindowSlotRecord> gLinearProfileSlots(1);
std::vector<WindowSlotRecord> gLinearAxisDesignSlots(1);
std::vector<WindowSlotRecord> gLinearReportSlots(1);
std::vector<WindowSlotRecord> gLinearSelectSlots(1);
std::vector<WindowSlotRecord> gLinearGraphsSlots(1);

bool gbRefreshTimeGraphs = true;

std::array<std::vector<WindowSlotRecord>*, 5> mFctKindSlots(bool bRotary) {
    if (bRotary) return {&gProfileSlots, &gAxisDesignSlots, &gReportSlots, &gSelectSlots, &gGraphsSlots};
    return {&gLinearProfileSlots, &gLinearAxisDesignSlots, &gLinearReportSlots, &gLinearSelectSlots,
            &gLinearGraphsSlots};
}

void mSubResetWindowSlots() {
    for (bool rotary : {true, false})
        for (auto* s : mFctKindSlots(rotary)) s->assign(1, WindowSlotRecord{});
}

std::vector<WindowSlotRecord>& mFctSlotArray(bool bRotary, AxisView view) {
    const auto records = mFctKindSlots(bRotary);
    switch (view) {
        case AxisView::Profile: return *records[0];
        case AxisView::Design: return *records[1];
        case AxisView::Report: return *records[2];
        case AxisView::Selection: return *records[3];
        case AxisView::Graphs: break;
    }
    return *records[4];
}

int16_t mnFctFindWindowSlot(const std::vector<WindowSlotRecord>& records, int16_t nAxis) {
    for (std::size_t i = 1; i < records.size(); ++i)
        if (records[i].SlotAxis == nAxis && records[i].SlotState == kSlotTaken) return static_cast<int16_t>(i);
    return -1;
}

int16_t mvFctFindAxisSlot(int16_t nAxis, bool bRotary) {
    return mnFctFindWindowSlot(bRotary ? gAxisDesignSlots : gLinearAxisDesignSlots, nAxis);
}

void mSubFreeWindowSlot(bool bRotary, AxisView view, int16_t nAxis) {
    std::vector<WindowSlotRecord>& records = mFctSlotArray(bRotary, view);
    const int16_t i = mnFctFindWindowSlot(records, nAxis);
    if (i > 0) records[static_cast<std::size_t>(i)].SlotState = kSlotFree;
}

void mSubSetMousePointer(int16_t pointer) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    if (pointer == 11) {
        if (QApplication::overrideCursor() == nullptr)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::changeOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
    }
}

GridRowLayout mFctSizeGridRows(double height, double rowHeight, int32_t n) {
    // A grid whose row height cannot be read counts as too low for a data row.
    double fit = 0;
    if (rowHeight != 0) {
        const double q = height / rowHeight - 1;
        if (std::isfinite(q)) fit = std::nearbyint(q);  // halves to the even neighbour
    }
    if (n > fit && fit >= 1) return GridRowLayout{2, n + 1};
    return GridRowLayout{0, 50};
}

int32_t mnFctColorsForBits(int bits) {
    if (bits > 24) bits = 24;
    if (bits < 0) bits = 0;
    return static_cast<int32_t>(1) << bits;
}

int32_t mnFctGetColorDepth(const QWidget* window) {
    int bits = 0;
    if (window != nullptr)
        bits = window->depth();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        bits = screen->depth();
    return mnFctColorsForBits(bits);
}
