#pragma once
// The ease curves of the animation kit. Each maps progress t in [0, 1] to [0, 1] (values may leave
// that range only where a curve overshoots; none of these does). The choices:
//   Linear      t
//   In          "ease-in": quadratic, t^2 (starts slow)
//   Out         "ease-out": quadratic, 1 - (1 - t)^2 (ends slow)
//   Smooth      the kit's default: smoothstep, 3t^2 - 2t^3
//   SharpOut    "sharp ease-out": quartic, 1 - (1 - t)^4
//   SoftSmooth  "soft smooth curve": sine in-out, (1 - cos(pi t)) / 2
//   SoftIn      "soft ease-in": sine in, 1 - cos(pi t / 2)
//   Step        holds 0 until t reaches 1 (a key-frame span that keeps its first value)
namespace pikto {

enum class Ease { Linear, In, Out, Smooth, SharpOut, SoftSmooth, SoftIn, Step, Default = Smooth };

double applyEase(Ease ease, double t);

}  // namespace pikto
