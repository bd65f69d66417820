/*
 * Asks RemoteTexturesManager for a picture by url, then loads it by its shared name and sets it as
 * a sprite on the node's image. An empty url, a missing image and a failed download or load each
 * end in onFinish(false).
 */
#include "library/creative/media/CreativeTextureComponent.h"

#include "framework/files/FileManager.h"
#include "framework/textures/RemoteTexturesManager.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Sprites.h"

namespace OrvikCore::Creative {
namespace {

bool ShowSharedTexture(Engine::Image& image, const std::string& textureName) {
  Engine::TexturePtr texture;
  if (!FileManager::Instance->TryLoadSharedTexture(textureName, texture)) {
    Utils::SystemLogError("Can't find shared texture textureName[{}]", textureName);
    return false;
  }
  image.SetSprite(Utils::CreateSprite(std::move(texture)));
  return true;
}

}  // namespace

void CreativeTextureComponent::RequestTexture(const std::string& url, std::function<void(bool)> onFinish) {
  // Calling an empty std::function throws, so a caller without a callback gets one that does
  // nothing.
  if (!onFinish) onFinish = [](bool) {};
  if (url.empty()) {
    Utils::SystemLogError("url is null or empty!");
    return onFinish(false);
  }
  if (!_image) {
    Utils::SystemLogError("image is null for url[{}]", url);
    return onFinish(false);
  }
  // The request can outlast the component, so the lambda holds a Ref and tests it before the
  // image; the && chain turns a lost one into onFinish(false).
  const auto assign = [self = Engine::Ref(this), onFinish](const std::string& textureName) {
    onFinish(self && self->_image && ShowSharedTexture(*self->_image, textureName));
  };
  RemoteTexturesManager::Instance->RequestTexture(url, assign, [onFinish] { onFinish(false); });
}

}  // namespace OrvikCore::Creative
