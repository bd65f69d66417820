#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "game/toppings/ThumbnailItem.h"
#include "tests/support/Cook.h"
#include "tests/support/Play.h"

namespace {

using namespace Engine;
using Testing::Cook;
namespace fs = std::filesystem;

/// Phase two on a copy of the resources that a test can damage.
class MissingContent : public testing::Test, public Testing::Play {
 protected:
  MissingContent() {
    const fs::path root = fs::canonical(Resources::Root());
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string twin = _copy / entry.path().lexically_relative(root).string();
      if (entry.is_directory()) {
        fs::create_directory(twin);
      } else {
        fs::create_symlink(entry.path(), twin);
      }
    }
    Resources::SetRoot(_copy.Path());
    BootTo("Home");
  }

  void TearDown() override { EXPECT_EQ(CountLogged("Exception"), 0); }

  void Remove(const std::string& path) { ASSERT_GT(fs::remove_all(_copy / path), 0u) << path; }

  void Edit(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = *Resources::ReadFile(path);
    for (size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
    Remove(path);  // It is a link to the real file.
    Files::Write(_copy / path, text);
  }

  Cook cook{*this};

 private:
  Testing::TemporaryFolder _copy;
};

TEST_F(MissingContent, IsLeftOutAndThePizzaIsMadeAllTheSame) {
  Remove("templates/PhaseTwo/IngredientsSilhouettes/onion-silhouette.json");
  Remove("templates/PhaseTwo/IngredientsInPot/garlic-inPot.json");
  Remove("templates/PhaseTwo/Cutting/garlic-sliced.json");
  Remove("templates/Themes/1/CheeseBuildups/CheeseBuildup_Circle.json");
  Edit("scenes/PreparationPhaseTwo.json", R"("cheese_thumb": "CheeseThumb")", R"("cheese_thumb": null)");
  Edit("scenes/PreparationPhaseTwo.json", R"("thumbnailsCount": 10)", R"("thumbnailsCount": 11)");
  cook.EnterKitchen(CharacterKind::Regular);
  cook.MakePizza(ShapeType::Circle);

  EXPECT_EQ(CountLogged("prefab is null"), 3);
  EXPECT_EQ(CountLogged("Failed: sliceItems.TryGetValue(nextType[Garlic], out nextSliceItem)"), 1);
  EXPECT_EQ(CountLogged("thumb_10"), 2);
}

TEST_F(MissingContent, AnEmptyPanelStillLeadsToTheOven) {
  Remove("pictures/Themes/1/Thumbs/Main");
  cook.EnterKitchen(CharacterKind::Regular);
  cook.SkipTo(Cook::Step::MainToppings);
  EXPECT_FALSE(Find<ThumbnailItem>());
  cook.TapNext();
  EXPECT_TRUE(WaitForScene("Snapshot"));
}

TEST_F(MissingContent, WithoutADoughTheWayHomeStaysOpen) {
  Remove("templates/DoughShapes/Dough_Circle.json");
  cook.EnterKitchen(CharacterKind::Halloween);
  cook.TapNext();
  Wait(3);
  EXPECT_TRUE(Find("Roller"));
  Tap("HomeButton");
  EXPECT_TRUE(WaitForScene("Home", 2));
}

}  // namespace
