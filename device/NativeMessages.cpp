/*
 * Delivers a plug-in's text to a scene object looked up by name at the moment of sending; an
 * absent object or a refused operation only logs a warning.
 */
#include "device/NativeMessages.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.h"

namespace Device {

void SendNativeMessage(const std::string& object, const std::string& method, const std::string& text) {
  Engine::Log::Guarded([&] {
    Engine::Node* receiver = Engine::Scenes::FindNode(object);
    if (!receiver || !receiver->Invoke(method, Engine::Json(text))) {
      Engine::Log::Warning("No receiver for native message[{}] object[{}]", method, object);
    }
  });
}

}  // namespace Device
