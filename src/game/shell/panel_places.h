#pragma once
// Where each overlay panel stands when parked and when shown, and how long its slides take.
// A panel moves only vertically: the values are the y offsets of its group in view points.
// What depends on the game-completed overlay is decided by whether it is visible at the moment
// of the slide.
#include <string_view>

#include "base/game_kinds.h"

namespace pikto::shell {

enum class PanelKind { Shop, Options, FacebookFriends, Promo, Share };

struct PanelSpace {
  double viewHeight = 568;
  DeviceClass device = DeviceClass::Iphone5;
  bool overlayVisible = false;  // the game-completed overlay is shown
};

double panelOutY(PanelKind kind, const PanelSpace& space);
double panelInY(PanelKind kind, const PanelSpace& space);

// The slide time: the dimmer's fade and the guard of the panel's slides (0.7 s; 0.3 s for the
// share sheet). A slide-out moves the panel itself in kSlideOutMove whatever the slide time.
double panelSlideTime(PanelKind kind);
inline constexpr double kSlideOutMove = 0.7;
inline constexpr double kDimmerAlpha = 0.7;

std::string_view panelName(PanelKind kind);  // "GroupOfShop", ...

// What a panel's slide does to each of the scene's idle timers. Start counts from zero; Resume
// goes on from the kept count.
enum class TimerStep { Keep, Stop, Resume, Start };
struct IdleTimerSteps {
  TimerStep promo;           // stupidnessPromoTimer
  TimerStep share;           // stupidnessShareTimer
  TimerStep sinceLastPromo;  // fromLastPromoTimer
  TimerStep hintPulse;       // timerForAnimateHints
};

// Every slide-in stops the promotion and share times and the idle pulse. A slide-out resumes the
// two times and starts a new pulse period; closing the promotion restarts its own time and the
// time since the last promotion, closing the share sheet restarts the share time.
IdleTimerSteps idleTimersOnSlide(PanelKind kind, bool slideIn);

}  // namespace pikto::shell
