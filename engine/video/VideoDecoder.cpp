/*
 * Decodes a video one picture ahead of the one shown. `ShowNext` puts the waiting picture on show
 * and starts a thread that reads the following one, and `AdvanceTo` collects it when its time
 * comes. The reader has no lock, so `ahead` must be collected or dropped before anything else uses
 * it. The sound is decoded whole at the start and handed over once.
 */
#include "engine/video/VideoDecoder.h"

#include <future>
#include <stdexcept>
#include <utility>

#include "engine/assets/media/MediaTrack.h"

namespace Engine {
namespace {

constexpr int RGBA_BYTES = 4;
// After a stall the video catches up over several frames rather than in one long one.
constexpr int MAX_PICTURES_PER_ADVANCE = 8;
// The scaler's vector code writes past the end of a row, so it gets rows with room to spare.
constexpr int ROW_PADDING_BYTES = 64;
constexpr double TIME_TOLERANCE = 1e-4;

struct TimedPicture {
  Pixels pixels;
  double start = 0, end = 0;
};

/// Gives a file's pictures one by one, all in the size of the first.
class PictureReader final {
 public:
  explicit PictureReader(const std::string& bytes) : _track(bytes, AVMEDIA_TYPE_VIDEO) {}

  void Rewind() { _track.Rewind(); }

  std::optional<TimedPicture> Next() {
    const FfmpegPtr<AVFrame> frame = _track.Exists() ? _track.NextFrame() : nullptr;
    if (!frame) return std::nullopt;
    if (_width == 0) {
      _width = frame->width;
      _height = frame->height;
      // Times count from the first picture: if the file starts at 1.5 seconds, a picture at 1.54
      // starts at 0.04. `Rewind` keeps this and the size.
      _firstSeconds = _track.StartSeconds(*frame);
    }
    const double start = _track.StartSeconds(*frame) - _firstSeconds;
    return TimedPicture{Convert(*frame), start, start + _track.DurationSeconds(*frame)};
  }

 private:
  Pixels Convert(const AVFrame& frame) {
    const Ffmpeg& ffmpeg = Ffmpeg::Get();
    // The call reuses the old scaler or frees it when the format or size has changed, so ownership
    // is released to it first.
    _scaler.reset(ffmpeg.sws_getCachedContext(_scaler.release(), frame.width, frame.height,
                                              static_cast<AVPixelFormat>(frame.format), _width, _height,
                                              AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_scaler) throw std::runtime_error("Unusable picture format");
    const int rowBytes = _width * RGBA_BYTES;
    // A width of 100 makes 400 bytes, aligned to 448 and padded to 512.
    const int strides[4] = {FFALIGN(rowBytes, ROW_PADDING_BYTES) + ROW_PADDING_BYTES};
    _paddedRows.resize(static_cast<size_t>(strides[0]) * _height);
    uint8_t* const planes[4] = {_paddedRows.data()};
    ffmpeg.sws_scale(_scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);

    Pixels picture{_width, _height};
    picture.rgba.reserve(static_cast<size_t>(rowBytes) * _height);
    // Copies the rows without their padding, the bottom one first.
    for (int row = _height - 1; row >= 0; --row) {
      const uint8_t* start = planes[0] + row * strides[0];
      picture.rgba.insert(picture.rgba.end(), start, start + rowBytes);
    }
    return picture;
  }

  MediaTrack _track;
  FfmpegPtr<SwsContext> _scaler;
  std::vector<uint8_t> _paddedRows;
  int _width = 0, _height = 0;
  double _firstSeconds = 0;
};

}  // namespace

// The decoding thread holds `this`, so the state must stay at one address, which the unique_ptr
// sees to. `bytes` stands before `reader`, which is built from it.
struct VideoDecoder::State {
  explicit State(std::string file) : bytes(std::move(file)), reader(bytes) {}

  void ShowFirst() {
    next = reader.Next();
    if (!next) throw std::runtime_error("No picture in the file");
    // `ShowNext` counts up, so the first picture becomes number 0.
    frame = -1;
    ShowNext();
  }

  /// While a picture shows, another thread decodes the one after it.
  void ShowNext() {
    shown = *std::exchange(next, std::nullopt);
    ++frame;
    ahead = std::async(std::launch::async, [this] { return reader.Next(); });
  }

  std::string bytes;
  PictureReader reader;
  std::optional<Samples> sound;
  TimedPicture shown;
  std::optional<TimedPicture> next;
  int frame = 0;
  /// Last, so that it is waited for before the reader goes.
  std::future<std::optional<TimedPicture>> ahead;
};

VideoDecoder::VideoDecoder(std::string bytes) : _state(std::make_unique<State>(std::move(bytes))) {
  _state->ShowFirst();
  _state->sound = DecodeSound(_state->bytes);
}

VideoDecoder::~VideoDecoder() = default;

std::optional<Samples> VideoDecoder::TakeSound() { return std::exchange(_state->sound, std::nullopt); }

const Pixels& VideoDecoder::Picture() const { return _state->shown.pixels; }

int VideoDecoder::Frame() const { return _state->frame; }

// With pictures of 0.04 seconds, going from the first to 0.1 shows the second, then the third,
// which lasts until 0.12.
bool VideoDecoder::AdvanceTo(double seconds) {
  State& state = *_state;
  int count = 0;
  for (; count < MAX_PICTURES_PER_ADVANCE && seconds + TIME_TOLERANCE >= state.shown.end; ++count) {
    // Waits if the picture isn't ready, and rethrows what the decoding threw.
    if (state.ahead.valid()) state.next = state.ahead.get();
    // A picture that isn't due stays in `next` for a later call. Without one, the video is over.
    if (!state.next || state.next->start > seconds) break;
    state.ShowNext();
  }
  return count > 0;
}

// While a result is pending the end isn't known, so this stays false until `AdvanceTo` has
// collected the empty one.
bool VideoDecoder::HasEndedAt(double seconds) const {
  return !_state->ahead.valid() && !_state->next && seconds >= _state->shown.end;
}

void VideoDecoder::Rewind() {
  // Dropping the future waits for its thread, which would otherwise still be using the reader.
  _state->ahead = {};
  _state->reader.Rewind();
  _state->ShowFirst();
}

}  // namespace Engine
