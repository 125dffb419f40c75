/*
 * Lookup functions that turn a panel kind and the current view into the offsets, times, names and
 * timer steps of a slide. They keep no state, so a target depends wholly on the PanelSpace passed
 * for that slide. The scene asks for a time and a target before it builds a slide, and for the
 * timer steps once the slide has started.
 */
#include "game/shell/panel_places.h"

namespace pikto::shell {

namespace {

using enum TimerStep;
constexpr IdleTimerSteps kOnSlideIn{.promo = Stop, .share = Stop, .sinceLastPromo = Keep, .hintPulse = Stop};
constexpr IdleTimerSteps kOnSlideOut{
    .promo = Resume, .share = Resume, .sinceLastPromo = Keep, .hintPulse = Start};
// Closing the promotion is the one slide that touches sinceLastPromo; the other tables keep it
// running or stopped as it was.
constexpr IdleTimerSteps kOnPromoOut{
    .promo = Start, .share = Resume, .sinceLastPromo = Start, .hintPulse = Start};
constexpr IdleTimerSteps kOnShareOut{
    .promo = Resume, .share = Start, .sinceLastPromo = Keep, .hintPulse = Start};

}  // namespace

double panelOutY(PanelKind kind, const PanelSpace& space) {
  switch (kind) {
    case PanelKind::Shop:
      return -520;
    case PanelKind::Options:
    case PanelKind::Promo:
      return space.overlayVisible ? -480 : -450;
    case PanelKind::FacebookFriends:
      // Scaled from a 568-point view: at height 568 the panel parks at -540, at height 480 at
      // about -456.3.
      return -540 * space.viewHeight / 568;
    case PanelKind::Share:
      return space.viewHeight;
  }
  return 0;
}

double panelInY(PanelKind kind, const PanelSpace& space) {
  switch (kind) {
    case PanelKind::Shop:
      return space.device == DeviceClass::Iphone4 || space.device == DeviceClass::Ipad ? -30 : 0;
    case PanelKind::Options:
      return space.overlayVisible ? -40 : 0;
    case PanelKind::FacebookFriends:
      return 0;
    case PanelKind::Promo:
      return space.overlayVisible ? -45 : -25;
    case PanelKind::Share:
      // The sheet rises from below instead of dropping from above: at height 568 it goes from 568
      // to 353.5, at height 480 from 480 to about 298.7.
      return space.viewHeight - 214.5 * space.viewHeight / 568;
  }
  return 0;
}

double panelSlideTime(PanelKind kind) {
  return kind == PanelKind::Share ? 0.3 : 0.7;
}

std::string_view panelName(PanelKind kind) {
  switch (kind) {
    case PanelKind::Shop:
      return "GroupOfShop";
    case PanelKind::Options:
      return "GroupOfOptions";
    case PanelKind::FacebookFriends:
      return "GroupOfFacebookFriends";
    case PanelKind::Promo:
      return "GroupOfPromo";
    case PanelKind::Share:
      return "GroupOfShare";
  }
  return "";
}

IdleTimerSteps idleTimersOnSlide(PanelKind kind, bool slideIn) {
  if (slideIn) return kOnSlideIn;
  if (kind == PanelKind::Promo) return kOnPromoOut;
  if (kind == PanelKind::Share) return kOnShareOut;
  return kOnSlideOut;
}

}  // namespace pikto::shell
