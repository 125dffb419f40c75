#pragma once
// The stand-ins' layer: the one engine layer the sandbox stand-ins draw their sheets on. It lies
// in front of the whole game (the main scene, its busy spinner, the tutorial and the alert
// dialogs) and takes every touch first; where a sheet covers the view, nothing beneath gets the
// touch. The stand-ins are made with the run's services, before the window opens; the app
// attaches the engine once the window is open and detaches it before the engine goes.
#include <memory>
namespace pikto {
class Engine;
class Layer;
}  // namespace pikto

namespace pikto::sandbox {

class StandInLayer {
 public:
  StandInLayer() = default;
  StandInLayer(const StandInLayer&) = delete;
  StandInLayer& operator=(const StandInLayer&) = delete;

  void attach(Engine& engine);
  void detach();

  // The engine, null while none is attached (a stand-in then waits or answers without a sheet).
  Engine* engine() const { return engine_; }
  // The layer on the engine's current scene, made in front of every layer when first asked for;
  // null while no engine is attached.
  Layer* layer();

 private:
  Engine* engine_ = nullptr;
  std::weak_ptr<Layer> layer_;  // on the scene that made it
};

}  // namespace pikto::sandbox
