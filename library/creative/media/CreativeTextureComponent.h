#pragma once

#include "engine/render/Image.h"

namespace OrvikCore::Creative {

/// Puts a picture that the creative manager is downloading into the image on its node.
class CreativeTextureComponent final : public Engine::Component {
 public:
  /// Answers once, also when this component is gone by then.
  void RequestTexture(const std::string& url, std::function<void(bool)> onFinish = {});
  Engine::Image* MyImage() const { return _image; }

 private:
  void OnCreate() override { _image = GetNode().Get<Engine::Image>(); }

  Engine::Ref<Engine::Image> _image;
};

}  // namespace OrvikCore::Creative
