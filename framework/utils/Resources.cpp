#include "framework/utils/Resources.h"

#include "engine/assets/Resources.h"

namespace OrvikCore {

std::shared_ptr<const TextAsset> TextAsset::Load(const std::string& path) {
  auto text = Engine::Resources::LoadText(path);
  return text ? std::make_shared<TextAsset>(std::move(*text)) : nullptr;
}

}  // namespace OrvikCore
