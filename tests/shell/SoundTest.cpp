/*
 * Plays effects, events and background music through the real manager templates and reads back
 * what reached the audio layer. The stage records each sound started, with its gain and whether it
 * loops, so the tests check that record together with the state of the channels. Music follows
 * scene loads, which one test announces by hand.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "shell/Components.h"
#include "shell/settings/ApplicationHelpers.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/sound/SoundManager.h"
#include "tests/support/Stage.h"

namespace OrvikCore {
namespace {

constexpr const char* CLICK = SoundManager::BUTTON_CLICK;
constexpr const char* MEOW = "02_Meow";
constexpr const char* LEAP = "04_Leap";

class Sound : public testing::Test, public Testing::Stage {
 protected:
  Sound() {
    RegisterShellComponents();
    manager = Engine::Template::Load("OrvikCore/Managers/SoundManager")->Instantiate<SoundManager>();
    music = Engine::Template::Load("OrvikCore/Managers/BackgroundMusic")->Instantiate<BackgroundMusic>();
    Step();
  }

  bool IsMuted(int channel) const { return manager->AudioSources().at(channel)->IsMuted(); }

  SoundManager* manager;
  BackgroundMusic* music;
};

TEST_F(Sound, AOneShotIsSquaredAndEndsItsChannelsLoop) {
  const float length = manager->GetSoundLength(MEOW);
  manager->Play(MEOW, 0.5f, 1, 1, true);
  // Two and a half lengths are past the clip's own end, so the channel can still be playing only
  // if the clip loops.
  Wait(2.5 * length);
  EXPECT_TRUE(manager->IsPlaying(1));

  manager->Play(CLICK, 0.5f, 1, 1);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_FLOAT_EQ(sounds[0].gain, 0.5f);
  // The same volume of 0.5 reaches the looping clip unchanged, but the one-shot gets 0.5 * 0.5 =
  // 0.25.
  EXPECT_FLOAT_EQ(sounds[1].gain, 0.25f);
  // The one-shot lets the loop finish without starting it again, so after one more clip length
  // plus the click the channel must be silent.
  Wait(length + manager->GetSoundLength(CLICK));
  EXPECT_FALSE(manager->IsPlaying(1));
}

TEST_F(Sound, UnknownNamesAreLoggedAndPlayNothing) {
  manager->Play("Nothing");
  // A channel that was never used is logged and skipped, not created.
  manager->Stop(7);
  EXPECT_TRUE(manager->PlayEvent("Never").empty());
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{"The clipName [Nothing] was not found!", "The channel [7] does not exist!",
                                      "The eventName [Never] was not found!"}));
  EXPECT_FALSE(manager->IsPlaying(7));
  EXPECT_TRUE(sounds.empty());
}

TEST_F(Sound, MuteSparesExcludedAndLaterChannels) {
  manager->Play(CLICK, 1, 1, SoundManager::FRAMEWORK_CHANNEL);
  Utils::SetGameSoundMute(true, {SoundManager::FRAMEWORK_CHANNEL});
  // Channel 2 is first used after the mute, which reaches just what exists at that moment. The
  // music has a source of its own and is muted too.
  manager->Play(CLICK, 1, 1, 2);
  EXPECT_TRUE(IsMuted(0));
  EXPECT_TRUE(music->GetNode().Get<Engine::AudioSource>()->IsMuted());
  EXPECT_FALSE(IsMuted(SoundManager::FRAMEWORK_CHANNEL));
  EXPECT_FALSE(IsMuted(2));

  Utils::SetGameSoundMute(false);
  EXPECT_FALSE(IsMuted(0));
}

TEST_F(Sound, EventStepsNeverRepeatAtOnce) {
  const AudioStepConfigCollection two{{{CLICK}, {MEOW}}}, three{{{CLICK}, {MEOW}, {LEAP}}};
  // Each of the event's two parts picks one clip at random from its own steps and remembers its
  // own last choice.
  manager->AddAudioEvents({{"Play", {{two, three}}}});

  std::vector<AudioConfig> before = manager->PlayEvent("Play", 0, 0, 0, true);
  // The picks vary, so one comparison could pass by luck; twenty rounds, each compared with the
  // one before, make a repeat very likely to show. With two steps the choice must simply
  // alternate.
  for (int i = 0; i < 20; ++i) {
    const std::vector<AudioConfig> played = manager->PlayEvent("Play", 0, 0, 0, true);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_NE(played[0].audioClipId, before[0].audioClipId);
    EXPECT_NE(played[1].audioClipId, before[1].audioClipId);
    before = played;
  }
  // Valid positions for this event are 0 and 1; the values just outside either end give an empty
  // result.
  EXPECT_FALSE(manager->PlayConfingEvent("Play", 2));
  EXPECT_FALSE(manager->PlayConfingEvent("Play", -1));
}

TEST_F(Sound, MusicRestartsOnlyForAnotherClip) {
  const auto meow = manager->FindClip(MEOW);
  music->AddAudio({{"A", {meow}}, {"B", {meow, 0.1f}}, {"C", {manager->FindClip(LEAP), 0.5f}}});
  // B has A's clip at another volume and must not restart it, and the unlisted scene starts
  // nothing. So four loads make two sounds, and the second is C's clip at 0.5.
  for (const char* name : {"A", "B", "Unlisted", "C"}) {
    Engine::Scene scene(name, 0);
    Engine::Scenes::OnLoaded(scene, Engine::LoadMode::Single);
  }
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_TRUE(sounds[1].loop);
  EXPECT_FLOAT_EQ(sounds[1].gain, 0.5f);
}

}  // namespace
}  // namespace OrvikCore
