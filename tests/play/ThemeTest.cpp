/*
 * Checks that the look and the voice of a game follow the chosen chef. The tests set the global
 * GameData::CharacterIndex, then build the table from its template, load scenes or call the game's
 * random draws, and compare tints, picture paths, clips and log lines. The index has to be set
 * before the objects are made, since they take their theme from it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Image.h"
#include "game/state/GameData.h"
#include "game/state/GameUtils.h"
#include "tests/support/Play.h"

namespace {

using namespace Engine;

Node* MakeTable(CharacterKind kind) {
  GameData::CharacterIndex = static_cast<int>(kind);
  return Template::Load("Kitchen/Table")->Instantiate();
}

Vec4 TintOf(const Node* table) { return table->Get<Image>()->GetMaterial().hslaAdjust; }

TEST(Theme, TheTableIsTintedAndDecoratedExceptForTheRegularChef) {
  Testing::Play play;
  const Node* regular = MakeTable(CharacterKind::Regular);
  const Vec4 authored = TintOf(regular);
  ASSERT_EQ(regular->ChildCount(), 1);
  EXPECT_TRUE(regular->Child(0)->IsActiveSelf());

  const Node* kawaii = MakeTable(CharacterKind::Kawaii);
  EXPECT_EQ(TintOf(kawaii), Vec4(0.4f, 0, -0.05f, 0));
  // The decorations go in as the first child and push the authored child to index 1, where it is
  // switched off. The regular table keeps that child alone and active.
  EXPECT_EQ(kawaii->Child(0)->Name(), "DecorationsOnTable");
  EXPECT_FALSE(kawaii->Child(1)->IsActiveSelf());

  const Vec4 drawn = TintOf(MakeTable(CharacterKind::Random));
  // A new draw for each table would probably give another tint sooner or later, so five equal ones
  // show that the first draw is kept.
  for (int game = 0; game < 5; ++game) EXPECT_EQ(TintOf(MakeTable(CharacterKind::Random)), drawn);

  // MyPizzeria has no case of its own and keeps the authored tint. Its decorations are looked for
  // under Themes/10 in vain, which leaves one line in the log.
  EXPECT_EQ(TintOf(MakeTable(CharacterKind::MyPizzeria)), authored);
  EXPECT_EQ(play.CountLogged("No case found for MyPizzeria"), 1);
  EXPECT_EQ(play.CountLogged("prefab is null for path[Themes/10/"), 1);
}

// The path includes the theme's folder and so tells variants of one picture apart. The node, its
// Image and its sprite must all exist, as none of them is checked.
std::string PictureOf(const std::string& node) { return Drive::Harness::Find(node)->Get<Image>()->GetSprite()->path; }

TEST(Theme, TheClothsTheBarAndTheLaidTableAreTheChefsOwn) {
  struct Case {
    CharacterKind chef;
    std::string folder;
  };
  // The Regular chef's are the pictures that the scenes name, and so are those of a card that is no chef.
  const std::vector<Case> cases{{CharacterKind::Regular, ""},
                                {CharacterKind::Halloween, "Themes/3/"},
                                {CharacterKind::Pirate, "Themes/6/"},
                                {CharacterKind::MyPizzeria, ""}};
  Testing::Play play;
  play.BootTo("Home");
  for (const auto& [chef, folder] : cases) {
    SCOPED_TRACE(ToString(chef));
    GameData::CharacterIndex = static_cast<int>(chef);
    play.Load("PreparationPhaseOne");
    EXPECT_EQ(PictureOf("Cloth"), folder + "PhaseOne/cloth");
    play.Load("PreparationPhaseTwo");
    // The panel is switched on by hand, because no pizza is made here to bring it up and its
    // pictures are needed below.
    Drive::Harness::Find("Worktop")->Find("Toppings")->SetActive(true);
    EXPECT_EQ(PictureOf("List"), folder + "PhaseTwo/Bar/bar");
    EXPECT_EQ(PictureOf("Ledge"), folder + "PhaseTwo/Bar/ledge");
    play.Load("Snapshot");
    EXPECT_EQ(PictureOf("Table"), folder + "Snapshot/Table/table");
    EXPECT_EQ(PictureOf("Lemonade"), folder + "Snapshot/lemonade");
  }

  // The random chef's follow the theme that the decorations of the table were drawn for, in every scene.
  GameData::CharacterIndex = static_cast<int>(CharacterKind::Random);
  // Fixes the random chef's theme to Kawaii, so the folder to expect is Themes/7 and not a matter
  // of chance.
  GameData::BackgroundRandomChefIndex = static_cast<int>(CharacterKind::Kawaii);
  play.Load("PreparationPhaseOne");
  EXPECT_EQ(PictureOf("Cloth"), "Themes/7/PhaseOne/cloth");
  play.Load("Snapshot");
  EXPECT_EQ(PictureOf("Table"), "Themes/7/Snapshot/Table/table");
  EXPECT_EQ(play.CountLogged("Asset of type"), 0) << "no variant was looked for in vain";
}

TEST(Theme, DrawsStayWithinWhatExists) {
  Testing::Play play;
  play.BootTo("Home");
  std::set<int> themes;
  // If the six themes are equally likely, 200 draws miss a given one with a chance of (5/6)^200,
  // below 1e-15.
  for (int draw = 0; draw < 200; ++draw) themes.insert(Game::Utils::GetRandomCharacterIndex(true));
  EXPECT_EQ(themes, (std::set{0, 1, 2, 4, 6, 7}));

  const auto remarksOf = [&play](CharacterKind kind) {
    GameData::CharacterIndex = static_cast<int>(kind);
    // Clips of the chef tried before would otherwise end up in this chef's set.
    play.sounds.clear();
    for (int draw = 0; draw < 600; ++draw) Game::Utils::PlayCheffMakingSound();
    std::set<std::string> clips;
    for (const auto& sound : play.sounds) clips.insert(sound.clip);
    return clips;
  };
  EXPECT_EQ(remarksOf(CharacterKind::Kawaii),
            (std::set<std::string>{"Add Toppings Chef 0 1", "Add Toppings Chef 0 2", "Add Toppings Chef 0 3"}));
  // The sum is 25 different clips. Were they equally likely, a given one would be missed by 600
  // draws with a chance of (24/25)^600, about 2e-11.
  EXPECT_EQ(remarksOf(CharacterKind::Random).size(), 3u + 4 + 4 + 6 + 8);
}

}  // namespace
