// The game's entry point: creates the window and the real services, wires them and ticks the engine.
#include <SDL.h>

#include "base/log.h"
#include "engine/display.h"
#include "engine/frame_pacer.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/sdl_sound_player.h"

int main(int, char**) {
  using namespace pikto;
  log::info("piktoterra starting");
  SdlBackend backend({.title = "PiktoTerra", .size = {640, 960}});
  if (!backend.ok()) return 1;
  SdlSoundPlayer sound;
  Engine engine(backend, sound);

  // The screen the game will build; for now a plain backing with the title.
  Layer& layer = engine.scene().newLayer();
  auto backing = layer.newRect(engine.viewWidth(), engine.viewHeight(), {0.96, 0.91, 0.82, 1});
  backing->setPos(0, 0);
  auto title = layer.newText("PiktoTerra", {.size = 32, .color = {0.25, 0.16, 0.1, 1}});
  title->setLoc(engine.viewWidth() / 2, engine.viewHeight() / 2);

  // The frame loop: input, whole ticks for the real time that passed, drawing.
  FramePacer pacer;
  const double countsPerMicro = static_cast<double>(SDL_GetPerformanceFrequency()) / 1e6;
  Uint64 last = SDL_GetPerformanceCounter();
  while (backend.pumpEvents(engine)) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const auto micros = static_cast<int64_t>(static_cast<double>(now - last) / countsPerMicro);
    last = now;
    for (int i = pacer.ticksFor(micros); i > 0; --i) engine.tick();
    engine.render();
    SDL_Delay(1);
  }
  return 0;
}
