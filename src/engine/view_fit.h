#pragma once
// The logical view of 320 x 480 points fitted to a screen: a screen taller than 3:2 keeps the width
// 320 (640 x 1136 pixels give 320 x 568 points), a wider one keeps the height 480 (768 x 1024 give
// 360 x 480). The content scale (the larger of width / 320 and height / 480) chooses the "@2x"
// files when it is above 1.5.
//
// The view's size and content scale are chosen once, from the screen the run starts with. When the
// window later takes another size (the player resizes it, a full-screen switch), the same view is
// scaled uniformly to the largest size that fits and centred; the strips left over are letterbox.
#include "engine/backend.h"
#include "engine/geometry.h"

namespace pikto {

struct ViewFit {
  PixelSize screen;
  double width = 320;  // view size in points
  double height = 480;
  double contentScale = 1;    // max(screen width / 320, screen height / 480) of the starting screen
  double pixelsPerPoint = 1;  // screen pixels per view point (the same along both axes)
  double offsetX = 0;         // screen pixels left of the view (letterbox)
  double offsetY = 0;         // screen pixels above the view
  bool wantsDouble() const { return contentScale > 1.5; }
  // A screen pixel as a point of the view (points outside the view lie beyond its edges).
  Point toView(double screenX, double screenY) const {
    return {(screenX - offsetX) / pixelsPerPoint, (screenY - offsetY) / pixelsPerPoint};
  }
};

// The view for the screen the run starts with.
ViewFit fitView(PixelSize screen);
// `view` (its size and content scale kept) scaled and centred on another screen.
ViewFit refitView(const ViewFit& view, PixelSize screen);

// The window size for a wanted size on a display whose usable area is `usable` (both in screen
// units): the wanted size when it fits, else the largest size of the same proportions that does.
PixelSize windowSizeFor(PixelSize wanted, PixelSize usable);

}  // namespace pikto
