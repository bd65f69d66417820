#include <algorithm>

#include "engine/ui/layout/Layout.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Resources.h"
#include "framework/utils/Screen.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/scene/LibraryManager.h"
#include "library/sections/LibraryGamesScroll.h"
#include "library/sections/LibraryRegularFeaturedSection.h"

namespace OrvikCore::Library {
namespace {

using Engine::Node;

constexpr const char* SECTIONS_FOLDER = "OrvikCore/Library/Prefabs/Sections/";
constexpr const char* WELCOME_SOUND = "ORVIK_Voice_8";
constexpr float LANDSCAPE_TABLET_MATCH = 0.262f;
constexpr float PORTRAIT_TABLET_SPACING = 70;
/// Keeps the rows clear of the camera cut-out of long phones.
constexpr float VERY_WIDE_INSET = 60;
/// Far more than any real catalogue has. The scene is built in one frame, which a faulty one must not stall.
constexpr int MAX_ROWS = 30;

/// None when the template is missing.
Node* AddRow(const std::string& name, const Engine::ScrollRect& list) {
  const auto rowTemplate = Utils::LoadFromResources<Engine::Template>(SECTIONS_FOLDER + name);
  return rowTemplate ? rowTemplate->Instantiate(list.Content()) : nullptr;
}

bool HasAnythingToOffer(const LibrarySection& section) {
  return !std::ranges::all_of(section.Games(),
                              [](int id) { return LibraryDataManager::Instance->IsGameBundleInstalled(id); });
}

/// Whether it made a row.
bool AddSection(LibrarySection& section, const Engine::ScrollRect& list) {
  using AppearanceType = LibraryGame::AppearanceType;
  const std::string appearance = Engine::EnumName(section.GetGamesAppearanceType());
  if (!Engine::ParseEnum<AppearanceType>(appearance)) {
    Utils::SystemLogError("No case found for sectionType[{}]", appearance);
    return false;
  }
  const Node* row = AddRow(appearance + "GamesScroll", list);
  if (row) row->Get<LibraryGamesScroll>()->Init(section);
  return row;
}

}  // namespace

// The scene is authored upright.
void LibraryManager::FitCanvas() const {
  if (!Utils::IsLandscape()) return;
  auto& scaler = *_canvas->GetNode().Get<Engine::CanvasScaler>();
  const Engine::Vec2 upright = scaler.ReferenceResolution();
  scaler.SetReferenceResolution({upright.y, upright.x});
  scaler.SetMatch(Utils::GetScreenType() == ScreenType::LandscapeTablet ? LANDSCAPE_TABLET_MATCH : 1);
  _canvas->Fit();
}

Engine::Routine LibraryManager::BuildContent() {
  LibraryDataManager::Instance->CurrentData().RefreshSectionsIfNeeded();
  _loadingTexturesAreaBounds = _scrollRect->GetNode().WorldRect();
  InitFeaturedSection();
  if (Utils::GetScreenType() == ScreenType::PortraitTablet) InitSpacing(PORTRAIT_TABLET_SPACING);
  InitSections();
  Engine::Layout::Force();
  FreezeLayout();

  co_await Engine::NextFrame();
  for (auto* picture : _scrollRect->Content()->GetAllInChildren<LibraryTextureComponent>()) picture->OnItemReady();
  PlaySound(WELCOME_SOUND);
}

void LibraryManager::InitFeaturedSection() {
  std::string name = "Featured/RegularFeaturedSection";
  if (Utils::IsLandscape()) name += "_Landscape";
  if (Utils::GetScreenType() == ScreenType::LandscapeTablet) name += "IPad";
  const Node* row = AddRow(name, *_scrollRect);
  if (!row) return;
  _featuredSection = row->Get<LibraryFeaturedSectionBase>();
  _featuredSection->Init();
}

void LibraryManager::InitSpacing(float height) const {
  if (Node* spacer = AddRow("SectionSpacing", *_scrollRect)) spacer->SetSize({spacer->Size().x, height});
}

void LibraryManager::InitSections() const {
  LibraryStructureBase* structure = LibraryDataManager::Instance->CurrentData().GetStructure(_currentLibraryType);
  if (!structure) return;
  // The featured row counts, and the spacing that a portrait tablet has above the sections does not, so that every
  // shape of screen shows the same sections.
  int rows = _featuredSection ? 1 : 0, leftOut = 0;
  for (LibrarySection& section : structure->sections) {
    if (!HasAnythingToOffer(section)) continue;
    if (rows >= MAX_ROWS) {
      ++leftOut;
    } else if (AddSection(section, *_scrollRect)) {
      ++rows;
    }
  }
  if (leftOut > 0) Utils::SystemLogError("Too many sections! maxRows[{}] leftOut[{}]", MAX_ROWS, leftOut);
}

// From here on scrolling only moves fixed rectangles.
void LibraryManager::FreezeLayout() const {
  Engine::Layout::Freeze(_canvas->GetNode());
  for (Node* row : _scrollRect->Content()->Children()) {
    const bool isFeatured = _currentLibraryType == LibraryType::Regular && row->Get<LibraryRegularFeaturedSection>();
    const float left = !isFeatured && Utils::IsVeryWideScreen() ? VERY_WIDE_INSET : 0;
    row->SetAnchors({0, 1}, {1, 1});
    row->SetOffsets({left, row->OffsetMin().y}, {0, row->OffsetMax().y});
    if (auto* scroll = row->Get<LibraryGamesScroll>()) scroll->FixWidthIfScaled();
  }
}

}  // namespace OrvikCore::Library
