/*
 * Dresses the walls and floor of the room, each in a right and a left half, and saves and restores
 * their looks. Beginning to drag a tool thumb stores its look as a candidate and puts it on the
 * reveal surfaces of both halves; the end of a successful stroke commits it to one half. A null
 * look stands for the room's own textures throughout, which is how deleting and resetting work.
 * The committed looks are remembered per half, and saving writes their catalogue numbers.
 */
#include "BackgroundMaker/painting/BackgroundMakerBackgroundManager.h"

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/catalogue/BackgroundMakerThumbsManager.h"
#include "BackgroundMaker/overlays/BackgroundMakerResetPopupManager.h"
#include "BackgroundMaker/painting/BackgroundData.h"
#include "engine/storage/Settings.h"

namespace BackgroundMaker {

using namespace Engine;

using namespace BackgroundMakerConstants;

void BackgroundMakerBackgroundManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("rightWalls", _rightWalls);
  fields("rightRevealWalls", _rightRevealWalls);
  fields("leftWalls", _leftWalls);
  fields("leftRevealWalls", _leftRevealWalls);
  fields("rightFloor", _rightFloor);
  fields("rightRevealFloor", _rightRevealFloor);
  fields("leftFloor", _leftFloor);
  fields("leftRevealFloor", _leftRevealFloor);
}

void BackgroundMakerBackgroundManager::Init() {
  using Self = BackgroundMakerBackgroundManager;
  _camera = &BackgroundMakerManager::Instance->GetCamera();
  // Read before `LoadBackgroundState` changes the materials; otherwise a saved look would be taken
  // for the room's own. The first right wall and the right floor speak for both halves.
  _defaultWallTexture = _rightWalls.at(0)->GetMaterial().GetTexture(MATERIAL_TEXTURE_NAME);
  _defaultFloorTexture = _rightFloor->GetMaterial().GetTexture(MATERIAL_TEXTURE_NAME);
  BackgroundMakerThumb::OnThumbBeginDragAction.Subscribe(this, &Self::OnThumbBeginDrag);
  BackgroundMakerThumb::OnDeleteAction.Subscribe(this, &Self::OnDelete);
  BackgroundMakerTool::OnToolEndDragAction.Subscribe(this, &Self::OnToolEndDrag);
  BackgroundMakerThumb::OnThumbClickAction.Subscribe(this, &Self::OnThumbClick);
  BackgroundMakerResetPopupManager::OnResetSceneAction.Subscribe(this, &Self::OnResetScene);
  LoadBackgroundState();
}

void BackgroundMakerBackgroundManager::OnThumbBeginDrag(BackgroundMakerThumb& thumb) {
  if (!IsToolCategory(thumb.GetCategoryType())) return;
  const bool isWall = thumb.GetCategoryType() == CategoryType::Paint;
  // Kept until the stroke ends, since `OnToolEndDrag` is told the category but not the look.
  const Look& look = (isWall ? _wallCandidate : _floorCandidate) = thumb.GetItemModel();
  // Both halves are prepared because the one to be painted is known only when the stroke ends.
  for (const bool isRight : {true, false}) {
    if (isWall) SetColor(isRight, true, look);
    SetTexture(isRight, true, isWall, look);
  }
}

void BackgroundMakerBackgroundManager::OnToolEndDrag(const StrokeEnd& end) {
  // An unsuccessful stroke leaves the committed looks alone; the candidate stays until the next
  // drag replaces it.
  if (!end.success) return;
  // Without a surface, the camera's place decides: right when its x is above 0, left at exactly 0
  // or below.
  const bool isRight = end.relevantTransform ? IsRightHalf(end.relevantTransform) : _camera->GetNode().Position().x > 0;
  end.categoryType == CategoryType::Paint ? CommitWalls(isRight, _wallCandidate)
                                          : CommitFloor(isRight, _floorCandidate);
}

void BackgroundMakerBackgroundManager::OnDelete() {
  // Deleting clears both halves of the open category only; in a category other than paint or floor
  // it does nothing.
  const CategoryType categoryType = BackgroundMakerManager::Instance->GetCategoryType();
  for (const bool isRight : {true, false}) {
    if (categoryType == CategoryType::Paint) CommitWalls(isRight, nullptr);
    if (categoryType == CategoryType::Floor) CommitFloor(isRight, nullptr);
  }
}

void BackgroundMakerBackgroundManager::OnResetScene() {
  for (const bool isRight : {true, false}) {
    CommitWalls(isRight, nullptr);
    CommitFloor(isRight, nullptr);
  }
}

bool BackgroundMakerBackgroundManager::IsRightHalf(const Node* surface) const {
  // Compares nodes by identity. Whatever is not a right-hand surface counts as left.
  const auto isIt = [surface](const Surface& right) { return &right->GetNode() == surface; };
  return isIt(_rightFloor) || std::ranges::any_of(_rightWalls, isIt);
}

void BackgroundMakerBackgroundManager::CommitWalls(bool isRight, const Look& look) {
  (isRight ? _rightWallItemModel : _leftWallItemModel) = look;
  SetColor(isRight, false, look);
  SetTexture(isRight, false, true, look);
}

void BackgroundMakerBackgroundManager::CommitFloor(bool isRight, const Look& look) {
  (isRight ? _rightFloorItemModel : _leftFloorItemModel) = look;
  // Unlike walls, floors take no tint, so a look changes only their texture.
  SetTexture(isRight, false, false, look);
}

void BackgroundMakerBackgroundManager::SetColor(bool isRight, bool isReveal, const Look& look) {
  for (const Surface& wall : SurfacesOf(isRight, isReveal, true)) {
    // White for the room's own look, so that the tint of an earlier paint does not stay on the
    // walls.
    wall->GetMaterial().SetColor(MATERIAL_COLOR_NAME, look ? look->Tint() : Color::WHITE);
  }
}

void BackgroundMakerBackgroundManager::SetTexture(bool isRight, bool isReveal, bool isWall, const Look& look) {
  const TexturePtr& ownTexture = isWall ? _defaultWallTexture : _defaultFloorTexture;
  for (const Surface& surface : SurfacesOf(isRight, isReveal, isWall)) {
    surface->GetMaterial().SetTexture(MATERIAL_TEXTURE_NAME, look ? look->ItemSprite.Load()->texture : ownTexture);
  }
}

auto BackgroundMakerBackgroundManager::SurfacesOf(bool isRight, bool isReveal, bool isWall) const
    -> std::vector<Surface> {
  // A half has several walls but one floor; the floor is returned as a list of one so that callers
  // can loop over either. The list is a copy, but its entries refer to the same surfaces.
  if (isWall && isReveal) return isRight ? _rightRevealWalls : _leftRevealWalls;
  if (isWall) return isRight ? _rightWalls : _leftWalls;
  if (isReveal) return {isRight ? _rightRevealFloor : _leftRevealFloor};
  return {isRight ? _rightFloor : _leftFloor};
}

void BackgroundMakerBackgroundManager::SaveBackgroundState() const {
  const auto idOf = [](const Look& look) { return look ? look->ID : NO_ID; };
  // The values are matched by position, so they must follow the order of the fields in
  // `BackgroundData`: right before left, walls before floors.
  const BackgroundData data{BACKGROUND_DATA_VERSION, idOf(_rightWallItemModel), idOf(_leftWallItemModel),
                            idOf(_rightFloorItemModel), idOf(_leftFloorItemModel)};
  Settings::SetString(BACKGROUND_DATA_KEY, ToJson(data));
}

void BackgroundMakerBackgroundManager::LoadBackgroundState() {
  // A field that cannot be read keeps its default, and costs only its own look.
  BackgroundData data;
  FromJson(Settings::GetString(BACKGROUND_DATA_KEY), data);
  // Data of another version is ignored as a whole, and the surfaces keep the materials they have.
  if (data.DataVersion != BACKGROUND_DATA_VERSION) return;
  const BackgroundMakerThumbsManager& catalogue = BackgroundMakerManager::Instance->ThumbsManager();
  // A number for which the catalogue gives no model leaves that half with the room's own look.
  CommitWalls(true, catalogue.GetItemModel(CategoryType::Paint, data.RightWallItemModelID));
  CommitWalls(false, catalogue.GetItemModel(CategoryType::Paint, data.LeftWallItemModelID));
  CommitFloor(true, catalogue.GetItemModel(CategoryType::Floor, data.RightFloorItemModelID));
  CommitFloor(false, catalogue.GetItemModel(CategoryType::Floor, data.LeftFloorItemModelID));
}

}  // namespace BackgroundMaker
