#pragma once

#include "engine/render/Image.h"

namespace OrvikCore::Library {

/// The rank beside a tile of a numbered section.
class LibraryNumberedComponent final : public Engine::Component {
 public:
  /// Shows the tile's place in its row, counted from 1.
  void SetProperNumber();

  void Describe(Engine::Fields& fields) override;

 private:
  Engine::Ref<Engine::Image> _number;
};

}  // namespace OrvikCore::Library
