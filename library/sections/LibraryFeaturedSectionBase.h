#pragma once

#include "library/media/LibraryVideoComponent.h"

namespace OrvikCore::Library {

/// The large section at the top of the library scene.
class LibraryFeaturedSectionBase : public Engine::Component {
 public:
  /// Once, right after the section is made. An override calls this first.
  virtual void Init();

  void Describe(Engine::Fields& fields) override;

  /// The section works without one.
  Engine::Ref<LibraryVideoComponent> VideoComponent;
};

}  // namespace OrvikCore::Library
