// MotorTSModel: the pretest of a motor-drive pair against drive, application and environment.
#include <string>

#include "motormodel/motor_model_constants.h"
#include "motormodel/motor_model_error.h"
#include "motormodel/motor_performance_check.h"
#include "motormodel/motor_thermal_model.h"
#include "motormodel/motor_ts_model.h"
#include "motormodel/motor_ts_motion.h"

namespace Dynastrel_V4 {

using detail::Div;
using detail::Finite;
using detail::Sqrt;

namespace {

// Checks a motor and drive pair against each other, the load's RMS demand, the bus voltage and the
// ambient temperature, and works out the pair's peak and continuous ratings on the way.
// PretestLimits resets the results, sizes motor and drive, then runs the remaining checks against
// those sizes. Findings go through mSubAddPretestMessage into a list that GetMessages later turns
// into text. This table is indexed by the finding's value, so its order must match the
// PretestFinding enumerators.
constexpr const char* kPretestMessages[MotorTSModel::FindingCount] = {
    " Fatal - The motor has a lower rated voltage than the Drive bus voltage.",
    " Fatal - The amplifier is too large for the motor.",
    " (FYI: The amplifier continuous current is lower than the motor rated current.)",
    " Fatal - The motor is too large for the amplifier.",
    " Fatal - The amplifier switching frequency is too low.",
    " Fatal - The required RMS torque is too high for this motor.",
    " Okay.",
    " Fatal - Motor and Drive Feedback is not Compatible.",
    " Fatal - Bus voltage too large for the amplifier.",
    " Fatal - Bus voltage too low for the amplifier.",
    " Fatal - Maximum torque margin was exceeded.",
    "Fatal - Ambient Temp is too Low.",
    "Fatal - Ambient Temp is too High.",
    "Fatal - Motor Type and Motion Type does not match",
};

}  // namespace

const char* MotorTSModel::PretestMessageText(PretestFinding finding) {
    if (finding < 0 || finding >= FindingCount) {
        detail::RaiseSubscriptOutOfRange();
    }
    return kPretestMessages[finding];
}

MotorPerformanceCheck& MotorTSModel::PerformanceCheck() const { return detail::Linked(mobjPerformanceCheck); }

MotorThermalModel& MotorTSModel::ThermalModel() const { return detail::Linked(mobjThermalModel); }

// Appends in the order found and raises before writing when the list is full. A fatal finding only
// ever clears mbolPretestOk; PretestLimits sets it again at the start of a run.
void MotorTSModel::mSubAddPretestMessage(PretestFinding finding, bool fatal) {
    if (mintPretestMessageCount >= static_cast<int16_t>(mintPretestMessageList.size())) {
        detail::RaiseSubscriptOutOfRange();
    }
    mintPretestMessageList[static_cast<size_t>(mintPretestMessageCount)] = finding;
    ++mintPretestMessageCount;
    if (fatal) {
        mbolPretestOk = false;
    }
}

// The text is built apart and moved out at the end, so the caller's string is replaced, not
// extended. No findings give an empty string.
void MotorTSModel::GetMessages(std::string& strReturnMessage) const {
    std::string text;
    for (int16_t i = 0; i < mintPretestMessageCount; ++i) {
        text += kPretestMessages[mintPretestMessageList[static_cast<size_t>(i)]];
        text += "\r\n";
    }
    strReturnMessage = std::move(text);
}

bool MotorTSModel::PretestLimits() {
    // MotionTerms reads mdblTf and mdblB for its losses, not the motor's own mdblTfm and mdblBm,
    // so this copy decides which friction and damping it sees.
    mdblTf = mdblTfm;
    mdblB = mdblBm;
    mbolPretestOk = true;
    // Factor from the cold resistance at 25 degrees to that at rated winding temperature: 125
    // degrees gives 100 * 0.00393 + 1 = 1.393. ratedCurrent divides by it, so it must be set
    // first.
    mdblResFactor = (mdblTwr - 25) * 0.00393 + 1;
    mLimits.mdblContTorque = 0;
    mLimits.mdblPeakTorque = 0;
    mdblContForceRating = 0;
    mdblPeakForceRating = 0;
    mdblVlim = mdblVs;
    mintPretestMessageCount = 0;
    bool R = true;

    // A fatal finding; true when the run stops here.
    auto fatal = [&](PretestFinding f) {
        // With mbolExitPretestOnErr off the run goes on and collects further findings. The same
        // one can then appear twice, such as MotorTooLarge from both the peak and the continuous
        // check.
        mSubAddPretestMessage(f, true);
        R = false;
        return mbolExitPretestOnErr;
    };

    if (!CheckMotorAndAmpFeedbackComp()) {
        if (fatal(FeedbackNotCompatible)) {
            return R;
        }
    }
    if (IsaLinearMotor() != PerformanceCheck().IsaLinearProfile()) {
        if (fatal(MotionTypeMismatch)) {
            return R;
        }
    }
    // The bus may exceed the motor's rated voltage by a tenth: a 300 V motor passes at 320 V and
    // fails at 340 V.
    if (Finite(mdblVm * 1.1) < Finite(mdblVs)) {
        if (fatal(MotorVoltageBelowBus)) {
            return R;
        }
    }

    // Motor and drive ratings.
    const bool linear = IsaLinearMotor();
    // The current that holds the winding at its rated temperature over the given ambient.
    auto ratedCurrent = [&](double ambient) {
        // Winding heat in watts that the temperature rise leaves room for. With Twr 125, ambient
        // 25, Rthwa 2, Rthwc 0.5 and a loss of 10 W: (100 - 1.5 * 10) / 2 = 42.5 W.
        const double X = Div((mdblTwr - ambient) - (mdblRthwa - mdblRthwc) * PerformanceCheck().GetAvePml(), mdblRthwa);
        // Solves heat = 3/4 * R * I^2 for the sine-peak current, with R the hot resistance. Heat
        // below zero counts as 0, which keeps the root real and gives a current of 0.
        return Sqrt(Div((X < 0 ? 0 : X) * 4, mdblResFactor * 3 * mdblRm));
    };
    const double I1 = ratedCurrent(mdblTamb);
    const double M1 = MotionTerms(*this, MotorMotion()).SinePeakForce(I1);
    double Mrl = 0;
    // The motor's peak: the constant is taken at the raised current, not at I1, so the peak need
    // not be mdblRptc times M1.
    if (linear) {
        const double Is = I1 * kSqrt3 / 2;
        Mrl = Kss(Is * mdblRptc) * Is * mdblRptc;
    } else {
        Mrl = Ktpk(I1 * mdblRptc) * I1 * mdblRptc;
    }
    const double I25 = ratedCurrent(25);
    // Torque (force) of a sine-peak current as the ratings are worked out.
    auto rating = [&](double I) { return linear ? Kss(I * kSqrt3 / 2) * kSqrt3 * I / 2 : Ktpk(I) * I; };
    const double M25 = rating(I25);
    const double Dc = rating(mdblIclim);
    const double Dp = rating(mdblIplim);
    Finite(M1);
    Finite(Mrl);
    Finite(M25);
    Finite(Dc);
    Finite(Dp);

    // Peak sizes.
    double& peakRating = linear ? mdblPeakForceRating : mLimits.mdblPeakTorque;
    // The peak rating is the smaller of drive and motor. With Dp 80, Mrl 100 and mdblMaxImId 1.2,
    // 96 is still below 100 and the motor is too large; a Dp of 90 gives 108 and passes.
    if (Dp <= Mrl) {
        peakRating = Dp;
        if (Finite(Dp * mdblMaxImId) < Mrl) {
            if (fatal(MotorTooLarge)) {
                return R;
            }
        }
    } else {
        peakRating = Mrl;
        if (Finite(Mrl * mdblMaxIdIm) < Dp) {
            if (fatal(AmplifierTooLarge)) {
                return R;
            }
        }
    }

    // Continuous sizes.
    double& contRating = linear ? mdblContForceRating : mLimits.mdblContTorque;
    if (Dc <= M1) {
        contRating = Dc;
        mSubAddPretestMessage(AmplifierCurrentBelowRated, false);
        const double dcm = Finite(Dc * mdblMaxImId);
        // The mismatch must hold at the actual ambient and at 25 degrees, so a hot or cold site
        // alone does not condemn the pair.
        if (dcm < M1 && dcm < M25) {
            if (fatal(MotorTooLarge)) {
                return R;
            }
        }
    } else {
        contRating = M1;
        if (Finite(M1 * mdblMaxIdIm) < Dc && Finite(M25 * mdblMaxIdIm) < Dc) {
            if (fatal(AmplifierTooLarge)) {
                return R;
            }
        }
    }

    // RMS demand.
    const MotorPerformanceCheck& check = PerformanceCheck();
    const double rms = Finite(linear ? check.GetRMSInertialForce() + check.GetRMSForce()
                                     : check.GetRMSInertialTorq() + check.GetRMSTorque());
    // Needs the continuous rating chosen above, which is already the smaller of motor and drive.
    if (rms > contRating) {
        if (fatal(RmsTorqueTooHigh)) {
            return R;
        }
    }
    // Zero switches the margin test below off. For a rotary demand of 20, a rating of 100 and a
    // margin of 4 give 25, which is fatal.
    const double Trms = linear ? 0 : rms;

    // Oversize margin: the rotary rating against the rotary demand (both 0 for a linear motor).
    if (Div(mLimits.mdblContTorque, mdblMaxTmargin) > Trms && Trms != 0) {
        if (fatal(TorqueMarginExceeded)) {
            return R;
        }
    }

    // Least switching frequency: 320 V, 8 A and an mdblLm of 0.005 give 8000 / 2.8, about 2857, so
    // an mdblSf of 2500 fails.
    if (Div(Div(Div(mdblVs, I1), mdblLm), 2.8) > Finite(mdblSf)) {
        if (fatal(SwitchingFrequencyTooLow)) {
            return R;
        }
    }
    if (Finite(mdblVs) > Finite(mdblVsmax)) {
        if (fatal(BusVoltageTooLarge)) {
            return R;
        }
    }
    if (mdblVs < Finite(mdblVsmin)) {
        if (fatal(BusVoltageTooLow)) {
            return R;
        }
    }
    if (Finite(mdblTamb) > Finite(ThermalModel().mdblTcMax)) {
        if (fatal(AmbientTooHigh)) {
            return R;
        }
    }
    if (mdblTamb < Finite(ThermalModel().mdblTcMin)) {
        if (fatal(AmbientTooLow)) {
            return R;
        }
    }
    // Okay can follow the note on amplifier current, since that one is not fatal.
    if (R) {
        mSubAddPretestMessage(Okay, false);
    }
    return R;
}

}  // namespace Dynastrel_V4
