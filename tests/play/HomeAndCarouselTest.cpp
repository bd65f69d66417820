/*
 * Plays the home screen and the carousel of cards behind it by taps and drags, and checks which
 * card is centred, which sounds were played and what is remembered. Each test begins at Home. From
 * there it enters the carousel either through the Play button, which follows the stored rotation,
 * or through OpenOn, which asks for a certain card. Sounds are counted over the whole test, so an
 * expected count includes everything heard since the game started.
 */
#include <gmock/gmock.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/storage/Settings.h"
#include "framework/files/FileManager.h"
#include "game/select/SelectCharacterManager.h"
#include "game/select/SelectDeliveryBoy.h"
#include "game/select/SelectMyPizzeriaButton.h"
#include "game/state/GameConstants.h"
#include "game/state/GameData.h"
#include "shell/scenes/GlobalEvents.h"
#include "shell/sound/SoundManager.h"
#include "tests/support/Play.h"

namespace {

using namespace Engine;
using OrvikCore::SoundManager;

// Holds the index of the card that the next ordinary visit opens on.
constexpr const char* ROTATION_KEY = "SelectSceneButtonIndexToFocusOn";

// The destructor runs after each test's body while the game still exists, so a logged game error
// fails any of these tests.
class HomeAndCarousel : public testing::Test {
 protected:
  HomeAndCarousel() { play.BootTo("Home"); }
  ~HomeAndCarousel() override { EXPECT_THAT(play.GameErrors(), testing::IsEmpty()); }

  /// As the play-next button does.
  void OpenOn(CharacterKind kind) {
    // The request has to be there before the scene loads. It is used up by the visit and leaves no
    // value behind.
    GameData::NextCharacterToFocusOn = kind;
    play.Load("Select");
    play.Wait(0.6);
  }

  Node* Card(CharacterKind kind) { return play.Find("Cards/" + ToString(kind)); }
  Node* CurrentCard() { return &SelectCharacterManager::Instance->MyScrollFocusController().current->GetNode(); }
  // Positions are in screen pixels: at a width of 1280, a card between 639 and 641 is central.
  bool IsInTheCentre(const Node* card) { return std::abs(card->Position().x - Screen::Width() / 2.f) < 1; }
  // Taps the sibling before the current card, so the current one must not be the first.
  void TapNeighbour() { play.Tap(CurrentCard()->Parent()->Child(CurrentCard()->SiblingIndex() - 1)); }

  Testing::Play play;
};

TEST_F(HomeAndCarousel, ABalloonPopsUnderALiftedFinger) {
  // The taps walk across x from 300 to 999 in steps of 37 and wrap: tap 18 is at 966 and tap 19 at
  // 303. The limit of 300 ends the search if no balloon is ever hit.
  for (int tap = 0; tap < 300 && !play.CountLogged("OnParticleCollision"); ++tap)
    play.Tap(Vec2(300 + tap * 37 % 700, 480));
  EXPECT_GT(play.CountSounds("Balloon Pop"), 0);
  EXPECT_GT(play.Find("Confetti")->Get<ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(HomeAndCarousel, EachVisitOpensOneCardFurtherAndWrapsRound) {
  Settings::SetInt(ROTATION_KEY, 9);
  // After index 10 comes 0, so the rotation covers eleven cards.
  for (const int index : {9, 10, 0, 1}) {
    play.Tap("Play");
    play.Wait(2);
    EXPECT_EQ(CurrentCard()->SiblingIndex(), index);
    EXPECT_TRUE(IsInTheCentre(CurrentCard()));
    play.Tap("HomeButton");
    play.Wait(1);
  }
  EXPECT_EQ(play.CountSounds("Pizza Home Screen Loop"), 1) << "the tune goes on through the carousel";
}

TEST_F(HomeAndCarousel, ARequestedCardIsCentredAndCurrentAndLeavesTheRotationAlone) {
  for (int kind = 0; kind <= static_cast<int>(CharacterKind::MyPizzeria); ++kind) {
    OpenOn(static_cast<CharacterKind>(kind));
    EXPECT_EQ(CurrentCard(), Card(static_cast<CharacterKind>(kind)));
    EXPECT_TRUE(IsInTheCentre(CurrentCard())) << kind;
  }
  EXPECT_FALSE(GameData::NextCharacterToFocusOn);
  // Getting the default of -1 back shows that requested visits never wrote the key.
  EXPECT_EQ(Settings::GetInt(ROTATION_KEY, -1), -1);
}

TEST_F(HomeAndCarousel, ATapBringsACardToTheCentreAndASecondChoosesIt) {
  play.Tap("Play");
  play.Wait(0.4);
  play.Tap(Card(CharacterKind::Regular));
  EXPECT_EQ(play.CountSounds("Ingr Bubble"), 0) << "the screen was still sliding";

  play.Wait(2);
  play.Tap(Card(CharacterKind::Sweet));
  play.Wait(0.6);
  EXPECT_TRUE(IsInTheCentre(Card(CharacterKind::Sweet)));
  EXPECT_EQ(play.CountSounds("Swipe Right"), 1);

  // A drag of 450 pixels to the left moves on from Sweet to Pirate, and the wait lets the card
  // settle before it is tapped.
  play.Drag({900, 300}, {450, 300}, 40);
  play.Wait(2);
  EXPECT_EQ(CurrentCard(), Card(CharacterKind::Pirate));
  play.Tap(CurrentCard());
  ASSERT_TRUE(play.WaitForScene("PreparationPhaseOne"));
  EXPECT_EQ(GameData::Character(), CharacterKind::Pirate);
  EXPECT_TRUE(play.WaitUntil([&] { return play.CountSounds("Ingr Bubble Chef 6") == 1; }, 2));
}

TEST_F(HomeAndCarousel, OneAmbienceRunsHoweverTheKitchenIsEnteredAndHomeEndsIt) {
  for (int visit = 0; visit < 3; ++visit) {
    OpenOn(CharacterKind::Random);
    play.Tap(CurrentCard());
    ASSERT_TRUE(play.WaitForScene("PreparationPhaseOne"));
    play.Wait(0.6);
  }
  EXPECT_EQ(GameData::Character(), CharacterKind::Random);
  // Three entries into the kitchen gave one start of the sound, so a running ambience is left
  // alone.
  EXPECT_EQ(play.CountSounds("Restaurant FX"), 1);
  EXPECT_FALSE(SoundManager::instance->IsPlaying(SoundManager::HOME_MUSIC_CHANNEL));
  // The sound is due to start a second time within 90 seconds.
  EXPECT_TRUE(play.WaitUntil([&] { return play.CountSounds("Restaurant FX") == 2; }, 90));

  play.Load("Home");
  EXPECT_FALSE(SoundManager::instance->IsPlaying(SoundManager::AMBIENCE_CHANNEL));
  EXPECT_TRUE(SoundManager::instance->IsPlaying(SoundManager::HOME_MUSIC_CHANNEL));
}

TEST_F(HomeAndCarousel, TheFilmTakesThePlaceOfTheOwnRoomOnlyWhileItsCardIsInTheCentre) {
  // The picture must be stored before the carousel opens, or the own room would have no sprite to
  // show.
  OrvikCore::FileManager::Instance->SaveTexture(GameConstants::MY_PIZZERIA_SCREENSHOT_NAME,
                                                Texture::Create(1280, 720, {0, 0, 1, 1}));
  OpenOn(CharacterKind::Crazy);
  auto* film = Card(CharacterKind::MyPizzeria)->Get<VideoPlayer>();
  auto* ownRoom = play.Find("OwnRoom")->Get<Image>();
  ASSERT_TRUE(ownRoom->GetSprite());

  // The card leaves the centre again before the film is prepared.
  SimpleUI::ScrollExtensions::EasedScrollRectMover::OnEndAnimationAction({0.4f, 0});
  // No frame passes between these two calls, so the card has left the centre before the film could
  // start.
  SimpleUI::ScrollExtensions::EasedScrollRectMover::OnEndAnimationAction({0.5f, 0});
  play.Wait(1);
  EXPECT_FALSE(film->IsPlaying());
  EXPECT_TRUE(ownRoom->IsEnabled());

  // The own room's card is the sibling just before Crazy. One tap therefore centres it, and the
  // next one moves past it.
  TapNeighbour();
  play.Wait(1);
  EXPECT_TRUE(film->IsPlaying());
  EXPECT_FALSE(ownRoom->IsEnabled());
  EXPECT_FALSE(play.Find("Still"));

  TapNeighbour();
  play.Wait(1);
  EXPECT_FALSE(film->IsPlaying());
}

TEST_F(HomeAndCarousel, TheDeliveryBoyOpensHisBoxOnArrivalAndThenWithTheOtherToppings) {
  OpenOn(CharacterKind::Random);
  const Skeleton& boy = *play.Find<SelectDeliveryBoy>()->renderer;
  const auto isOpening = [&boy] { return boy.Current(0)->animationName == "Open_Box"; };
  const auto ninthTopping = [&boy] { return boy.GetSkin().attachments.at("topping9:out")->name; };
  ASSERT_TRUE(isOpening());
  // Asking again while the box is opening must not move on to the next toppings.
  play.Find<SelectDeliveryBoy>()->PlayOpenBoxAnimation();
  EXPECT_EQ(ninthTopping(), "topping_9_1");

  // The end of the first opening has to be awaited, or the next wait would succeed at once on the
  // same animation.
  ASSERT_TRUE(play.WaitUntil(std::not_fn(isOpening), 4));
  ASSERT_TRUE(play.WaitUntil(isOpening, 3));
  EXPECT_EQ(ninthTopping(), "topping_9_2");
}

TEST_F(HomeAndCarousel, TheCarouselHidesUnderAFrameworkScene) {
  OpenOn(CharacterKind::Regular);
  OrvikCore::GlobalEvents::OnCoreSceneOpen("Library");
  play.Tap(Vec2(640, 360));
  EXPECT_EQ(play.CountSounds("Ingr Bubble"), 0);
  OrvikCore::GlobalEvents::OnCoreSceneClose("Library");
  EXPECT_TRUE(play.Find<SoftMask>()->IsEnabled());
  // The same tap as before now makes its sound, which shows that the earlier silence came from the
  // open scene and not from a missed card.
  play.Tap(Vec2(640, 360));
  EXPECT_EQ(play.CountSounds("Ingr Bubble"), 1);
}

}  // namespace
