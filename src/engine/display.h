#pragma once
// Everything a screen is built from: the engine, layers, groups, images, texts, rectangles,
// clip rectangles, buttons, animations and timers.
#include "engine/animator.h"
#include "engine/button.h"
#include "engine/clip_rect.h"
#include "engine/engine.h"
#include "engine/filled_rect.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "engine/loop_timer.h"
#include "engine/scene.h"
#include "engine/spinner.h"
#include "engine/text.h"
#include "engine/timer.h"
