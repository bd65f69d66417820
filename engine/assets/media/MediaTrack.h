#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/media/Ffmpeg.h"

namespace Engine {

template <class T>
using FfmpegPtr = std::unique_ptr<T, FfmpegDeleter>;

/// The picture or the sound of a media file in memory, decoded frame by frame. The file comes from outside, so only
/// common formats are read, and nothing that it links to is opened.
class MediaTrack final {
 public:
  /// `bytes` must outlive the track. Throws std::runtime_error when they are no media file.
  MediaTrack(std::string_view bytes, AVMediaType type);
  MediaTrack(const MediaTrack&) = delete;

  /// False when the file has no track of the type that can be decoded. Then nothing else may be called.
  bool Exists() const { return _codec != nullptr; }

  /// None at the end of the track. Throws std::runtime_error when the file is broken or cut short.
  FfmpegPtr<AVFrame> NextFrame();

  void Rewind();

  /// When a frame begins, and how long it lasts.
  double StartSeconds(const AVFrame& frame) const;
  double DurationSeconds(const AVFrame& frame) const;

 private:
  static int Read(void* self, uint8_t* target, int capacity);
  static int64_t Seek(void* self, int64_t offset, int origin);

  void OpenFile();
  void OpenDecoder(AVMediaType type);
  void FeedDecoder();

  const Ffmpeg& _ffmpeg = Ffmpeg::Get();
  std::string_view _bytes;
  size_t _position = 0;
  FfmpegPtr<AVIOContext> _input;
  FfmpegPtr<AVFormatContext> _format;
  FfmpegPtr<AVCodecContext> _codec;
  const AVStream* _stream = nullptr;
};

}  // namespace Engine
