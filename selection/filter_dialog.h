#pragma once
// The filter dialogs: per technology the included and excluded motor families and drives, moved
// with Include, Exclude, Include All, Exclude All or a double-click. The dialog is handed the
// window's lists; Okay gives them back with the lists built in this showing written in, Cancel
// and the close box give nothing. frmFilterMotorList holds the three rotary technologies,
// frmFilterLinearMotorList the linear one.
#include <QDialog>

#include <array>
#include <optional>

#include "selection/logic/filter_lists.h"

class QLabel;
class QPixmap;

class QComboBox;
class QListWidget;
class QPushButton;

class FilterMotorListDialog : public QDialog {
    Q_OBJECT
public:
    FilterMotorListDialog(bool rotary, selection::FilterRequest request, QWidget* parent,
                          selection::FilterSource source);

    QComboBox* cboMotorType() const { return mMotorType; }  // rotary only
    QListWidget* lstMotorFamilies(int i) const { return mFamilies[static_cast<std::size_t>(i)]; }
    QListWidget* lstDrives(int i) const { return mDrives[static_cast<std::size_t>(i)]; }
    QPushButton* cmdInclude(int k) const { return mInclude[static_cast<std::size_t>(k)]; }
    QPushButton* cmdExclude(int k) const { return mExclude[static_cast<std::size_t>(k)]; }
    QPushButton* cmdDone() const { return mDone; }
    QPushButton* cmdCancel() const { return mCancel; }
    // The main window's logo, shown beside the buttons.
    void mSubSetLogo(const QPixmap& logo);
    // The lists of Okay; nothing before Okay.
    const std::optional<selection::ExclusionSet>& mFctResult() const { return mResult; }

private:
    // The technologies' lists: stepper, servo and direct drive in the rotary dialog (its motor-type
    // list's order), the linear motor in the linear one.
    static constexpr int kStepperLists = 0, kServoLists = 1, kDirectDriveLists = 2, kLinearLists = 0;
    int technology() const;
    // The lists of the technology shown: built once in this showing, then put into the four list
    // controls.
    void mSubShowLists();
    void mSubFillStepperLists();
    void mSubFillServoLists();
    void mSubFillDirectDriveLists();
    void mSubFillLinearLists();
    void mSubFillTechnologyLists(int technology);
    void mSubMove(int k, bool toIncluded);
    void cmdDone_Click();

    bool mbRotary;
    selection::ExclusionSet mLists;
    std::optional<selection::ExclusionSet> mResult;
    selection::FilterState mState;
    QComboBox* mMotorType = nullptr;
    std::array<QListWidget*, 2> mFamilies{}, mDrives{};
    std::array<QPushButton*, 4> mInclude{}, mExclude{};
    QPushButton* mDone = nullptr;
    QPushButton* mCancel = nullptr;
    QLabel* mLogo = nullptr;
};

class frmFilterMotorList : public FilterMotorListDialog {
    Q_OBJECT
public:
    explicit frmFilterMotorList(selection::FilterRequest request = {}, QWidget* parent = nullptr,
                                selection::FilterSource source = selection::CatalogFilterSource())
        : FilterMotorListDialog(true, std::move(request), parent, std::move(source)) {}
};

class frmFilterLinearMotorList : public FilterMotorListDialog {
    Q_OBJECT
public:
    explicit frmFilterLinearMotorList(selection::FilterRequest request = {}, QWidget* parent = nullptr,
                                      selection::FilterSource source = selection::CatalogFilterSource())
        : FilterMotorListDialog(false, std::move(request), parent, std::move(source)) {}
};
