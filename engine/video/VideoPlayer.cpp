#include "engine/video/VideoPlayer.h"

#include <future>

#include "engine/audio/Voice.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/storage/Files.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {
namespace {

constexpr size_t MAX_DOWNLOAD_BYTES = 64 << 20;

}  // namespace

/// Fetches the file, and opens it on another thread.
class VideoPlayer::Preparation final {
 public:
  explicit Preparation(const VideoClip& clip) {
    StartOpening([file = clip.file] { return Files::Read(file).value_or(""); });
  }
  explicit Preparation(const std::string& url) : _download(Http::Get(url, {.maxBodyBytes = MAX_DOWNLOAD_BYTES})) {}

  /// None until it is done. Throws std::runtime_error when it failed.
  std::unique_ptr<VideoDecoder> Continue(float seconds) {
    if (_download) {
      if (!_download->IsDone()) return nullptr;
      if (_download->Failed()) throw std::runtime_error(_download->Error());
      StartOpening([bytes = _download->Body()]() mutable { return std::move(bytes); });
      _download.reset();
    }
    _seconds += seconds;
    return _seconds >= PREPARE_SECONDS ? _opening.get() : nullptr;
  }

 private:
  void StartOpening(std::function<std::string()> read) {
    _opening =
        std::async(std::launch::async, [read = std::move(read)] { return std::make_unique<VideoDecoder>(read()); });
  }

  std::shared_ptr<HttpRequest> _download;
  std::future<std::unique_ptr<VideoDecoder>> _opening;
  float _seconds = 0;
};

/// A prepared video: its place in time, its picture and its sound.
class VideoPlayer::Playback final {
 public:
  Playback(std::unique_ptr<VideoDecoder> decoder, const std::string& name)
      : _decoder(std::move(decoder)), _texture(Texture::Create(_decoder->Picture())) {
    if (auto samples = _decoder->TakeSound()) _sound = std::make_shared<AudioClip>(name, std::move(*samples));
  }

  const TexturePtr& GetTexture() const { return _texture; }
  int Frame() const { return _decoder->Frame(); }
  bool HasEnded() const { return _decoder->HasEndedAt(_time); }

  void Advance(float seconds) {
    _time += seconds;
    if (_decoder->AdvanceTo(_time)) _texture->SetPixels(_decoder->Picture());
  }

  void Rewind() {
    _decoder->Rewind();
    _texture->SetPixels(_decoder->Picture());
    _time = 0;
    _voice.reset();
  }

  void SetSound(bool isPlaying, bool isMuted) {
    const VoiceSettings settings{.gain = isMuted ? 0.f : 1.f};
    if (_sound && isPlaying && !_voice) _voice.emplace(_sound, settings);
    if (!_voice) return;
    _voice->Configure(settings);
    _voice->SetPaused(!isPlaying);
  }

 private:
  std::unique_ptr<VideoDecoder> _decoder;
  TexturePtr _texture;
  AudioClipPtr _sound;
  std::optional<Voice> _voice;
  double _time = 0;
};

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(VideoClipPtr clip) {
  Stop();
  _clip = std::move(clip);
  _url.clear();
}

void VideoPlayer::SetUrl(const std::string& url) {
  std::string accepted = Url::IsWeb(url) ? url : "";
  if (accepted.empty()) Log::Warning("The video [{}] has no http or https address", url);
  SetClip(nullptr);
  _url = std::move(accepted);
}

void VideoPlayer::SetMuted(bool isMuted) {
  _isMuted = isMuted;
  SettleSound();
}

void VideoPlayer::Prepare() {
  if (_playback || _preparation) return;
  if (_clip) {
    _preparation = std::make_unique<Preparation>(*_clip);
  } else if (!_url.empty()) {
    _preparation = std::make_unique<Preparation>(_url);
  }
}

bool VideoPlayer::IsPrepared() const { return _playback != nullptr; }

void VideoPlayer::Play() {
  Prepare();
  if (std::exchange(_wantsToPlay, true) || !_playback) return;
  if (_playback->HasEnded()) StopOnFailure([this] { _playback->Rewind(); });
  SettleSound();
  if (IsPlaying()) OnStarted();
}

void VideoPlayer::Pause() {
  _wantsToPlay = false;
  SettleSound();
}

void VideoPlayer::Rewind() {
  if (_playback) StopOnFailure([this] { _playback->Rewind(); });
  SettleSound();
}

void VideoPlayer::Stop() {
  _wantsToPlay = false;
  _preparation.reset();
  _playback.reset();
}

int VideoPlayer::Frame() const { return _playback ? _playback->Frame() : -1; }

TexturePtr VideoPlayer::GetTexture() const { return _playback ? _playback->GetTexture() : nullptr; }

void VideoPlayer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("clip", _clip);
  fields("loop", _loops);
  fields("mute", _isMuted);
  fields("playOnEnable", _playsOnEnable);
}

void VideoPlayer::OnEnable() {
  if (_playsOnEnable) Play();
  SettleSound();
}

void VideoPlayer::OnUpdate() {
  if (_preparation) {
    StopOnFailure([this] { ContinuePreparing(); });
  } else if (IsPlaying()) {
    StopOnFailure([this] { ContinuePlaying(); });
  }
}

void VideoPlayer::ContinuePreparing() {
  std::unique_ptr<VideoDecoder> decoder = _preparation->Continue(Time::Delta());
  if (!decoder) return;
  _preparation.reset();
  _playback = std::make_unique<Playback>(std::move(decoder), Name());
  const bool wasWaitingToPlay = _wantsToPlay;
  OnPrepared();
  SettleSound();
  if (wasWaitingToPlay && IsPlaying()) OnStarted();
}

void VideoPlayer::ContinuePlaying() {
  _playback->Advance(Time::Delta());
  if (!_playback->HasEnded()) return;
  if (_loops) _playback->Rewind();
  _wantsToPlay = _loops;
  SettleSound();
  OnLoopPointReached();
}

void VideoPlayer::StopOnFailure(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::runtime_error& error) {
    Log::Warning("Cannot play the video [{}]: {}", Name(), error.what());
    Stop();
  }
}

void VideoPlayer::SettleSound() {
  if (_playback) _playback->SetSound(_wantsToPlay && IsRunning(), _isMuted);
}

}  // namespace Engine
