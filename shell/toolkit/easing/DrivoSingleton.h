#pragma once

#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"

namespace SimpleEasing {

/// A component of which a scene has one, found or made at first use. It ends with its scene.
template <class T>
class DrivoSingleton : public Engine::Component {
 public:
  static T& instance() {
    if (!_instance) {
      const std::vector<T*> found = Engine::Scenes::FindAll<T>();
      _instance =
          found.empty() ? Engine::Node::Create(Engine::Registry::NameOf(typeid(T)))->template Add<T>() : found[0];
    }
    return *_instance;
  }
  static bool HasInstance() { return !IsDestroyed(); }
  static bool IsDestroyed() { return !_instance; }

 protected:
  virtual void onDestruction() { StopAllRoutines(); }

  void OnDestroy() override { End(); }
  void OnApplicationQuit() override { End(); }

 private:
  void End() {
    onDestruction();
    if (_instance.Get() == this) _instance = nullptr;
  }

  static inline Engine::Ref<T> _instance;
};

}  // namespace SimpleEasing
