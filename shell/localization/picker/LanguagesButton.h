#pragma once

#include "engine/render/Image.h"
#include "shell/buttons/ButtonBase.h"

namespace OrvikCore {

/// Shows the current country's flag, and opens the language picker.
class LanguagesButton final : public ButtonBase {
 public:
  void OnClick() override;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFirstFrame() override;

  Engine::Ref<Engine::Image> _flag;
};

}  // namespace OrvikCore
