#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "library/catalogue/LibrarySection.h"

namespace OrvikCore::Library {

/// One section of the catalogue as a row: its icon and title over a sideways scroll of tiles.
class LibraryGamesScroll final : public Engine::Component {
 public:
  /// Once, when the row stands in the scene's list. The order that it gives the games stays in the section.
  void Init(LibrarySection& section);
  /// Makes the scaled viewport as wide on the screen as the row is.
  void FixWidthIfScaled();

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override { _icon->SetAlpha(0); }
  void OrderGames(LibrarySection& section) const;
  void AddTiles(const LibrarySection& section) const;
  void InitIcon(const LibrarySection& section);
  void FadeIconIn();
  void FitToScreen(LibraryGame::AppearanceType appearanceType);
  void ScaleBy(float scaleFactor);

  Engine::Ref<Engine::ScrollRect> _scrollRect;
  Engine::TemplatePtr _tileTemplate;
  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<Engine::Text> _title;
};

}  // namespace OrvikCore::Library
