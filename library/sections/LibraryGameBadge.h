#pragma once

#include "engine/render/Image.h"
#include "engine/ui/text/Text.h"
#include "library/catalogue/LibraryGame.h"

namespace OrvikCore::Library {

/// Marks a tile's game as new, as the editor's choice or as one of the top ten: the first of these that holds.
class LibraryGameBadge final : public Engine::Component {
 public:
  void Init(const LibraryGame* game);

  void Describe(Engine::Fields& fields) override;

 private:
  /// Its node starts hidden.
  Engine::Ref<Engine::Image> _image;
  Engine::Ref<Engine::Text> _text;
};

}  // namespace OrvikCore::Library
