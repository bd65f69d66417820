/*
 * Plays a video and downloads sounds from a server on this machine, and checks that the components
 * and callbacks react as promised. The stage runs frames until the work is done, so a test starts
 * an operation, lets the stage settle and then looks at the result.
 */
#include <gmock/gmock.h>

#include "framework/Components.h"
#include "framework/media/VideoComponent.h"
#include "framework/utils/Downloads.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Media.h"
#include "tests/support/Stage.h"

namespace OrvikCore {
namespace {

struct RemoteMediaTest : testing::Test {
  RemoteMediaTest() { RegisterFrameworkComponents(); }

  // Declared before the stage and so destroyed after it, which keeps the server there while the
  // world ends.
  Testing::LoopbackServer server;
  Testing::Stage stage;
};

TEST_F(RemoteMediaTest, AWebVideoPlaysIntoItsImageAndALocalFileDoesNot) {
  // The dot refers to the node itself, which holds the image, the player and the component that
  // links them.
  Engine::Node* node = stage.MakeOnCanvas(R"({"size": [64, 64],
    "components": {"RawImage": {}, "VideoPlayer": {}, "VideoComponent": {"videoImage": ".", "videoPlayer": "."}}})");
  auto* video = node->Get<MediaGeneric::VideoComponent>();
  int starts = 0;
  video->OnVideoStartPlayingAction.Subscribe(node, [&starts] { ++starts; });

  // A file address is refused before it reaches the player, whose address therefore stays unset.
  video->SetVideo("file:///video.mp4");
  EXPECT_EQ(node->Get<Engine::VideoPlayer>()->Url(), "");
  video->SetVideo(server.Serve("/video.mp4", Testing::MakeVideo()));
  EXPECT_TRUE(stage.SettleUntil([node] { return node->Get<Engine::VideoPlayer>()->IsPlaying(); }));
  EXPECT_TRUE(node->Get<Engine::RawImage>()->GetTexture());
  EXPECT_EQ(starts, 1);
}

TEST_F(RemoteMediaTest, AnAudioDownloadCallsExactlyOneCallback) {
  Engine::Component* host = stage.Make("{}")->Add<Engine::Component>();
  std::string calls;
  // A real sound, a page that arrives well but is no audio, and a missing address: one success and
  // two failures are expected.
  for (const std::string& url : {server.Serve("/tune", Testing::MakeSound(0.2, "mp3")), server.Serve("/page", "<html>"),
                                 server.Url("/missing")}) {
    host->StartRoutine(Utils::DownloadAudioClip(
        url,
        [&calls](Engine::AudioClipPtr clip, const std::string&) { calls += clip->Length() > 0 ? "clip " : "empty "; },
        [&calls] { calls += "failure "; }));
    // Ends one download before the next begins, so the order of the recorded calls is fixed.
    stage.Settle();
  }
  EXPECT_EQ(calls, "clip failure failure ");
}

}  // namespace
}  // namespace OrvikCore
