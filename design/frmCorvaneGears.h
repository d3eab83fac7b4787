#pragma once
// The gear reducer picker: filters the maker's gear reducer catalog and hands the chosen part
// to the chain editor as a type-66 element in the mechanism clipboard, with the action chosen
// (action()). It offers Insert, Append and Replace as far as its offer allows. Closing from the
// frame is Cancel.
#include <QDialog>
#include <string>
#include <vector>

#include "design/picker_answers.h"
#include "design/pickers/gear_catalog.h"

class QAction;
class QComboBox;
class QTableWidget;
class QToolBar;

class frmCorvaneGears : public QDialog {
    Q_OBJECT
public:
    explicit frmCorvaneGears(const GearOffer& offer, QWidget* parent = nullptr);
    ~frmCorvaneGears() override;

    QString Tag() const { return msTag; }
    void setTag(const QString& tag) { msTag = tag; }
    // What the user chose; Cancel until a tool closes the window.
    GearAction action() const { return mAction; }

    QComboBox* cboModel = nullptr;
    QComboBox* cboFrameSize = nullptr;
    QComboBox* cboRatio = nullptr;
    QComboBox* cboBacklash = nullptr;
    QTableWidget* vsfGearTable = nullptr;
    QToolBar* ActiveBar1 = nullptr;
    QAction* tool(const QString& key) const;
    const std::vector<GearboxRowRecord>& rows() const { return gGearboxRows; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    bool mbFctOpenGearboxCatalog();
    void mSubCloseGearboxCatalog();
    void mSubInitializeGearboxGrid();
    bool mSubQueryGearboxes();
    void mSubRefreshGearboxList();
    // A filter box: "All", then the values, "All" chosen; its change events ignored meanwhile.
    void mSubFillFilterBox(QComboBox* box, const std::vector<std::string>& values);
    void mSubFillModelCombo();
    void mSubFillFrameSizeCombo();
    void mSubFillRatioCombo();
    void mSubFillBacklashCombo();
    bool mSubStoreGearboxElement();
    void mSubToolClick(const QString& key);
    void mSubSetPartToolsEnabled();
    QString choice(const QComboBox* box) const;

    QString msTag;
    GearOffer mOffer;
    GearAction mAction = GearAction::Cancel;
    platform::db::Database mCatalog;
    bool mbFiltersActive = false;
    bool mbFilling = false;
    std::vector<GearboxRowRecord> gGearboxRows;
};
