#pragma once

#include <string>
#include <vector>

#include "BackgroundMaker/catalogue/BackgroundMakerThumb.h"
#include "BackgroundMaker/items/BackgroundMakerItem.h"
#include "tools/drive/Driver.h"

namespace Testing {

/// A child who decorates the pizzeria, by touches. Places are world points, and entries go by their catalogue numbers.
/// Each step returns once things have come to rest; one that cannot be done throws.
class Decorator final {
 public:
  using Item = BackgroundMaker::BackgroundMakerItem;
  using Category = BackgroundMaker::CategoryType;

  // An entry of each kind.
  static constexpr int LAMP = 101, FLOOR = 301, OTHER_FLOOR = 302, TABLE = 401, TINTED_WALL = 501, PLAIN_WALL = 502,
                       CUP = 701, PICTURE = 801;

  explicit Decorator(Drive::Driver& driver) : _driver(driver) {}

  /// Loads the mode. The managers must be running.
  void Enter();
  /// Without touches: stores a painted room with `count` items from all over the catalogue, spread over its whole
  /// width. The next `Enter` finds it.
  static void StoreFurnishedRoom(int count);

  void OpenBar();
  void CloseBar();
  void ChooseCategory(Category category);
  /// Shows the entry's category, and gives the screen point of its cell.
  Engine::Vec2 ShowCell(int id);
  /// Drags an entry out of the bar, and keeps the finger down.
  void HoldFromBar(int id, Engine::Vec2 place);
  /// The same for an item, which is dropped; the bar is closed afterwards.
  Item& Place(int id, Engine::Vec2 place);

  void Select(const Item& item);
  /// Holds an item until it is selected, then carries its centre to the place, and keeps the finger down.
  void Carry(const Item& item, Engine::Vec2 place);
  void Move(const Item& item, Engine::Vec2 place);
  void Bin(const Item& item);
  /// Parts two fingers by a distance, or brings them together.
  void Pinch(float distance);
  void TapHelper(const std::string& name);
  void TapEmptyRoom();
  /// Opens the menu and taps "HomeButton", "CameraButton" or "ResetButton".
  void TapInMenu(const std::string& button);

  static Engine::Vec2 OnScreen(Engine::Vec2 place);
  /// A screen point at which a finger gets this item.
  static Engine::Vec2 GripOf(const Item& item);
  static Engine::Vec2 BinPlace();
  static std::vector<Item*> Items();
  /// None unless it is laid out.
  static BackgroundMaker::BackgroundMakerThumb* CellOf(int id);
  static bool IsBarOpen();

 private:
  Drive::Driver& _driver;
};

}  // namespace Testing
