// The overview's percentages, colours and check pictures, and the mark of the selected motor's
// list row with its voltage text.
#include <gtest/gtest.h>

#include "core/startup.h"
#include "selection/logic/overview_rules.h"

using namespace selection;

namespace {
// Feeds the overview rules with figures on and around their limits and checks the verdicts. A
// percentage or ratio is worked out first and stays empty when its divisor is zero; a margin rule
// then turns it into met, oversized or not met, from which the colour follows. CandidateFigures
// runs these steps for one candidate. EvaluateComparison instead takes finished percentages
// together with curve and status results, and gives a mark and a failed flag.
constexpr auto Met = Margin::Met;
constexpr auto Over = Margin::Oversized;
constexpr auto Not = Margin::NotMet;
}  // namespace

TEST(OverviewRules, PercentageBoundariesFollowOneRuleEach) {
    struct Case {
        double p;
        std::optional<Margin> speed, rated, peak;
    };
    // Default maximum torque factor 20: oversized from 2000 % on.
    const Case cases[] = {
        {99.99, Not, Not, Not},  {100, Met, Not, Met},    {100.01, Met, Met, Met},
        {1999.9, Met, Met, Met}, {2000, Met, Over, Over}, {0, Not, Not, Not},
    };
    // Speed and peak are met from exactly 100 %, rated only above it. Speed has no oversized band,
    // so 2000 % is still met. For the other two that band starts at the factor times 100, which is
    // why 300 % is oversized at a factor of 3 and 299 % is not.
    for (const Case& c : cases) {
        EXPECT_EQ(SpeedMargin(c.p), c.speed) << c.p;
        EXPECT_EQ(RatedMargin(c.p, 20), c.rated) << c.p;
        EXPECT_EQ(PeakMargin(c.p, 20), c.peak) << c.p;
    }
    EXPECT_EQ(RatedMargin(300, 3), Over);
    EXPECT_EQ(PeakMargin(299, 3), Met);
}

TEST(OverviewRules, InertiaRatioBands) {
    const OverviewLimits l;  // 0.01, 6, 10
    struct Case {
        double ratio;
        Margin m;
    };
    // Both upper limits belong to the band below them: 6 is still met and 10 still oversized. Past
    // 10 the ratio is not met, just as it is under 0.01.
    const Case cases[] = {{0.009, Not}, {0.01, Met}, {6, Met}, {6.01, Over}, {10, Over}, {10.01, Not}};
    for (const Case& c : cases) EXPECT_EQ(InertiaMargin(c.ratio, l), c.m) << c.ratio;
}

TEST(OverviewRules, ZeroDivisorGivesNoNumberAndNoColour) {
    // An empty figure is not the same as 0 %: it prints as a dash and gets no margin, whereas 0 %
    // counts as not met.
    EXPECT_EQ(Percentage(5, 0), std::nullopt);
    EXPECT_EQ(Ratio(0, 0), std::nullopt);
    EXPECT_EQ(PercentText(Percentage(5, 0)), "-");
    EXPECT_EQ(RatioText(Ratio(1, 0)), "-");
    EXPECT_EQ(SpeedMargin(std::nullopt), std::nullopt);
    EXPECT_EQ(InertiaMargin(std::nullopt, {}), std::nullopt);
    // 3000 rpm over 2400 rpm demand: 125 %.
    EXPECT_DOUBLE_EQ(*Percentage(3000, 2400), 125);
    EXPECT_EQ(PercentText(125.0), "125 %");
    EXPECT_EQ(RatioText(2.5), "2.5 : 1");
}

// Margins and ratios keep the decimals of their magnitude: up to 9 below 1, 4 below 10, 3 below
// 100, 2 below 10000, 1 below 100000, none from there on.
TEST(OverviewRules, PercentagesAndRatiosKeepTheDecimalsOfTheirMagnitude) {
    EXPECT_EQ(PercentText(2038.18), "2038.18 %");
    EXPECT_EQ(PercentText(7999.984), "7999.98 %");
    // Below 100 three decimals apply, which rounds this to 100.000, and the trailing zeros are
    // then dropped together with the point.
    EXPECT_EQ(PercentText(99.9996), "100 %");
    EXPECT_EQ(PercentText(87.4494), "87.449 %");
    EXPECT_EQ(PercentText(12345.67), "12345.7 %");
    EXPECT_EQ(RatioText(0.853950896), "0.853950896 : 1");
    EXPECT_EQ(RatioText(0.8539508964), "0.853950896 : 1");
    EXPECT_EQ(RatioText(1.23456), "1.2346 : 1");
    EXPECT_EQ(RatioText(12.3456), "12.346 : 1");
}

TEST(OverviewRules, ColoursAndPictures) {
    EXPECT_EQ(MarginColor(Met), (Rgb{0, 128, 0}));
    EXPECT_EQ(MarginColor(Over), (Rgb{128, 128, 0}));
    EXPECT_EQ(MarginColor(Not), (Rgb{255, 0, 0}));
    EXPECT_EQ(CurveImage(true, true, true, true), CheckImage::Checked);
    EXPECT_EQ(CurveImage(true, true, true, false), CheckImage::Unchecked);
    // A false second argument gives no picture at all, while a false last one gives the unchecked
    // picture, so the order of the arguments matters.
    EXPECT_EQ(CurveImage(true, false, true, true), CheckImage::None);
    // Only the motors the search tests with the motor model have a pretest and thermal mark: the
    // rotary servos (type 12) and every linear motor. Steppers (15), direct drives (200) and any
    // other rotary type never meet the model; their flags stay False.
    struct Case {
        bool rotary;
        int16_t type;
        bool pretest, thermal;
        CheckImage image;
    };
    const Case cases[] = {
        {true, 12, true, true, CheckImage::Checked},    {true, 12, true, false, CheckImage::Unchecked},
        {true, 12, false, true, CheckImage::Unchecked}, {true, 15, true, true, CheckImage::None},
        {true, 15, false, false, CheckImage::None},     {true, 200, false, false, CheckImage::None},
        {true, 200, true, true, CheckImage::None},      {true, 10, false, false, CheckImage::None},
        {false, 201, true, true, CheckImage::Checked},  {false, 201, false, true, CheckImage::Unchecked},
        {false, 15, true, true, CheckImage::Checked},
    };
    // The type counts only for a rotary motor: 15 gives no picture there but a checked one when
    // linear. Where there is a picture, both flags must be true for the check.
    for (const Case& c : cases)
        EXPECT_EQ(PretestImage(c.rotary, c.type, c.pretest, c.thermal), c.image) << c.rotary << " " << c.type;
}

TEST(OverviewRules, ComparisonMarks) {
    struct Case {
        const char* name;
        bool rotary, found;
        double speed, rated, peak;
        // The curve flags matter where a margin is missed. Exactly 100 % at peak is met and passes
        // without a curve; exactly 100 % rated is not met, and the mark is Ok only with the
        // continuous curve found.
        bool peakFound, contFound, pass;
        int16_t torqueStatus, inertiaStatus;
        CompareMark mark;
        bool failed;
    };
    // Torque status 3 and inertia status 8 act on rotary motors and are ignored for linear ones;
    // torque status 2 is the reverse. A failure outranks a query in whichever order they arise: a
    // short peak turns the torque query into Failed, and an inertia warning does not lift an
    // earlier failure.
    const Case cases[] = {
        {"all met", true, true, 150, 150, 150, true, true, true, 0, 0, CompareMark::Ok, false},
        {"rated exactly 100, no cont curve", true, true, 150, 100, 150, true, false, true, 0, 0, CompareMark::Failed,
         true},
        {"rated exactly 100, cont curve found", true, true, 150, 100, 150, true, true, true, 0, 0, CompareMark::Ok,
         true},
        {"speed and peak exactly 100", true, true, 100, 150, 100, false, false, true, 0, 0, CompareMark::Ok, false},
        {"speed short", false, true, 99, 150, 150, true, true, true, 0, 0, CompareMark::Failed, true},
        {"torque oversized", true, true, 150, 2500, 150, true, true, true, 3, 0, CompareMark::TorqueQuery, false},
        {"torque oversized, then peak short", true, true, 150, 2500, 90, false, true, true, 3, 0, CompareMark::Failed,
         true},
        {"linear ignores torque status", false, true, 150, 2500, 150, true, true, true, 3, 8, CompareMark::Ok, false},
        // A linear motor's rated force below the band (status 2): "Force ?", as its search verdict.
        {"linear force short", false, true, 150, 93.6, 150, true, true, true, 2, 0, CompareMark::ForceQuery, true},
        {"linear force short, no cont curve", false, true, 150, 93.6, 150, true, false, true, 2, 0, CompareMark::Failed,
         true},
        {"linear force short, speed short", false, true, 90, 93.6, 150, true, true, true, 2, 0, CompareMark::Failed,
         true},
        {"linear force short, then peak short", false, true, 150, 93.6, 90, false, true, true, 2, 0,
         CompareMark::Failed, true},
        {"linear force short, thermal failed", false, true, 150, 93.6, 150, true, true, false, 2, 0,
         CompareMark::Failed, true},
        {"rotary ignores status 2", true, true, 150, 93.6, 150, true, true, true, 2, 0, CompareMark::Ok, true},
        {"inertia warning", true, true, 150, 150, 150, true, true, true, 0, 8, CompareMark::GearboxQuery, false},
        {"inertia warning after a failure", true, true, 90, 150, 150, true, true, true, 0, 8, CompareMark::Failed,
         true},
        {"inertia discard", true, true, 150, 150, 150, true, true, true, 3, 7, CompareMark::Failed, true},
        {"thermal failed", true, true, 150, 150, 150, true, true, false, 0, 0, CompareMark::Failed, false},
        {"not in any catalog", true, false, 150, 150, 150, false, false, false, 0, 0, CompareMark::NotFound, true},
        {"linear not found", false, false, 150, 150, 150, false, false, false, 0, 0, CompareMark::NotFound, true},
    };
    for (const Case& c : cases) {
        CompareInputs in;
        in.Rotary = c.rotary;
        in.Found = c.found;
        in.Speed = c.speed;
        in.Rated = c.rated;
        in.Peak = c.peak;
        in.PeakCurveFound = c.peakFound;
        in.ContCurveFound = c.contFound;
        in.OverallPass = c.pass;
        in.TorqueStatus = c.torqueStatus;
        in.InertiaStatus = c.inertiaStatus;
        const CompareOutcome out = EvaluateComparison(in);
        // Mark and flag are separate results and can disagree. A thermal failure gives the mark
        // Failed with the flag false, and a rated figure of exactly 100 % with its curve found
        // gives Ok with the flag true.
        EXPECT_EQ(out.Mark, c.mark) << c.name;
        EXPECT_EQ(out.Failed, c.failed) << c.name;
        // The row colours come from the overview's own rules.
        EXPECT_EQ(out.Rated, RatedMargin(c.rated, 20)) << c.name;
    }
}

TEST(OverviewRules, ComparisonVoltageText) {
    gsDecimalSeparator = ".";
    struct Case {
        int16_t type;
        double supply;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {15, 48, "ST23-48VDCX", "48 VDC"},
        {200, 230, "DD100-230VAC", "230 VAC"},
        {15, 0, "ST23-48VDCX", "N/A"},
        {200, 0, "DD100-230VAC", "N/A"},
        {7, 24, "M1", "24"},
        {7, 0, "M1", "N/A"},
    };
    // Types 15 and 200 show number and unit as they stand in the product key, type 7 only the
    // number. A supply of 0 gives N/A even when the key names a voltage.
    for (const Case& c : cases) {
        RotaryCandidateRecord r;
        r.MotorTypeID = c.type;
        r.dVoltage = c.supply;
        r.ProductKey = c.key;
        EXPECT_EQ(ComparisonVoltageText(r), c.text) << c.key;
    }
    RotaryCandidateRecord servo;
    servo.MotorTypeID = 12;
    servo.sVoltage = "230 VAC 1-phase";
    EXPECT_EQ(ComparisonVoltageText(servo), "230 VAC 1-phase");
    // The user-defined mark takes precedence over sVoltage, which stays set. Power index 1 reads
    // VDC; the linear record below leaves its index alone and reads VAC.
    servo.ChkUserDefinedValue = 1;
    servo.DriveVoltage = 320;
    servo.OptPowerIndex = 1;
    EXPECT_EQ(ComparisonVoltageText(servo), "320 VDC");
    LinearCandidateRecord lin;
    lin.ChkUserDefinedValue = 1;
    lin.DriveVoltage = 400;
    EXPECT_EQ(ComparisonVoltageText(lin), "400 VAC");
}

TEST(OverviewRules, CandidateFiguresWorkedByHand) {
    // A servo of 3000 rpm, 2 N·m rated, 6 N·m peak, rotor 1e-4 kg·m² against 2500 rpm, an RMS
    // demand of 1.6 N·m and a peak demand of 5 N·m with this motor, 4e-4 kg·m² load inertia, at a
    // minimum torque factor of 1.25: 120 %, 2 / 2 = 100 % (not met), 6 / 6.25 = 96 %, 4 : 1.
    OverviewCandidate c;
    c.MotorType = 12;
    c.MaxSpeed = 3000;
    c.Rated = 2;
    c.Peak = 6;
    c.Inertia = 1e-4;
    c.RmsDemand = 1.6;
    c.PeakDemand = 5;
    c.PeakCurveFound = c.ContCurveFound = c.PeakCurveOk = true;
    c.PretestOk = c.ThermalOk = true;
    OverviewLimits l;
    // The factor multiplies both demands before the division. Without it the rated figure would be
    // 2 / 1.6 = 125 % and the peak 6 / 5 = 120 %, and both would be met.
    l.MinTorqueFactor = 1.25;
    const OverviewFigures f = CandidateFigures(c, true, 2500, 4e-4, l);
    EXPECT_DOUBLE_EQ(*f.Speed, 120);
    EXPECT_DOUBLE_EQ(*f.Rated, 100);
    EXPECT_DOUBLE_EQ(*f.Peak, 96);
    EXPECT_DOUBLE_EQ(*f.Ratio, 4);
    EXPECT_EQ(f.SpeedMargin, Met);
    EXPECT_EQ(f.RatedMargin, Not);
    EXPECT_EQ(f.PeakMargin, Not);
    EXPECT_EQ(f.RatioMargin, Met);
    EXPECT_EQ(f.Curve, CheckImage::Unchecked);  // the continuous curve check failed
    EXPECT_EQ(f.Pretest, CheckImage::Checked);
    // A zero rotor inertia and a zero speed requirement leave their cells without a number.
    c.Inertia = 0;
    // The speed requirement and the rotor inertia are the divisors of these two figures, so a zero
    // leaves them empty rather than infinite.
    const OverviewFigures z = CandidateFigures(c, true, 0, 4e-4, l);
    EXPECT_EQ(z.Speed, std::nullopt);
    EXPECT_EQ(z.Ratio, std::nullopt);
    EXPECT_EQ(z.RatioMargin, std::nullopt);
    // Linear candidates have no ratio and always a pretest mark.
    c.MotorType = 15;
    // As a rotary motor, type 15 would have no pretest picture, so the check seen here comes from
    // the false argument.
    const OverviewFigures lin = CandidateFigures(c, false, 2500, 4e-4, l);
    EXPECT_EQ(lin.Ratio, std::nullopt);
    EXPECT_EQ(lin.Pretest, CheckImage::Checked);
}
