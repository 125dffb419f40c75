// Sessions from the window's events: what starts one, what ends one, and what is ignored.
#include "platform/app_session.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/app_host.h"
#include "platform/scripted_app_session.h"

namespace pikto {
namespace {

TEST(AppSession, WindowEventSequencesGiveStartsAndEnds) {
  constexpr Uint8 gained = SDL_WINDOWEVENT_FOCUS_GAINED, lost = SDL_WINDOWEVENT_FOCUS_LOST,
                  minimized = SDL_WINDOWEVENT_MINIMIZED, restored = SDL_WINDOWEVENT_RESTORED,
                  shown = SDL_WINDOWEVENT_SHOWN, moved = SDL_WINDOWEVENT_MOVED,
                  exposed = SDL_WINDOWEVENT_EXPOSED;
  const struct {
    const char* name;
    std::vector<Uint8> events;
    const char* sessions;  // S: a start, E: an end
  } cases[] = {
      {"launch: nothing before the first focus", {shown, exposed, moved}, ""},
      {"first focus after launch", {shown, gained}, "S"},
      {"focus away and back", {gained, lost, gained}, "SES"},
      {"minimized and restored", {gained, minimized, restored}, "SES"},
      {"minimize takes the focus too", {gained, lost, minimized, restored, gained}, "SES"},
      {"two starts without an end are one", {gained, restored, gained}, "S"},
      {"an end before any start", {lost, minimized, gained}, "S"},
      {"two ends are one", {gained, lost, lost, gained, minimized, minimized}, "SESE"},
      {"other window events change nothing", {gained, moved, exposed, shown, lost}, "SE"},
  };
  for (const auto& c : cases) {
    WindowAppSession session;
    std::string seen;
    session.setHandlers([&] { seen += 'S'; }, [&] { seen += 'E'; });
    for (const Uint8 id : c.events) {
      SDL_WindowEvent event{};
      event.type = SDL_WINDOWEVENT;
      event.event = id;
      if (const auto change = windowChangeOf(event)) session.windowChanged(*change);
    }
    EXPECT_EQ(seen, c.sessions) << c.name;
  }
}

TEST(AppSession, HandlersAreReplacedAndMayBeEmpty) {
  WindowAppSession session;
  int oldStarts = 0, starts = 0;
  session.setHandlers([&] { ++oldStarts; }, {});
  session.setHandlers([&] { ++starts; }, {});
  session.windowChanged(WindowChange::FocusGained);
  session.windowChanged(WindowChange::FocusLost);  // no end handler: nothing happens
  session.windowChanged(WindowChange::Restored);
  EXPECT_EQ(oldStarts, 0);
  EXPECT_EQ(starts, 2);
  EXPECT_TRUE(session.running());

  ScriptedAppSession scripted;
  std::string seen;
  scripted.setHandlers([&] { seen += 'S'; }, [&] { seen += 'E'; });
  scripted.start();
  scripted.end();
  EXPECT_EQ(seen, "SE");
}

}  // namespace
}  // namespace pikto
