#pragma once
// The requirements overview of a selection window (fraOverview): what the axis requires of its
// motor, what the candidate of the current row or the axis's selected motor offers, the margins
// and the two check marks. The figures and marks come from selection/logic/overview_rules; the
// window says which view to show.
#include <QFrame>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/axis_records.h"
#include "catalog/candidate_records.h"
#include "selection/logic/overview_rules.h"

class MotorModelBinding;
class QLabel;

// Raised whenever a setting that a re-test reads changes (the options dialog's Okay): the selection
// windows then re-test their axis's motor again.
extern int32_t gnSelectionRetestGeneration;

class RequirementsOverview : public QFrame {
    Q_OBJECT
public:
    // The cells of the comparison of the axis's selected motor that row 1 of the candidate list
    // shows: the mark, the product key, the drive and the voltage.
    using ComparisonRow = std::array<std::string, 4>;

    RequirementsOverview(bool rotary, QWidget* parent);

    // The value cells (nullptr for a cell the window's kind has not), the check pictures and the
    // motor label.
    QLabel* lblData(int k) const;
    QLabel* imgResult(int i) const { return mImages[static_cast<std::size_t>(i)]; }
    QLabel* lblMotor() const { return mMotorLabel; }
    void mSubUpdateMotorLabel(const std::string& productKey);
    // Where the re-test tells what it does (the main window's status text).
    void setStatusText(std::function<void(const QString&)> status) { mStatus = std::move(status); }

    // The axis's requirements (speed, rated and peak demand, the rotary load inertia).
    void mSubShowRequirements(int16_t n);
    // The candidate's figures against the axis's requirements.
    void mSubShowCandidateView(int16_t n, const selection::OverviewCandidate& c);
    // The axis's selected motor, re-tested (compare: the comparison runs; the window's first
    // activation shows the figures alone); the comparison's row, when it ran.
    std::optional<ComparisonRow> mFctShowSelectedView(int16_t n, MotorModelBinding& binding, bool compare);
    // Neither a candidate nor a selected motor.
    void mSubShowEmptyView();
    // Re-tests the axis's selected motor and drive into the check record of the window's kind
    // and shows the outcome; with markMargins also the margin colours and the row of the list.
    std::optional<ComparisonRow> mFctCompareSelectedMotor(int16_t n, MotorModelBinding& binding, bool markMargins);

private:
    void mSubBuild();
    void mSubSetCell(int k, const std::string& text);
    void mSubSetCellMargin(int k, std::optional<selection::Margin> margin);
    void mSubSetImage(int i, selection::CheckImage image);
    void mSubSetFrameBackground(int k, bool white);
    bool mbFctRetestSelectedMotorOnce(int16_t n, MotorModelBinding& binding);

    bool mbRotary;
    std::function<void(const QString&)> mStatus;
    QLabel* mMotorLabel = nullptr;
    std::array<QLabel*, 14> mCells{};
    std::array<QLabel*, 2> mImages{};
    // The last re-test of the axis's motor: kept while neither the axis nor the settings changed.
    struct RetestCache {
        bool Valid = false;
        int32_t Generation = 0;
        AxisRecord Axis;
        bool Found = false;
        std::vector<RotaryCandidateRecord> Rotary;
        std::vector<LinearCandidateRecord> Linear;
    };
    RetestCache mRetest;
};
