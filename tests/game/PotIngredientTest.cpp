/*
 * Drags ingredients onto their silhouettes and checks what the pot then shows, counts and sounds.
 * Serve builds the nodes of one ingredient and links them through Init, Add drags its thumb home
 * and waits for it to vanish, and Miss drops it elsewhere. The tests then read the looks in the
 * pot, the running count of additions and the size of the catch area.
 */
#include <gtest/gtest.h>

#include "engine/physics/Colliders.h"
#include "engine/scene/Registry.h"
#include "game/Components.h"
#include "game/ingredients/TopViews.h"
#include "game/phase_two/PreparationPhaseTwoController.h"
#include "shell/sound/SoundManager.h"
#include "tests/support/Stage.h"

using namespace Engine;
using enum IngredientType;

namespace {

/// A pot with no stove and no steps, filled from the packaged templates.
class PotIngredientTest : public testing::Test, public Testing::Stage, public Object {
 protected:
  // Refs turn false when their node is destroyed, which is how Add sees that a thumb has gone in.
  // Raw pointers would dangle there.
  struct Served {
    Ref<Node> thumb, silhouette, look;
  };

  static constexpr Vec2 HOME{500, -200};

  PotIngredientTest() : Stage(2048, 1536) {
    Game::RegisterComponents();
    Registry::Add<OrvikCore::SoundManager>();
    Make(R"({"components": {"SoundManager": {}}})");
    _table = MakeOnCanvas("{}");
    _pot = Node::Create("Pot", _table);
    ::Ingredient::OnAddIngredient.Subscribe(this, [this] { ++_added; });
  }

  Served Serve(IngredientType type, bool hasLook = true) {
    const auto make = [stem = ResourceStem(type)](const char* folder, const char* ending, Node* parent) {
      return Template::Load(fmt::format("PhaseTwo/{}/{}-{}", folder, stem, ending))->Instantiate(parent);
    };
    Served served{make("IngredientsThumbs", "thumb", _table), make("IngredientsSilhouettes", "silhouette", _table)};
    // Salt gets no look even when one is asked for, so callers must not read its opacity.
    if (hasLook && type != Salt) served.look = make("IngredientsInPot", "inPot", _pot);
    served.thumb->Get<Ingredient>()->Init(served.silhouette, served.look);
    served.thumb->SetLocalPosition(HOME);
    Step(2);
    return served;
  }

  Served Add(IngredientType type, bool hasLook = true) {
    const Served served = Serve(type, hasLook);
    Drag(served.thumb->Position(), served.silhouette->Position());
    EXPECT_TRUE(WaitUntil([&] { return !served.thumb; }, 4)) << ToString(type);
    return served;
  }

  // The silhouette must be out of reach beforehand, by place or by tag, because the catch area
  // grows with the misses and could come to cover the drop.
  void Miss(const Served& served) {
    const Vec2 middle = served.thumb->WorldRect().Center();
    Drag(middle + Vec2(60, 40), middle + Vec2(300, -200), 4);
    Wait(0.4);
  }

  /// The catch area's multiplier, as a tap shows it.
  float CatchScale(const Served& served) {
    Tap(served.thumb->WorldRect().Center());
    // A width of 420 counts as 1, so 3360 reads as 8.
    return served.silhouette->Get<SizedCollider2D>()->Size().x / 420;
  }

  // A hidden look counts as 0, the same as one that is fully transparent.
  static float Opacity(const Node* look) { return look->IsActive() ? look->Get<Image>()->GetColor().a : 0; }

  Node* _table;
  Node* _pot;
  int& _added = PreparationPhaseTwoController::IngredientsAddCount;
};

TEST_F(PotIngredientTest, EveryKindGoesInOnceAndShowsInThePot) {
  // Relies on the kinds running from 0 to Honey without a gap.
  for (int i = 0; i <= static_cast<int>(Honey); ++i) {
    const auto type = static_cast<IngredientType>(i);
    SCOPED_TRACE(ToString(type));
    const Served served = Add(type);
    EXPECT_EQ(_added, i + 1);
    // Soda and Milk are looked for in the pot's first child and not in their own look, which for
    // Soda ends up at 0.
    if (type != Salt) EXPECT_GT(Opacity(type == Soda || type == Milk ? _pot->Child(0) : served.look.Get()), 0.2f);
  }
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(PotIngredientTest, AKindWithoutItsLookStillGoesInOnce) {
  for (IngredientType type : {Tomato, Water, Soda, Milk, Butter, Chocolate, Sugar}) Add(type, false);
  // The pause gives a second, late notice the time to spoil the count.
  Wait(2);
  EXPECT_EQ(_added, 7);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(PotIngredientTest, ThingsSinkIntoSodaAndSugarIntoButterInEitherOrder) {
  const Served early = Add(Tomato);
  EXPECT_EQ(Opacity(early.look), 1);
  const Served splash = Add(Soda);
  const Served late = Add(Onion);
  // The tomato was opaque until the soda came; the onion, added after it, ends up at the same
  // half.
  EXPECT_EQ(Opacity(early.look), 0.5f);
  EXPECT_EQ(Opacity(late.look), 0.5f);
  EXPECT_EQ(Opacity(splash.look), 0);

  const Served earlySugar = Add(Sugar);
  EXPECT_EQ(Opacity(earlySugar.look), 1);
  Add(Butter);
  EXPECT_EQ(Opacity(earlySugar.look), 0.5f);
  EXPECT_EQ(Opacity(Add(Sugar).look), 0.5f);
}

TEST_F(PotIngredientTest, VoiceLinesSkipTheSaltExceptForMilkAndStopAtThree) {
  int fryings = 0;
  PotIngredient::OnStartFrying.Subscribe(this, [&] {
    ++fryings;
    PotIngredient::PlayFryLoop();
  });
  for (IngredientType type : {Chili, Salt, Garlic, Milk, Onion, Tomato}) Add(type);

  std::string numbers;
  for (const auto& sound : sounds) {
    if (sound.clip.starts_with("Add To Pot")) numbers += sound.clip.back();
  }
  // Chili says 0 and Salt nothing. Garlic, third in, leaves out the salt and says 1, while Milk,
  // fourth in, counts it and says 3. Onion gives 4 - 1 = 3, and Tomato would give 4 but is held at
  // 3.
  EXPECT_EQ(numbers, "01333");
  EXPECT_EQ(fryings, 1);
}

TEST_F(PotIngredientTest, MissesSendItHomeAndWidenTheCatchAreaUntilAHit) {
  const Served tomato = Serve(Tomato);
  EXPECT_EQ(CatchScale(tomato), 1);
  EXPECT_EQ(CatchScale(tomato), 1) << "a tap is no miss";

  // Even at 8 times its size the area reaches 1680 to each side, so from here it does not meet the
  // drops.
  tomato.silhouette->SetLocalPosition({-3000, 0});
  for (int i = 0; i < 3; ++i) Miss(tomato);
  EXPECT_LT(Distance(tomato.thumb->WorldRect().Center(), _table->ToWorld(HOME)), 0.1f);
  EXPECT_FALSE(tomato.silhouette->IsActive());
  // Three misses double the scale three times: 2, 4, 8.
  EXPECT_EQ(CatchScale(tomato), 8);

  tomato.thumb->Destroy();
  Step();
  EXPECT_FALSE(tomato.silhouette);
  Add(Onion);
  // The garlic has not been missed, yet it starts at 2: the scale carries over between
  // ingredients, and the onion's hit brought it down from 8, though not to 1.
  EXPECT_EQ(CatchScale(Serve(Garlic)), 2);
}

TEST_F(PotIngredientTest, TheCatchAreaStopsGrowing) {
  const Served tomato = Serve(Tomato);
  // Distance would not do here, as the area outgrows the whole screen.
  tomato.silhouette->SetTag("Unreachable");
  for (int i = 0; i < 34; ++i) Miss(tomato);
  // Ten misses reach 1024, and the other 24 must change nothing. Unchecked, 34 doublings would
  // overflow 32 bits.
  EXPECT_EQ(CatchScale(tomato), 1024);
}

TEST_F(PotIngredientTest, OthersIgnoreTheFingerWhileOneGoesIn) {
  const Served waiting = Serve(Onion);
  const Served going = Serve(Tomato);
  const Vec2 home = waiting.thumb->Position();
  // Both thumbs lie at the same place, and the tomato, served last, is the one taken. The second
  // drag starts there while it is still going in, and must not pick up the onion.
  Drag(home, going.silhouette->Position());
  Drag(home, waiting.silhouette->Position());
  Wait(3);
  EXPECT_EQ(_added, 1);
  EXPECT_EQ(waiting.thumb->Position(), home);
  EXPECT_EQ(CountSounds("Fit Ingr to Shade"), 0);
}

}  // namespace
