#pragma once
// The rotary axis design window of one axis: its mechanism chain, load and motor.
// One instance per open axis, kept in gfrmAxisDesign; the axis number is in its tag text.
//
// The chain is drawn as a row of pictures after the motor picture; the palette chooses the
// kind to place, the top bar's Append, Insert, Replace, Cut and Copy edit the chain, and the
// mechanism clipboard is shared by every design window.
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calc/axis_records.h"
#include "design/axis_design_window.h"
#include "design/chain_picture_row.h"

class MechanismPanel;
class QGroupBox;
class QTimer;

class frmAxisDesign : public AxisDesignWindow {
    Q_OBJECT
public:
    frmAxisDesign();
    ~frmAxisDesign() override;

    // Refreshes from the axis record (after a change of the units or of the loads).
    // The load type into the load-type box (without its change handling) and the load table
    // rewritten.
    void mSubUpdateLoad();
    // The mechanism panel for chain position k; k -1 is the selected position, handed back in
    // k (nothing happens while no chain picture is selected).
    void mSubWriteMechanismDataToTable(int16_t& k);
    // The same for the selected position (the unit refresh's call).
    void mSubWriteMechanismDataToTable(bool bUnitRefresh);
    // The mechanism panel (see MechanismPanel): reset for n parameter rows; the "Inertia" label
    // of chain position k.
    void mSubInitializeMechanismDataGrid(int32_t n);
    void mSubShowMechanismInertia(int16_t axis, int16_t k);
    // The help page of the selected mechanism's type.
    void mSubShowMechanismHelp();
    // The motor panel (see AxisDesignWindow::mSubWriteMotorPanel).
    void mSubWriteMotorDataToTable(bool bBrake, bool bModified, bool bOnlyIfVisible);
    // The Buffer tool shows a kind (its palette picture and "Buffer: name"); -1 copies the
    // selected mechanism into the clipboard first and updates the other design windows.
    void mSubAssignBufferIcon(int16_t n);

    // The chain editor's commands and clicks, as the tools and pictures run them.
    void mSubPaletteClick(const QString& key);
    void mSubExecuteMechanismEdit(const QString& key);
    bool mSubExecuteBufferOperation(const QString& key);
    void mSubCut();
    void mSubCopy();
    void mSubCorvaneGearTool();
    void mSubCorvaneActuatorTool(bool bEdit);
    void mSubDatabaseTool();
    void mSubChainPictureClick(int16_t controlIndex);
    void mSubMotorPictureClick();
    void mSubHeaderToolClick(const QString& key);

    // The connection rules on this window's kinds list; a refusal with bShow blinks the
    // refusal icon.
    bool mbFctMayPlaceMechanism(int16_t kind, int16_t p, bool insert, bool bShow);
    // The chain position of a picture index; the number of pictures when none has it.
    int16_t mnFctGetChainPosition(int16_t controlIndex) const;
    // The kind at the selected position; -1 when none is selected.
    int16_t mnFctSelectedKind() const;
    // The first taken design slot of the axis; -1 when there is none.
    static int16_t mvFctFindWindowSlot(int16_t axis);

    // State, for the window's tests.
    const std::vector<int16_t>& mnPictureKinds() const { return mChain.kinds(); }
    const std::vector<PictureSlotRecord>& mPictureSlots() const { return mChain.pictureSlots(); }
    int16_t mnSelectedPosition() const { return mnSelected; }
    int16_t mnSelectedPictureIndex() const { return mnSelectedPicture; }
    int16_t mnPaletteMechanismID() const { return mnPalette; }
    bool mbMotorSelected() const { return mbMotorIsSelected; }
    double msngPictureScale() const { return mChain.mdScale(); }
    std::string msMotorBitmapName() const { return mChain.msMotorBitmap(); }
    QLabel* imgCancel() const { return mimgCancel; }
    QTimer* tmrSystem() const { return mtmrSystem; }
    MechanismPanel* vseMechanism() const { return mvseMechanism; }
    platform::qt::ParameterGrid* vsfMechanism() const;
    // Info rows 0 (Manufacturer) and 1 (Product Key) are the grid's rows 1 and 2.
    platform::qt::ParameterGrid* vsfMechInfo() const;
    int32_t mnMechanismRowsInUse() const;
    ChainPictureLabel* chainPicture(int16_t position) const;

protected:
    int16_t mnDefaultMotorType() const override;
    QString msMotorNameTool() const override { return QStringLiteral("Mechanism"); }
    void mSubFirstActivation() override;
    void mSubTopToolOther(const QString& key) override;
    bool mbAlwaysGreyColours() const override { return false; }
    bool mbBrakeRowApplies() const override { return true; }
    void mSubSetOwnColors(const QColor& window, const QColor& panel) override;
    void Form_Load() override;
    void updateData(AxisChange what) override;
    void Form_Unload() override;
    void keyPressEvent(QKeyEvent* event) override;
    // An entry of the load-type list chosen by the program, handled as the user's choice.
    virtual void mSubChooseLoadType(int index);
    int16_t mnFctMechanismPickKind(int32_t row) const override;
    platform::qt::ParameterGrid* mechanismGrid() const override;
    void mSubPickIntoMechanism(int32_t row, const QString& text) override;
    bool mbFctMechanismParameterOfRow(int32_t row, ParameterRecord& p) const override;

private:
    // The load-type list and the three bars: the top bar's chain tools, the palette and the
    // header bar's tools.
    void mSubBuildToolbars();
    // Pictures (see ChainPictureRow): none, no selection; the row from position start on,
    // the selection cleared or marked again.
    void mSubInitializeChainPictures();
    void mSubDrawMechanismChain(int16_t start, bool clearSelection);
    void mSubSetChainSelection(bool select);

    // Kinds list with its pictures.
    bool mbFctAppendChainPicture(int16_t kind);
    bool mbFctInsertChainPicture(int16_t p, int16_t kind);
    bool mbFctReplaceChainPicture(int16_t p, int16_t kind);
    bool mbFctRemoveChainPicture(int16_t p);

    // The first activation's chain pictures from the stored chain, then the load.
    void mSubRebuildChainAndLoad();

    // Editor.
    void mSubUncheckPaletteTools();
    void mSubGetEditSelection(int16_t& kind, bool& fromBuffer, int16_t& position, MechanismRecord& record) const;
    bool mbFctAppend();
    bool mbFctInsert();
    bool mbFctReplace(bool ask);
    void mSubShowSelectedMechanism();
    void mSubResetMechanismPanel();
    void mSubSetChainToolsEnabled(bool enabled);
    void mSubRefreshBufferIcons(int16_t axis, int16_t kind);
    void mSubSetBufferTool(int16_t kind, const QString& pictureTool);
    bool mbFctConfirmLinearDeviceRemoval(int16_t p);
    // The chain of the axis changed: the other windows of the axis are told.
    void mSubNotifyChainChanged();
    void mSubStartRefusal();
    void mSubRefusalTick();
    void mSubTakeSelectionOffChain();

    // Editor state.
    int16_t mnPalette = -1;
    int16_t mnSelected = -1;
    int16_t mnSelectedPicture = -1;
    bool mbMotorIsSelected = false;
    int16_t mnBlinkTicks = 0;
    ChainPictureRow mChain;

    QWidget* mpicActiveBar2 = nullptr;
    MechanismPanel* mvseMechanism = nullptr;
    QLabel* mimgCancel = nullptr;
    QTimer* mtmrSystem = nullptr;
};
