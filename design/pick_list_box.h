#pragma once
// The coefficient, density and efficiency pick lists that open beside the load and mechanism
// grids: one panel with a close button over the three lists, each read from its reference
// table when it is first shown.
#include <QFrame>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/reference_tables.h"

class QPushButton;

namespace platform::qt {
class ParameterGrid;
}

class PickListBox : public QFrame {
public:
    explicit PickListBox(QWidget* parent);

    // The list of a kind (kPickCoefficient, kPickDensity, kPickEfficiency); nullptr for another.
    platform::qt::ParameterGrid* list(int16_t kind) const;
    // The table of a kind read into its list once; False when it cannot be read (the kind
    // stays unavailable).
    bool mbFctLoad(int16_t kind);
    // Row r (from 1) of a loaded kind's table; nullptr when there is none.
    const ReferenceTableRow* mFctRecord(int16_t kind, int r) const;
    // The list of a kind shown in the panel at its place (in the parent's pixels), with the
    // list's own height, and given the focus.
    void mSubShowList(int16_t kind, const QRect& place, int listHeight);
    void mSubHide();

    // A double-click on row r (from 1) of a kind's list.
    std::function<void(int16_t kind, int r)> Picked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The three lists laid out and hidden; run once, by the constructor.
    void mSubInitializePickListGrids();

    // Per kind: 0 not loaded, 1 loaded, 2 unavailable; the rows read.
    int16_t mnState[4] = {0, 0, 0, 0};
    std::vector<ReferenceTableRow> mRows[4];
    platform::qt::ParameterGrid* mLists[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton* mvseClose = nullptr;
};
