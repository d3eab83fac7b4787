#pragma once
// Constants of the motor model, with the precision the model is defined with.

namespace Dynastrel_V4 {

inline constexpr double kPi = 3.1415927;                      // pi as the model writes it
inline constexpr double kSqrt3 = 1.732050808;                 // sqrt(3) as the model writes it
inline constexpr double kSqrt3Computed = 1.7320508075688772;  // sqrt(3) to full precision
inline constexpr double kNmToOzIn = 141.6;                    // N*m to oz-in (and oz-in*rad/s to W)

}  // namespace Dynastrel_V4
