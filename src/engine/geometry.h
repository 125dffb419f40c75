#pragma once
// The engine's value types (Color, Point, Size, Box, Affine) are plain values of base, so that
// the rules can use them without the engine.
#include "base/geometry.h"
