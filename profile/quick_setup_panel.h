#pragma once
// The quick setup of a motion profile window: its caption, the profile-mode list, the status
// picture and the table of the shape's inputs with what they give. A complete quick setup
// builds the axis's segments; the window hears of each edit through Written.
#include <QFrame>
#include <QPixmap>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

#include "calc/axis_records.h"
#include "profile/logic/profile_rules.h"

class QComboBox;
class QLabel;

namespace platform::qt {
class ParameterGrid;
}

class QuickSetupPanel : public QFrame {
    Q_OBJECT
public:
    // axis gives the window's axis number at each use.
    QuickSetupPanel(std::function<int16_t()> axis, QWidget* parent);

    // The user chose a shape in the list (the window decides whether it is taken).
    std::function<void(profile::QuickSetupShape shape)> ShapeChosen;
    // An edit wrote the axis's quick setup; built: a complete one wrote its segments too.
    std::function<void(bool built)> Written;

    // The list's two shapes, the first chosen; the colours of the panel and of the list.
    void mSubSetCaptions();
    void mSubSetColors(const QColor& panel, const QColor& list);
    // Children placed inside the panel's size.
    void mSubLayout();
    void mSubSizeColumns();

    // The shape shown in the list.
    profile::QuickSetupShape mShape() const;
    void mSubShowShape(profile::QuickSetupShape shape);
    // The table of the axis's quick setup in the shown shape.
    void mSubSetQuickSetupTable();
    // Checks the inputs, shows what they give; True when complete.
    bool mbFctCheckQuickSetup();
    void mSubSetStatus(bool complete);
    // A complete quick setup written into the axis's segments; False when incomplete.
    bool mbFctTransfer();

    platform::qt::ParameterGrid* grid() const { return mGrid; }
    QComboBox* profileMode() const { return mProfileMode; }
    QLabel* status() const { return mStatus; }
    bool mbComplete() const { return mbStatusComplete; }
    const std::vector<double>& values() const { return mValues; }

private:
    void mSubInitializeQuickSetupGrid();
    void mSubWireGrid();
    void mSubQuickSetupAfterEdit(int row, int col);
    // The units a unit cell offers for the row's input, in the axis's motion mode.
    int mnFctGetQuickSetupUnitList(int row, QStringList& list);
    // The position of a unit text among the units offered for a row; -1 when not offered.
    int16_t mnFctFindQuickSetupUnit(int row, const QString& unitText);
    bool mbQuickSetupValidateUnit(int row, int col, const QString& text);
    // The unit type a neutral speed or distance takes in the axis's motion mode.
    int16_t mnShownUnitType(int16_t unitType) const;
    void mSubShowRow(int row, const ParameterRecord& rec);

    std::function<int16_t()> mAxis;
    QLabel* mCaption = nullptr;
    QComboBox* mProfileMode = nullptr;
    QLabel* mStatus = nullptr;
    platform::qt::ParameterGrid* mGrid = nullptr;
    QPixmap mChecked, mUnchecked;
    int mnQuickSetupRows = 0;
    bool mbStatusComplete = false;
    std::vector<double> mValues = std::vector<double>(6, 0.0);
};
