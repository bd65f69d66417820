#pragma once

#include "framework/media/TextureComponent.h"
#include "library/media/LibraryTextureComponent.h"

namespace OrvikCore::Library {

/// The icon of one game on a bundle's page.
class BundleMember : public Engine::Component {
 public:
  /// A game that the catalogue lacks leaves it empty.
  void SetGame(int gameId);

 private:
  virtual void LoadIcon(const std::string& iconUrl) = 0;
};

/// In the library scene.
class LibraryGameBundleGameItem final : public BundleMember {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void LoadIcon(const std::string& iconUrl) override { _textureComponent->ReplaceTexture(iconUrl); }

  Engine::Ref<LibraryTextureComponent> _textureComponent;
};

}  // namespace OrvikCore::Library

namespace OrvikCore::Creative {

/// In a creative's window.
class CreativeLibraryGameBundleGameItem final : public Library::BundleMember {
 public:
  void Describe(Engine::Fields& fields) override;

 private:
  void LoadIcon(const std::string& iconUrl) override { _textureComponent->LoadTexture(iconUrl); }

  Engine::Ref<MediaGeneric::TextureComponent> _textureComponent;
};

}  // namespace OrvikCore::Creative
