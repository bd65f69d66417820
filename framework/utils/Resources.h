#pragma once

#include <memory>
#include <string>

#include "framework/utils/Logging.h"
#include "framework/utils/TypeName.h"

namespace OrvikCore {

/// A packaged text or JSON file.
struct TextAsset {
  /// None, silently, when it is missing.
  static std::shared_ptr<const TextAsset> Load(const std::string& path);

  std::string text;
};

namespace Utils {

/// The packaged `Engine::Sprite`, `Engine::Template`, `TextAsset` or other asset at `path`; none, with an error line,
/// when it is missing.
template <class Asset>
auto LoadFromResources(const std::string& path) {
  auto asset = Asset::Load(path);
  if (!asset) SystemLogError("Asset of type[{}] is null for path[{}]", FullTypeName(typeid(Asset)), path);
  return asset;
}

}  // namespace Utils
}  // namespace OrvikCore
