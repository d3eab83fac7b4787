// Control creation and links, keywords, feedback compatibility, the last-writer rules.
#include "motor_model_fixture.h"

namespace motormodel_test {
namespace {

using ParametersTest = MotorModelTest;

// The object is built on its own, outside any control and before any setter call, so these values
// come from its construction alone. The feedback check already passes here, which means the motor
// and amplifier defaults share at least one feedback kind.
TEST_F(ParametersTest, FreshObjectDefaults) {
    MotorTSModel fresh;
    EXPECT_TRUE(fresh.IsaRotaryMotor());
    EXPECT_FALSE(fresh.IsaLinearMotor());
    EXPECT_TRUE(fresh.IsAnAnalogAmp());
    EXPECT_TRUE(fresh.CheckMotorAndAmpFeedbackComp());
    EXPECT_EQ(fresh.GetVlim(), 0);
    EXPECT_EQ(fresh.Version(), "Servo Motor Torque-Speed and Thermal Model by KVD");
}

// Two tests share this row type. `upper` is the text expected back in the argument. `linear` and
// `rotary` are the expected answers of a pair of predicates, which the voltage-limit test reads as
// digital and analog. A refused keyword expects false for both.
struct KeywordCase {
    const char* given;
    const char* upper;
    bool ok, linear, rotary;
};

// One motor serves all rows, so state carries over. The empty keyword follows "Frameless", which
// left the motor rotary, and both predicates must then be false: a refused keyword clears the
// earlier type instead of keeping it.
TEST_F(ParametersTest, MotorTypeKeywords) {
    const KeywordCase cases[] = {
        {"table", "TABLE", true, true, false},   {"Linear", "LINEAR", true, true, false},
        {"rotary", "ROTARY", true, false, true}, {"Frameless", "FRAMELESS", true, false, true},
        {"", "", false, false, false},           {"Servo", "SERVO", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // Boxes pile up in the notifier; without clearing, the count of one below would include
        // those of earlier rows.
        notifier.boxes.clear();
        // The setter writes the upper-case form back into its argument, so it needs a modifiable
        // string and not the literal.
        std::string text = c.given;
        EXPECT_EQ(motor.SetMotorTypeString(text), c.ok);
        EXPECT_EQ(text, c.upper);
        EXPECT_EQ(motor.IsaLinearMotor(), c.linear);
        EXPECT_EQ(motor.IsaRotaryMotor(), c.rotary);
        if (c.ok) {
            EXPECT_TRUE(notifier.boxes.empty());
        } else {
            // A fatal assertion, because the next lines index the first box and would read past
            // the end of an empty list.
            ASSERT_EQ(notifier.boxes.size(), 1u);
            // The box quotes the keyword after conversion: "Servo" is reported as SERVO, and the
            // empty keyword leaves nothing after the colon and space.
            EXPECT_EQ(notifier.boxes[0].text, std::string("MotorTSModel: Invalid motor type Specified: ") + c.upper);
            EXPECT_EQ(notifier.boxes[0].title, "Error in Motor type");
            EXPECT_EQ(notifier.boxes[0].style, 16);
        }
    }
}

TEST_F(ParametersTest, MotorTypeNumbers) {
    EXPECT_TRUE(motor.SetMotorTypeInt(1));
    EXPECT_TRUE(motor.IsaLinearMotor());
    EXPECT_TRUE(motor.SetMotorTypeInt(0));
    EXPECT_TRUE(motor.IsaRotaryMotor());
    // An unknown number clears the rotary type set just before, as an unknown keyword does.
    EXPECT_FALSE(motor.SetMotorTypeInt(2));
    EXPECT_FALSE(motor.IsaRotaryMotor());
    EXPECT_FALSE(motor.IsaLinearMotor());
    // Exactly one box for three calls also proves that the two accepted numbers raised none.
    ASSERT_EQ(notifier.boxes.size(), 1u);
    EXPECT_EQ(notifier.boxes[0].text, "MotorTSModel: Invalid motor type Specified: 2");
}

// The spelling matters: SINUSIODAL is an accepted digital keyword, while SINUSOIDAL is refused and
// leaves the drive neither digital nor analog.
TEST_F(ParametersTest, VoltageLimitModelKeywords) {
    const KeywordCase cases[] = {
        // ok, digital, analog
        {"sbc", "SBC", true, true, false},
        {"Digital", "DIGITAL", true, true, false},
        {"sine", "SINE", true, true, false},
        {"Sinusiodal", "SINUSIODAL", true, true, false},
        {"vtq", "VTQ", true, false, true},
        {"Veltrane", "VELTRANE", true, false, true},
        {"SixState", "SIXSTATE", true, false, true},
        {"analog", "ANALOG", true, false, true},
        {"sinusoidal", "SINUSOIDAL", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        notifier.boxes.clear();
        std::string text = c.given;
        EXPECT_EQ(motor.SetDriveVLModelString(text), c.ok);
        EXPECT_EQ(text, c.upper);
        EXPECT_EQ(motor.IsADigitalAmp(), c.linear);
        EXPECT_EQ(motor.IsAnAnalogAmp(), c.rotary);
        if (!c.ok) {
            ASSERT_EQ(notifier.boxes.size(), 1u);
            EXPECT_EQ(notifier.boxes[0].text,
                      std::string("MotorTSModel: Invalid Drive Voltage Limit Model type Specified: ") + c.upper);
            // The title is the same as for a refused motor type, so only the box text tells the
            // two errors apart.
            EXPECT_EQ(notifier.boxes[0].title, "Error in Motor type");
        }
    }
}

TEST_F(ParametersTest, VoltageLimitModelNumbers) {
    EXPECT_TRUE(motor.SetDriveVLModelInt(1));
    EXPECT_TRUE(motor.IsADigitalAmp());
    EXPECT_FALSE(motor.SetDriveVLModelInt(2));
    // The digital setting made by the accepted call is gone after the refused one.
    EXPECT_FALSE(motor.IsADigitalAmp());
    EXPECT_FALSE(motor.IsAnAnalogAmp());
    ASSERT_EQ(notifier.boxes.size(), 1u);
    EXPECT_EQ(notifier.boxes[0].text, "MotorTSModel: Invalid Drive Voltage Limit Model type Specified: 2");
    EXPECT_EQ(notifier.boxes[0].style, 16);
}

// The check passes when at least one flag position is true on both sides. Resolver against encoder
// has no overlap; adding the resolver to the amplifier gives one at the second position.
TEST_F(ParametersTest, FeedbackCompatibilityNeedsOneCommonKind) {
    motor.SetMotFeedbackComp(false, true, false, false, false, false);  // resolver only
    motor.SetAmpFeedbackComp(true, false, false, false, false, false);  // encoder only
    EXPECT_FALSE(motor.CheckMotorAndAmpFeedbackComp());
    motor.SetAmpFeedbackComp(true, true, false, false, false, false);
    EXPECT_TRUE(motor.CheckMotorAndAmpFeedbackComp());
    // Hall is the sixth and last flag, so this pair shows that the comparison reaches the end of
    // the list. Each call replaces the whole set, so the earlier resolver match no longer helps.
    motor.SetMotFeedbackComp(false, false, false, false, false, true);  // Hall only
    motor.SetAmpFeedbackComp(false, false, false, false, false, true);
    EXPECT_TRUE(motor.CheckMotorAndAmpFeedbackComp());
}

// The limit is whatever the latest setter wrote, not the lower of the two voltages: 325 from the
// drive gives way to 340 when the motor is sent again.
TEST_F(ParametersTest, VoltageLimitTakesTheLastWriter) {
    SendServo(40, 340);
    SendDrive(325);
    EXPECT_EQ(motor.GetVlim(), 325);
    SendServo(40, 340);
    EXPECT_EQ(motor.GetVlim(), 340);
    motor.SetDriveParametersFull(300, 10000, 5, 15, 40, 0, 0, 0, 0);
    EXPECT_EQ(motor.GetVlim(), 300);
}

TEST_F(ParametersTest, ResistanceFactorBeforeAndAfterPretest) {
    struct Case {
        double Tamb, afterMotor;
    };
    // (Twr - Tamb) * 0.00393 + 1 with Twr 155; the pretest refers it to 25 degC: 130 * 0.00393 + 1.
    const Case cases[] = {{25, 1.5109}, {40, 1.45195}};
    for (const auto& c : cases) {
        // Sending the motor again also overwrites the factor that the previous row's pretest left
        // behind.
        SendServo(c.Tamb);
        EXPECT_TRUE(Near(motor.GetWorkingValues().mdblResFactor, c.afterMotor));
        SendDrive();
        // The verdict is ignored because only the factor matters here. Both rows end at 1.5109,
        // since the pretest result no longer depends on the ambient temperature.
        motor.PretestLimits();
        EXPECT_TRUE(Near(motor.GetWorkingValues().mdblResFactor, 1.5109));
    }
}

TEST_F(ParametersTest, PretestCopiesFrictionAndDamping) {
    SendServo();
    // Friction and damping stay zero in the working values until the pretest has run, so anything
    // that reads them earlier calculates without these losses.
    EXPECT_EQ(motor.GetWorkingValues().mdblTf, 0);
    EXPECT_EQ(motor.GetWorkingValues().mdblB, 0);
    SendDrive(325);
    motor.PretestLimits();
    EXPECT_EQ(motor.GetWorkingValues().mdblTf, 3.0);
    EXPECT_EQ(motor.GetWorkingValues().mdblB, 1.2);
    EXPECT_EQ(motor.GetVlim(), 325);
}

// The type keyword inside the long parameter call gets the same treatment as in the keyword
// setter: upper case in the box, and the former rotary type lost.
TEST_F(ParametersTest, InvalidMotorTypeInMotorParametersShowsTheBox) {
    motor.SetMotorParameters(0.4, 2.4, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3, 155, 40, 5000, 8, 1, 0, 100, 3, 0, 3, 3,
                             20, "Stepper");
    EXPECT_FALSE(motor.IsaRotaryMotor());
    ASSERT_EQ(notifier.boxes.size(), 1u);
    EXPECT_EQ(notifier.boxes[0].text, "MotorTSModel: Invalid motor type Specified: STEPPER");
}

TEST_F(ParametersTest, ReferenceParametersKeepNumbersOfAnyKind) {
    const int brakeWeight = 2;  // the catalog keeps brake data as whole numbers
    const int brakeInertia = 1;
    motor.SetReferenceParameters("SD-5", "CX-40", "W3", "Heat sink", 6.6, 5.4, 3.1, brakeWeight, brakeInertia, 180);
    EXPECT_EQ(motor.GetReferenceData().Mname, "CX-40");
    EXPECT_EQ(motor.GetReferenceData().BrakeWeight, 2.0);
    EXPECT_EQ(motor.GetReferenceData().BrakeInertia, 1.0);
    // The last argument of the reference call is what GetTwMax returns.
    EXPECT_EQ(motor.GetTwMax(), 180.0);
}

// ---- The control ------------------------------------------------------------------------------

TEST_F(ParametersTest, VersionOfAFreshControl) {
    EXPECT_EQ(control.GetVersionNumber(), "05.011.003.4");
    EXPECT_EQ(std::string(kMotorModelControlClass), "Dynastrel_V4.MotorModelACX");
}

TEST_F(ParametersTest, ObjectsAreLinkedAtCreation) {
    // The pretest of DLLMotor reads the thermal model's case limits ...
    SendServo();
    SendDrive();
    // 35 lies below the ambient temperature sent with the motor, so the pretest can fail this way
    // only if it reads this very thermal object.
    control.DLLThermalModel()->mdblTcMax = 35;
    EXPECT_FALSE(control.DLLMotor()->PretestLimits());
    // A search, not an equality test, because other notes may stand before this finding.
    EXPECT_NE(Messages().find("Fatal - Ambient Temp is too High."), std::string::npos);

    // ... and the performance check asks DLLMotor whether it is linear (accelerations in m/s^2).
    std::string type = "Linear";
    control.DLLMotor()->SetMotorTypeString(type);
    ProfileArrays p;
    p.Add(10, 0.5, 0, 1.0);
    p.End();
    ASSERT_TRUE(Send(*control.DLLPerformanceCheck(), p, 1, "Linear"));
    // The value tells the two unit rules apart: the rotary formula would give 1 * 3.1415927 / 0.5
    // / 30, about 0.209.
    EXPECT_TRUE(Near(control.DLLPerformanceCheck()->GetPointAccels()[0], 2.0));  // 1 m/s in 0.5 s
}

TEST_F(ParametersTest, ReplacingAPropertyDoesNotRelink) {
    SendServo();
    MotorTSModel other;
    std::string type = "Linear";
    other.SetMotorTypeString(type);
    // The control keeps the address and not a copy, so the replacement must outlive its use
    // through the control.
    control.SetDLLMotor(&other);
    EXPECT_EQ(control.DLLMotor(), &other);
    // The performance check still asks the motor created with the control, which is rotary.
    ProfileArrays p;
    p.Add(10, 0.1, 0, 300);
    p.End();
    ASSERT_TRUE(Send(check, p, 1, "Rotary"));
    // 300 rpm in 0.1 s gives about 314.16 rad/s^2. Had the check asked the linear replacement, the
    // result would be 300 / 0.1 = 3000.
    EXPECT_TRUE(Near(check.GetPointAccels()[0], 300 * 3.1415927 / 0.1 / 30));
}

// Each control is written while the other is watched, so motor state shared between controls would
// show up in either direction.
TEST_F(ParametersTest, TwoControlsAreSeparate) {
    MotorModelACX second;
    SendServo(40, 340);
    EXPECT_EQ(second.DLLMotor()->GetVlim(), 0);
    second.DLLMotor()->SetDriveParameters(48, 60, 12, 20000, 3, 9, 0, 0);
    EXPECT_EQ(motor.GetVlim(), 340);
}

// The host's order of the setter calls (thermal setters between the motor setters, the
// voltage-limit keyword sent twice) gives the same pair as the order of the model's own
// description.
TEST_F(ParametersTest, HostCallOrderGivesTheSamePair) {
    ProfileArrays p;
    p.Add(120, 0.1, 0, 3000);
    p.Add(60, 0.4, 3000, 3000);
    p.Add(-40, 0.1, 3000, 0);
    p.End();
    auto run = [&](MotorModelACX& c, bool hostOrder) {
        MotorTSModel& m = *c.DLLMotor();
        MotorThermalModel& th = *c.DLLThermalModel();
        // The first keyword call turns this into SINE, so the repeated call in host order passes
        // the upper-case form.
        std::string vl = "Sine";
        auto thermalSetters = [&] {
            th.SetThermalControls(true, false);
            th.SetThermalParameters(1.1, 0.35, 90, 1500);
            th.SetTemperatureLimits(155, 40, 155, 110, -20);
            th.SetThermalConditions(0, 0, 0, 0, 40);
            th.SetDtRatio(20);
        };
        m.SetMotorParameters(0.4, 2.4, 0.006, 400, 0.017, 1.1, 0.35, 1.2, 3, 155, 40, 5000, 8, 1, 0, 100, 3, 0, 3, 3,
                             20, "Rotary");
        m.SetMotFeedbackComp(true, true, false, false, false, false);
        if (hostOrder) {
            thermalSetters();
        }
        m.SetMagneticSaturationParms(6, 12, 18, 10, 20, 60, 60);
        if (!hostOrder) {
            thermalSetters();
        }
        m.SetDriveVLModelString(vl);
        m.SetDriveParameters(325, 400, 90, 10000, 5, 15, 1500, 4500);
        m.SetAmpFeedbackComp(true, false, false, false, false, false);
        // The repeat comes after the drive parameters, so it must not disturb the values they set.
        if (hostOrder) {
            m.SetDriveVLModelString(vl);
        }
        // The profile has to be in place before the pretest, which compares its RMS torque and
        // motion type with the motor.
        c.DLLPerformanceCheck()->setArrays(p.torque, p.time, p.vi, p.vf, 1, "Rotary");
        std::string messages;
        // The results are taken in separate statements because the evaluation order of function
        // arguments is unspecified, and the messages and checks depend on the pretest having run.
        const bool pretest = m.PretestLimits();
        m.GetMessages(messages);
        const bool points = c.DLLPerformanceCheck()->VerifyTSPoints();
        const bool thermal = th.IsThermallyStable();
        return std::make_tuple(pretest, messages, points, thermal, m.GetContTorque(0, 0), m.GetPeakTorque(0, 0));
    };
    MotorModelACX a, b;
    // Fresh controls keep one run from influencing the other. The torques are compared exactly,
    // without tolerance; the test proves agreement between the orders, not the correctness of the
    // values.
    EXPECT_EQ(run(a, true), run(b, false));
}

}  // namespace
}  // namespace motormodel_test
