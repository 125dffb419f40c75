#pragma once
// The logical view of 320 x 480 points fitted to a screen: a screen taller than 3:2 keeps the width
// 320 (640 x 1136 pixels give 320 x 568 points), a wider one keeps the height 480 (768 x 1024 give
// 360 x 480). The content scale (the larger of width / 320 and height / 480) chooses the "@2x"
// files when it is above 1.5.
#include "engine/backend.h"

namespace pikto {

struct ViewFit {
  PixelSize screen;
  double width = 320;  // view size in points
  double height = 480;
  double contentScale = 1;    // max(screen width / 320, screen height / 480)
  double pixelsPerPoint = 1;  // screen pixels per view point (the same along both axes)
  bool wantsDouble() const { return contentScale > 1.5; }
};

ViewFit fitView(PixelSize screen);

}  // namespace pikto
