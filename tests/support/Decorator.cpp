/*
 * Plays the decorating mode by taps, drags and waits through the driver. The steps build on each
 * other: placing an item opens the bar, shows the category, drags the cell into the room and
 * closes the bar again. World points become screen points just before a touch, and results are
 * read back from the live managers. A furnished room bypasses the touches and goes through the
 * settings, so it must be stored before the mode is loaded.
 */
#include "tests/support/Decorator.h"

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/catalogue/BackgroundMakerBar.h"
#include "BackgroundMaker/catalogue/BackgroundMakerCategoriesManager.h"
#include "BackgroundMaker/items/BackgroundMakerItemsManager.h"
#include "BackgroundMaker/painting/BackgroundData.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"

namespace Testing {

using namespace BackgroundMaker;
using namespace Engine;
using Drive::Driver;

namespace {

/// Catalogue numbers begin with that of their category.
constexpr int IDS_PER_CATEGORY = 100;

// The division drops the remainder: entry 401 gives category 4.
CategoryType CategoryOf(int id) { return static_cast<CategoryType>(id / IDS_PER_CATEGORY); }
Rect View() { return Camera::Main()->View(); }

std::vector<WorldCore::ItemModel> AllItemModels() {
  std::vector<WorldCore::ItemModel> models;
  for (int number = 1; number <= static_cast<int>(LAST_CATEGORY); ++number) {
    const auto category = static_cast<CategoryType>(number);
    WorldCore::ItemModelsList list;
    // A tool category has no models to load, so its list stays empty and adds nothing.
    if (!IsToolCategory(category)) Resources::LoadRecord("BackgroundMaker/Catalogue/" + EnumName(category), list);
    models.insert(models.end(), list.ItemModels.begin(), list.ItemModels.end());
  }
  return models;
}

}  // namespace

void Decorator::Enter() {
  _driver.Load("BackgroundMaker");
  _driver.Step(2);
}

void Decorator::StoreFurnishedRoom(int count) {
  using enum WorldCore::SpecificBehaviourType;
  const auto models = AllItemModels();
  ItemDataList room;
  for (int id = 0; id < count; ++id) {
    // When `count` exceeds the number of models the catalogue starts over, so models repeat while
    // item ids stay unique.
    const WorldCore::ItemModel& model = models[id % models.size()];
    const auto kind = model.SpecificBehaviourType;
    const float halfHeight = model.ItemSprite.Load()->size.y / Sprite::PIXELS_PER_UNIT / 2;
    // At full scale, a ceiling item has its top edge at 5.12, and a standing one has its bottom
    // edge between -4.8 and -2. With a height of 2 units, the centres are at 4.12 and between -3.8
    // and -1.
    const float y = kind == Ceiling ? 5.12f - halfHeight
                    : kind == Back  ? Random::Range(0.f, 3.f)
                                    : Random::Range(-4.8f, -2.f) + halfHeight;
    room.ItemDatas.push_back({.SpriteRendererLocalScale = Vec3(kind == Small ? 0.52f : 1),
                              .Position = {Random::Range(-19.f, 19.f), y, 0},
                              .IsFlipped = id % 3 == 0,
                              .SortingOrder = Random::Range(0, count),
                              .ID = id,
                              .ItemModelID = model.ID,
                              .CategoryType = CategoryOf(model.ID)});
  }
  Settings::SetString(BackgroundMakerConstants::ITEMS_DATA_KEY, ToJson(room));
  // Ids 0 to `count` - 1 are taken by the stored items, so the next free one is `count`.
  Settings::SetInt(BackgroundMakerConstants::NEXT_ITEM_ID_KEY, count);
  Settings::SetString(BackgroundMakerConstants::BACKGROUND_DATA_KEY,
                      ToJson(BackgroundData{BackgroundMakerConstants::BACKGROUND_DATA_VERSION, TINTED_WALL, PLAIN_WALL,
                                            FLOOR, OTHER_FLOOR}));
}

void Decorator::OpenBar() {
  if (IsBarOpen()) return;
  _driver.Wait(1.1);
  _driver.Tap("EditButton");
  _driver.Wait(1.2);
  // An active bar is not enough: its categories ignore presses until this flag is set, and
  // ChooseCategory taps one right after.
  if (!IsBarOpen() || !_driver.WaitUntil([] { return BackgroundMakerCategoriesManager::CanPressCategories; }, 2)) {
    throw std::runtime_error("The bar did not open");
  }
}

void Decorator::CloseBar() {
  _driver.Wait(0.9);
  _driver.Tap("CollapseTab");
  _driver.Wait(0.6);
}

void Decorator::ChooseCategory(Category category) {
  OpenBar();
  _driver.Tap(EnumName(category) + "Tab");
  _driver.Wait(1.5);
}

// The category follows from the id, so callers need not choose it first. The cell can only be
// found after its category has been laid out.
Vec2 Decorator::ShowCell(int id) {
  ChooseCategory(CategoryOf(id));
  if (!CellOf(id)) throw std::runtime_error("There is no cell for entry " + std::to_string(id));
  return Driver::CenterOf(&CellOf(id)->GetNode());
}

void Decorator::HoldFromBar(int id, Vec2 place) {
  const Vec2 cell = ShowCell(id);
  _driver.Down(cell);
  _driver.MoveTo(cell - Vec2(40, 0), 2);
  _driver.MoveTo(OnScreen(place), 10);
  _driver.Step(3);
}

Decorator::Item& Decorator::Place(int id, Vec2 place) {
  HoldFromBar(id, place);
  _driver.Up();
  CloseBar();
  // Takes the last item of the list for the one just dropped, so it relies on new items being
  // appended. With an empty list the index wraps round and `at` throws.
  return *Items().at(Items().size() - 1);
}

void Decorator::Select(const Item& item) {
  _driver.Tap(GripOf(item));
  _driver.Wait(0.7);
}

void Decorator::Carry(const Item& item, Vec2 place) {
  const Vec2 grip = GripOf(item);
  _driver.Down(grip);
  _driver.Wait(0.4);
  // The grip is taken when the drag begins.
  const Vec2 start = grip + Vec2(0, 12), offset = start - OnScreen(item.GetNode().Position());
  _driver.MoveTo(start);
  // The offset is where the finger sits from the item's centre, the first nudge of 12 included. A
  // finger that starts 30 to the right of the centre ends 30 to the right of the place, which
  // brings the centre onto it.
  _driver.MoveTo(OnScreen(place) + offset, 10);
  _driver.Step(3);
}

void Decorator::Move(const Item& item, Vec2 place) {
  Carry(item, place);
  _driver.Up();
  _driver.Wait(0.5);
}

void Decorator::Bin(const Item& item) {
  // Carrying the item to where it already is selects it and keeps it held, without moving it
  // elsewhere.
  Carry(item, item.GetNode().Position());
  _driver.Wait(0.8);
  // No offset is added here: the finger itself goes to the bin, not the item's centre.
  _driver.MoveTo(OnScreen(BinPlace()), 10);
  _driver.Step(3);
  _driver.Up();
  _driver.Wait(0.5);
}

// The first finger stays put and the second slides sideways. They start 4 world units apart, so a
// distance of 2 ends at 6, and -2 ends at 2.
void Decorator::Pinch(float distance) {
  const Vec2 first = View().At({0.3f, 0.04f}), second = first + Vec2(4, 0);
  _driver.Down(OnScreen(first), 0);
  _driver.Down(OnScreen(second), 1);
  _driver.MoveTo(OnScreen(second + Vec2(distance, 0)), 60, 1);
  _driver.Up(1);
  _driver.Up(0);
  _driver.Wait(0.5);
}

void Decorator::TapHelper(const std::string& name) {
  _driver.Tap(name);
  _driver.Wait(0.6);
}

void Decorator::TapEmptyRoom() {
  // Relies on nothing standing 3% in from this corner of the view.
  _driver.Tap(OnScreen(View().At({0.03f, 0.03f})));
  _driver.Wait(0.7);
}

void Decorator::TapInMenu(const std::string& button) {
  _driver.Tap("MenuButton");
  _driver.Wait(1.1);
  _driver.Tap(button);
  _driver.Wait(1.2);
}

Vec2 Decorator::OnScreen(Vec2 place) { return Camera::Main()->WorldToScreen(place); }

// Tries 25 points of the item's box, from the middle outwards, and takes the first where the
// item's own picture is hit before all else. An item partly covered by another can thus still be
// gripped at its free part.
Vec2 Decorator::GripOf(const Item& item) {
  const Rect box = item.Properties().SpriteRenderer->WorldBounds();
  constexpr float SHARES[] = {0.5f, 0.65f, 0.35f, 0.8f, 0.2f};
  for (const float y : SHARES) {
    for (const float x : SHARES) {
      const Vec2 point = OnScreen(box.At({x, y}));
      if (const auto hits = RaycastAll(point); !hits.empty() && hits.front() == &item.Picture()) return point;
    }
  }
  throw std::runtime_error("No finger can reach the item");
}

// The bin keeps its distance from the left edge of the view, so its x changes with the screen's
// shape while its y is fixed.
Vec2 Decorator::BinPlace() { return Vec2(View().min.x + 1.15f, 4.25f); }

std::vector<Decorator::Item*> Decorator::Items() {
  const auto& items = BackgroundMakerManager::Instance->ItemsManager().Items();
  // The list is a copy, but the pointers lead to the manager's own items.
  return {items.begin(), items.end()};
}

BackgroundMakerThumb* Decorator::CellOf(int id) {
  for (auto* cell : Scenes::FindAll<BackgroundMakerThumb>()) {
    if (cell->GetItemModel()->ID == id) return cell;
  }
  return nullptr;
}

// The mode must be loaded, since the bar is used without a check that it was found.
bool Decorator::IsBarOpen() { return Driver::Find<BackgroundMakerBar>()->IsActive(); }

}  // namespace Testing
