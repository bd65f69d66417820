/*
 * Turns one section of the catalogue into a row of tiles that suits the screen. Init orders the
 * games first and writes the order back to the section, because AddTiles reads it from there; the
 * icon, the title and the scaling follow. FixWidthIfScaled stands apart from Init and needs the
 * scale that ScaleBy leaves on the viewport, so it has to come later.
 */
#include "library/sections/LibraryGamesScroll.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "framework/utils/Children.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Screen.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/common/Labels.h"
#include "library/scene/LibraryManager.h"
#include "library/sections/LibraryGameBadge.h"
#include "library/sections/LibraryGameItem.h"
#include "library/sections/LibraryNumberedComponent.h"

namespace OrvikCore::Library {
namespace {

using AppearanceType = LibraryGame::AppearanceType;
using Engine::Node;
using Engine::Vec2;

/// Right under the featured game, its own tile moves from among the first few to a later place.
constexpr int FIRST_TILES = 4;
constexpr std::ptrdiff_t LATER_PLACE = 6;
/// Far more than any real section has. The scene is built in one frame, which a faulty one must not stall.
constexpr size_t MAX_TILES = 60;

constexpr float ICON_WIDTH = 60;
constexpr float ICON_FADE_TIME = 0.3f;
constexpr std::string_view COUNTRY_PLACE = "{0}";

constexpr float PORTRAIT_SCALE = 0.85f;
constexpr float TABLET_TITLE_SCALE = 1.5f;
// The shapes of screen that the factors below were chosen on.
constexpr float VERY_WIDE_RATIO = 2.164251f, WIDE_RATIO = 1.7777778f, TABLET_RATIO = 1.3333334f;

/// The factors for a row's height, and for its scale on each kind of landscape screen.
struct RowFit {
  float portraitHeight, landscapeHeight;
  float veryWide, wide, tablet;
};

RowFit FitOf(AppearanceType appearanceType) {
  switch (appearanceType) {
    case AppearanceType::Round: return {1.1f, 1.05f, 1.383f, 1.1341f, 1.485f};
    case AppearanceType::RegularBig:
    case AppearanceType::NumberedBig: return {1, 1, 1.0747f, 1.1282f, 1.215732f};
    case AppearanceType::RoundBig: return {1.05f, 1.05f, 1.17216f, 0.9735f, 1.04992f};
    default: return {1.1f, 1.05f, 1.35f, 1.1141f, 1.183f};
  }
}

// Starts from the row's factor for a reference ratio and corrects it by how far the real ratio
// lies from that. A very wide screen shrinks the row on either side of the reference, a wide one
// scales it in proportion, and a tablet can only shrink it. A wide screen of ratio 1.6 gives 1.6 /
// 1.7777778 = 0.9, and with the factor 1.1141 about 1.003.
float ScaleOnThisScreen(const RowFit& fit) {
  const float ratio = Utils::GetScreenAspectRatio();
  switch (Utils::GetScreenType()) {
    case ScreenType::VeryWide: return std::min(ratio / VERY_WIDE_RATIO, VERY_WIDE_RATIO / ratio) * fit.veryWide;
    case ScreenType::Wide: return ratio / WIDE_RATIO * fit.wide;
    case ScreenType::LandscapeTablet: return std::min(ratio / TABLET_RATIO, 1.f) * fit.tablet;
    default: return PORTRAIT_SCALE;
  }
}

void ScaleHeight(Node& node, float factor) { node.SetSizeDelta(node.SizeDelta() * Vec2(1, factor)); }

void MoveBack(std::vector<int>& ids, int id) {
  const auto found = std::ranges::find(ids, id);
  // Only an id at index 0 to 3 moves; one further back, or not in the list, leaves the order
  // alone.
  if (found == ids.end() || found - ids.begin() >= FIRST_TILES) return;
  ids.erase(found);
  // The size is read after the erase, so the place is always within the list. Of ten ids, the one
  // at index 2 goes to index 6; of four, three are left and it goes to the end, at index 3.
  ids.insert(ids.begin() + std::min(LATER_PLACE, std::ssize(ids)), id);
}

/// Bundles come first, unless they are installed.
std::vector<const LibraryGame*> GamesToShow(const LibrarySection& section) {
  LibraryDataManager& manager = *LibraryDataManager::Instance;
  std::vector<const LibraryGame*> games;
  int leftOut = 0;
  for (int id : section.Games()) {
    const LibraryGame* game = manager.CurrentData().GetGame(id);
    if (!game || manager.IsGameBundleInstalled(id)) continue;
    // Games skipped above do not use up a place. With 63 games that could be shown, 60 are kept
    // and 3 are counted for the log.
    if (games.size() == MAX_TILES) {
      ++leftOut;
    } else {
      games.push_back(game);
    }
  }
  if (leftOut > 0) {
    Utils::SystemLogError("Too many games in a section! sectionId[{}] maxTiles[{}] leftOut[{}]", section.id, MAX_TILES,
                          leftOut);
  }
  // A stable partition keeps the section's order within the bundles and within the rest. It runs
  // after the cap, so a bundle beyond the first 60 is left out and not brought forward.
  std::ranges::stable_partition(games, [](const LibraryGame* game) { return game->IsGameBundle(); });
  return games;
}

std::string TitleOf(const LibrarySection& section) {
  const LibraryData& data = LibraryDataManager::Instance->CurrentData();
  std::string title = data.GetLocalizationText(section.titleTextKey);
  if (section.GetSectionType() != LibrarySection::Type::Top10) return title;

  const std::string& country = data.countryLocalizedName;
  if (country.empty()) {
    Utils::SystemLogError("Failed to get native country name! languageCode[{}] countryCode[{}]", data.languageCode,
                          data.countryCode);
    return "Top 10";
  }
  // The text is the service's, and so is never handed to a formatter.
  const size_t place = title.find(COUNTRY_PLACE);
  // Replaces the first placeholder only: "Top 10 in {0}" becomes "Top 10 in Spain". A title
  // without one is shown as it is.
  return place == std::string::npos ? title : title.replace(place, COUNTRY_PLACE.size(), country);
}

}  // namespace

void LibraryGamesScroll::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("scrollRect", _scrollRect);
  fields("tileTemplate", _tileTemplate);
  fields("icon", _icon);
  fields("title", _title);
}

void LibraryGamesScroll::Init(LibrarySection& section) {
  OrderGames(section);
  AddTiles(section);
  InitIcon(section);
  SetLabel(*_title, TitleOf(section));
  FitToScreen(section.GetGamesAppearanceType());
}

void LibraryGamesScroll::OrderGames(LibrarySection& section) const {
  std::vector<int> ids = LibraryUtils::SortGameIds(section.Games(), section.GetSortTypes());
  const LibraryGame* featured = LibraryManager::Instance->GetCurrentlyShownFeaturedGame();
  // Index 1 is the second child of the parent, so the row must already stand in its list when this
  // is asked.
  const bool followsFeatured =
      LibraryManager::CurrentLibraryType() == LibraryType::Regular && GetNode().SiblingIndex() == 1;
  if (featured && followsFeatured && section.GetSectionType() != LibrarySection::Type::Top10)
    MoveBack(ids, featured->id);
  section.SetGames(std::move(ids));
}

void LibraryGamesScroll::AddTiles(const LibrarySection& section) const {
  const AppearanceType appearanceType = section.GetGamesAppearanceType();
  Node* content = _scrollRect->Content();
  for (const LibraryGame* game : GamesToShow(section)) {
    const Node* tile = _tileTemplate->Instantiate(content);
    tile->Get<LibraryGameItem>()->Init(game, appearanceType, section.id);
    // A tile template may do without a badge, but not without the LibraryGameItem used above.
    if (auto* badge = tile->Get<LibraryGameBadge>()) badge->Init(game);
  }
  // Numbers follow the places of the tiles, not the section's ids: a bundle that was brought
  // forward takes number 1, and a skipped game leaves no gap. Another child placed before the
  // tiles would shift them all.
  if (!LibraryGameAppearanceTypeExtensionMethods::IsNumbered(appearanceType)) return;
  for (auto* number : Utils::GetComponentsInImmediateChildren<LibraryNumberedComponent>(content))
    number->SetProperNumber();
}

void LibraryGamesScroll::InitIcon(const LibrarySection& section) {
  // Without an icon the title moves left into the icon's place. The shift is relative, so a second
  // Init would move it again.
  if (section.iconUrl.empty()) {
    Node& title = _title->GetNode();
    return title.SetAnchoredPosition(title.AnchoredPosition() - Vec2(ICON_WIDTH, 0));
  }
  // The id and the url are captured by value, because the result may come after the caller's
  // section is gone.
  const auto onFinish = [this, id = section.id, url = section.iconUrl](bool success) {
    // After a failure the icon keeps the alpha of 0 that OnCreate gave it, so it stays invisible.
    if (!success)
      return Utils::SystemLogError("LibraryGamesScroll icon Error info: section.Id[{}] section.iconUrl[{}]", id, url);
    _icon->SetNativeSize();
    FadeIconIn();
  };
  LibraryManager::Instance->AssignTextureToImage(_icon, section.iconUrl, Engine::Callback<bool>(this, onFinish));
}

void LibraryGamesScroll::FadeIconIn() {
  Engine::Tween::ValueTo(&GetNode(), 0, 1, {_icon.Get(), &Engine::Image::SetAlpha},
                         {.time = ICON_FADE_TIME, .ease = Engine::Ease::Linear});
}

void LibraryGamesScroll::FitToScreen(AppearanceType appearanceType) {
  const RowFit fit = FitOf(appearanceType);
  // The row's height is multiplied twice, here and in ScaleBy. A round row on a wide screen at the
  // reference ratio ends at 1.05 * 1.1341, about 1.19 times its size.
  ScaleHeight(GetNode(), Utils::IsLandscape() ? fit.landscapeHeight : fit.portraitHeight);
  if (Utils::GetScreenType() == ScreenType::LandscapeTablet) {
    // The cast drops the fraction: a size of 25 becomes 37, not 37.5.
    _title->SetFontSize(static_cast<int>(static_cast<float>(_title->FontSize()) * TABLET_TITLE_SCALE));
  }
  ScaleBy(ScaleOnThisScreen(fit));
}

// Raising the lower offset takes back what a viewport stretched over the row would gain as the row
// grows. With both 200 high and a factor of 1.1, the offset rises by 20 and the row grows to 220,
// while the viewport stays 200 in its own units, which its scale shows as 220.
void LibraryGamesScroll::ScaleBy(float scaleFactor) {
  Node& viewport = *_scrollRect->Viewport();
  const float height = viewport.Size().y;
  viewport.SetLocalScale(viewport.LocalScale() * scaleFactor);
  viewport.SetOffsets(viewport.OffsetMin() + Vec2(0, height * scaleFactor - height), viewport.OffsetMax());
  ScaleHeight(GetNode(), scaleFactor);
}

void LibraryGamesScroll::FixWidthIfScaled() {
  Node& viewport = *_scrollRect->Viewport();
  const float scale = viewport.LocalScale().x, width = viewport.Size().x;
  // Leaves a width of width / scale, which the scale then shows as the old width. At 1000 and a
  // scale of 1.25, the right edge moves in by 200, and 800 * 1.25 is 1000 again. A second call
  // would narrow it once more.
  viewport.SetOffsets(viewport.OffsetMin(), viewport.OffsetMax() - Vec2((scale * width - width) / scale, 0));
}

}  // namespace OrvikCore::Library
