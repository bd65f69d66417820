/*
 * Plays a short video from a loopback server and checks its picture, sound, notices and failures.
 * The fixture puts one player on a stage; a test sets an address, lets stage time pass until the
 * player is ready or a wanted moment is reached, and then looks. The picture is judged by single
 * pixels of the player's texture, the sound by what the audio device records.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Media.h"
#include "tests/support/Stage.h"

namespace Engine {
namespace {

class VideoTest : public testing::Test {
 protected:
  void TearDown() override { AudioDevice::Close(); }

  Color Bottom() const { return _player->GetTexture()->GetPixel(69, 5); }
  static bool IsHeard() {
    // The first recording is thrown away, so sound left over from before a pause cannot decide the
    // answer.
    AudioDevice::Record(0.05);
    return std::ranges::max(AudioDevice::Record(0.05).values) > 1000;
  }

  // Members are made in this order and destroyed in reverse, so the stage exists before the player
  // is added to it and the server outlives both.
  Testing::LoopbackServer _server;
  Testing::Stage _stage;
  VideoPlayer* _player = _stage.Make("{}")->Add<VideoPlayer>();
  std::string _video = Testing::MakeVideo();
};

TEST_F(VideoTest, PlaysPausesAndLoopsWithSound) {
  ASSERT_TRUE(AudioDevice::OpenRecorder());
  std::string notices;
  _player->OnPrepared.Subscribe(_player, [&] { notices += "prepared "; });
  _player->OnStarted.Subscribe(_player, [&] { notices += "started "; });
  _player->OnLoopPointReached.Subscribe(_player, [&] { notices += "end "; });
  _player->SetLoop(true);
  _player->SetUrl(_server.Serve("/video", _video));
  _player->Prepare();
  ASSERT_TRUE(_stage.SettleUntil([&] { return _player->IsPrepared(); }));
  EXPECT_GT(Bottom().r - Bottom().b, 0.9f);
  EXPECT_GT(_player->GetTexture()->GetPixel(0, 35).g, 0.9f);
  EXPECT_FALSE(IsHeard());

  _player->Play();
  EXPECT_TRUE(IsHeard());
  _stage.Wait(0.65);
  EXPECT_GT(Bottom().b - Bottom().r, 0.9f);
  _player->Pause();
  _stage.Wait(1);
  EXPECT_EQ(_player->Frame(), 6);
  EXPECT_FALSE(IsHeard());

  _player->Play();
  _stage.Wait(0.5);
  // Play goes on from where it paused: 0.65 s plus 0.5 s is 1.15 s, which wraps round to 0.15 s of
  // a ten-frame second, thus frame 1.
  EXPECT_EQ(_player->Frame(), 1);
  EXPECT_GT(Bottom().r - Bottom().b, 0.9f);
  EXPECT_TRUE(IsHeard());
  _player->GetNode().SetActive(false);
  EXPECT_FALSE(IsHeard());
  EXPECT_EQ(notices, "prepared started started end ");
}

TEST_F(VideoTest, WithoutLoopItHoldsItsLastPictureUntilPlayedAgain) {
  _player->SetUrl(_server.Serve("/video", _video));
  _player->Play();
  ASSERT_TRUE(_stage.SettleUntil([&] { return _player->IsPlaying(); }));
  _stage.Wait(1.5);
  EXPECT_FALSE(_player->IsPlaying());
  EXPECT_EQ(_player->Frame(), 9);
  _player->Play();
  EXPECT_EQ(_player->Frame(), 0);
}

TEST_F(VideoTest, WhatCannotBePlayedIsLoggedAndLeavesItUnprepared) {
  _player->SetUrl("file:///etc/hostname");
  EXPECT_EQ(_player->Url(), "");
  int failures = 0;
  // The log is not emptied between rounds, so the count must reach 1, 2 and 3 in turn.
  for (const std::string& url :
       {_server.Url("/missing"), _server.Serve("/text", "#EXTM3U\n#EXTINF:1,\nfile:///a.mp4\n"),
        _server.Serve("/cut", _video.substr(0, _video.size() - 3000))}) {
    _player->SetUrl(url);
    _player->Play();
    ++failures;
    EXPECT_TRUE(_stage.SettleUntil([&] { return _stage.CountLogged("Cannot play the video") == failures; })) << url;
    EXPECT_FALSE(_player->IsPrepared());
  }
}

}  // namespace
}  // namespace Engine
