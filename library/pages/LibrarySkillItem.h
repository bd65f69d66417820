#pragma once

#include "engine/render/Image.h"
#include "engine/ui/text/Text.h"
#include "library/catalogue/LibraryGame.h"

namespace OrvikCore::Library {

/// The chip of one skill on a game's page: its picture and its name.
class LibrarySkillItem final : public Engine::Component {
 public:
  /// A skill that this build has no picture for leaves the chip empty.
  void SetSkillType(GameSkillType gameSkillType);

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Image> _image;
  Engine::Ref<Engine::Text> _text;
};

}  // namespace OrvikCore::Library
