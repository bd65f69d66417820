#pragma once

#include "engine/scene/Node.h"

namespace OrvikCore {

/// The placeholder of a picture that is on its way: a shine that sweeps across its box once a second. Its node is
/// active exactly while it shows. Template: "OrvikCore/Media/TextureLoading".
class TextureLoading final : public Engine::Component {
 public:
  void Show();
  void Hide() { GetNode().SetActive(false); }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnUpdate() override;
  void Init();

  Engine::Ref<Engine::Node> _shine;
  float _width = 0;
  Engine::Vec2 _shineStartPosition{0}, _shineEndPosition{0};
  float _speed = 0;
  bool _isInited = false;
};

}  // namespace OrvikCore
