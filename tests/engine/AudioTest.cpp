/*
 * Checks how sources keep time, how gain changes reach a playing sound, and how clips are found
 * and decoded. Sine tones from Tone feed the source tests, where the stage moves time on;
 * generated sound files feed the clip tests. Loudness needs the recorder opened first, since it
 * measures what AudioDevice::Record returns.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/Media.h"
#include "tests/support/Stage.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

AudioClipPtr Tone(double seconds) {
  Samples samples;
  for (int i = 0; i < seconds * samples.rate; ++i) samples.values.push_back(20000 * std::sin(i * 0.06));
  return std::make_shared<AudioClip>("tone", std::move(samples));
}

/// The peak of the next tenth of a second, once a change of gain has faded in.
int Loudness() {
  AudioDevice::Record(0.05);
  return std::ranges::max(AudioDevice::Record(0.05).values);
}

TEST(AudioSource, KeepsTimeWithoutADevice) {
  Testing::Stage stage;
  // OpenAL Soft chooses its backend by this variable, so an unknown name leaves no device to open.
  setenv("ALSOFT_DRIVERS", "none-such", true);
  EXPECT_FALSE(AudioDevice::Open());
  auto* source = stage.Make("{}")->Add<AudioSource>();
  source->SetPitch(2);
  source->PlayOneShot(Tone(1));
  // At pitch 2 the one-second tone lasts 0.5 s. With steps of about a sixtieth, 29 of them end at
  // 0.48 s and 31 at 0.52 s.
  stage.Step(29);
  EXPECT_TRUE(source->IsPlaying());
  stage.Step(2);
  EXPECT_FALSE(source->IsPlaying());

  source->SetPitch(1);
  source->SetClip(Tone(1));
  source->SetLoop(true);
  source->Play();
  stage.Wait(2.5);
  // At 2.5 s the third pass is half done. It still plays at 2.9 s and has ended by 3.1 s.
  source->SetLoop(false);
  stage.Wait(0.4);
  EXPECT_TRUE(source->IsPlaying()) << "the current pass plays out";
  stage.Wait(0.2);
  EXPECT_FALSE(source->IsPlaying());
  // One sound is the one-shot and one the looped clip, so further passes of a loop add nothing to
  // the count.
  EXPECT_EQ(stage.CountSounds("tone"), 2);
}

TEST(AudioSource, VolumeMuteAndStopReachWhatIsAlreadyHeard) {
  Testing::Stage stage;
  ASSERT_TRUE(AudioDevice::OpenRecorder());
  auto* source = stage.Make("{}")->Add<AudioSource>();
  // Each Loudness call records 0.1 s, so the five calls use 0.5 s of this 2 s tone and silence
  // cannot come from its end.
  source->PlayOneShot(Tone(2), 0.5f);
  const int loud = Loudness();
  EXPECT_GT(loud, 5000);
  source->SetVolume(0.5f);
  EXPECT_NEAR(Loudness(), loud / 2, 100);
  source->SetMuted(true);
  EXPECT_LT(Loudness(), 10);
  source->SetMuted(false);
  EXPECT_GT(Loudness(), 1000);
  source->GetNode().SetActive(false);
  EXPECT_LT(Loudness(), 10);
  AudioDevice::Close();
}

TEST(AudioClip, PackagedClipsAreFoundByFolder) {
  const Testing::TemporaryFolder folder;
  const std::string wav = Testing::MakeSound(0.5, "wav");
  Files::Write(folder / "sounds/Sound/Voices/Hello 1.wav", wav);
  Resources::SetRoot(folder.Path());

  const std::vector<AudioClipPtr> clips = AudioClip::LoadAll("Sound");
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0]->Name(), "Hello 1");
  EXPECT_FLOAT_EQ(clips[0]->Length(), 0.5f);
  EXPECT_EQ(AudioClip::Load("Sound/Voices/Hello 1"), clips[0]);
  EXPECT_EQ(AudioClip::Load("Sound/Missing"), nullptr);
  // The cuts fall just past the 12-byte RIFF header, a little further in, and two bytes before the
  // end.
  for (const size_t size : {size_t{13}, size_t{30}, wav.size() - 2}) EXPECT_FALSE(ReadWav(wav.substr(0, size)));
}

TEST(AudioClip, DecodesCompressedSoundAndNothingElse) {
  const std::string mp3 = Testing::MakeSound(0.5, "mp3");
  const Samples samples = DecodeSound(mp3).value();
  // MP3 works in whole frames and is lossy, hence the tolerance on both length and peak.
  EXPECT_NEAR(samples.Seconds(), 0.5, 0.06);
  EXPECT_NEAR(std::ranges::max(samples.values), 4096, 500);
  // The last input is an FFmpeg playlist naming another file, which must not be followed.
  for (const std::string& bytes : {std::string(), std::string("<html>Not found</html>"), mp3.substr(0, 60),
                                   std::string("ffconcat version 1.0\nfile other.mp3\n")}) {
    EXPECT_EQ(AudioClip::Decode(bytes), nullptr) << bytes;
  }
}

}  // namespace
}  // namespace Engine
