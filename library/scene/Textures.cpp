/*
 * Puts remote pictures on images and tracks who uses each texture, to know when a shared one can
 * leave memory. There are two records: the scene's images under each texture name, and a count of
 * holders outside the scene. AssignTextureToImage adds to the first once a picture is shown;
 * RemoveTextureUsageForImage and FreeTextures take from it, and then free a texture only if the
 * second record has no entry for it.
 */
#include "framework/files/FileManager.h"
#include "framework/textures/RemoteTexturesManager.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Sprites.h"
#include "library/scene/LibraryManager.h"

namespace OrvikCore::Library {
namespace {

bool HasName(const std::string& textureName) {
  if (textureName.empty()) Utils::SystemLogError("textureName is null or empty!");
  return !textureName.empty();
}

}  // namespace

void LibraryManager::IncrementTextureOutsideOfSceneRefCount(const std::string& textureName) {
  if (HasName(textureName)) ++_texturesRefCountOutsideOfScene[textureName];
}

void LibraryManager::DecrementTextureOutsideOfSceneRefCount(const std::string& textureName) {
  auto& counts = _texturesRefCountOutsideOfScene;
  // An entry exists only while its count is above zero, which FreeTextureUnlessHeld relies on when
  // it asks just for the key. A name that was never counted starts at 0, drops to -1 and is erased
  // again.
  if (HasName(textureName) && --counts[textureName] <= 0) counts.erase(textureName);
}

std::string LibraryManager::AssignTextureToImage(Engine::Image* image, const std::string& url,
                                                 std::function<void(bool)> onFinish,
                                                 std::function<bool()> isStillWanted) {
  // Asked again after each asynchronous step, since the manager or the image may be gone by then
  // and the lambdas below hold plain pointers to both. An empty `isStillWanted` counts as yes.
  const auto isWanted = [self = Engine::Ref(this), target = Engine::Ref(image), isStillWanted] {
    return self && target && (!isStillWanted || isStillWanted());
  };
  const auto assign = [=, this](const std::string& textureName) {
    if (!isWanted()) return onFinish(false);
    FileManager::Instance->TryLoadSharedTextureAsync(textureName, [=, this](Engine::TexturePtr texture) {
      if (!texture || !isWanted()) return onFinish(false);
      image->SetSprite(Utils::CreateSprite(std::move(texture)));
      // Recorded only after the sprite is set, so a failed or unwanted load leaves no usage
      // behind.
      AddTextureUsageForImage(textureName, image);
      onFinish(true);
    });
  };
  return RemoteTexturesManager::Instance->RequestTexture(url, assign, [onFinish] {
    Utils::SystemLogError("Failed to get texture!");
    onFinish(false);
  });
}

void LibraryManager::AddTextureUsageForImage(const std::string& textureName, const Engine::Image* image) {
  _textureNameForImageUsages[textureName].insert(image);
}

void LibraryManager::RemoveTextureUsageForImage(const std::string& textureName, Engine::Image* image) {
  if (!HasName(textureName)) return;
  const auto usages = _textureNameForImageUsages.find(textureName);
  if (usages == _textureNameForImageUsages.end()) return;
  usages->second.erase(image);
  // While other images still use the texture, the work ends here. The last one has its sprite
  // cleared before the texture may be freed.
  if (!usages->second.empty()) return;
  image->SetSprite(nullptr);
  _textureNameForImageUsages.erase(usages);
  FreeTextureUnlessHeld(textureName);
}

bool LibraryManager::IsPointInsideLoadingTextureAreaBounds(Engine::Vec2 point) const {
  const auto& [min, max] = _loadingTexturesAreaBounds;
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

void LibraryManager::FreeTextureUnlessHeld(const std::string& textureName) {
  if (!_texturesRefCountOutsideOfScene.contains(textureName)) {
    FileManager::Instance->RemoveSharedTextureFromMemory(textureName);
  }
}

void LibraryManager::FreeTextures() {
  for (const auto& [textureName, images] : _textureNameForImageUsages) FreeTextureUnlessHeld(textureName);
  _textureNameForImageUsages.clear();
}

}  // namespace OrvikCore::Library
