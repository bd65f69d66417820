#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// The base of a manager that lives for the whole run. The first one made is `Instance` and is kept across scene
/// loads; a later one destroys its node and runs no step. Set-up goes into `OnInstanceCreated`.
template <class T>
class Singleton : public Component {
 public:
  static inline Ref<T> Instance;

 protected:
  virtual void OnInstanceCreated() {}
  bool IsInstance() const { return Instance.Get() == this; }

 private:
  void OnCreate() final {
    if (Instance) {
      SetEnabled(false);
      GetNode().Destroy();
      return;
    }
    Instance = static_cast<T*>(this);
    GetNode().KeepAcrossScenes();
    OnInstanceCreated();
  }
};

}  // namespace Engine
