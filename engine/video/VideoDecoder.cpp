#include "engine/video/VideoDecoder.h"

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

}  // namespace

struct VideoDecoder::State {
  explicit State(std::string file) : bytes(std::move(file)), track(bytes, AVMEDIA_TYPE_VIDEO) {}

  void ShowFirst() {
    shown = track.Exists() ? track.NextFrame() : nullptr;
    if (!shown) throw std::runtime_error("No picture in the file");
    firstSeconds = track.StartSeconds(*shown);
    frame = 0;
    next = track.NextFrame();
    Convert();
  }

  double Start(const AVFrame& of) const { return track.StartSeconds(of) - firstSeconds; }

  void Convert() {
    if (picture.rgba.empty()) picture = {shown->width, shown->height};
    const Ffmpeg& ffmpeg = Ffmpeg::Get();
    scaler.reset(ffmpeg.sws_getCachedContext(scaler.release(), shown->width, shown->height,
                                             static_cast<AVPixelFormat>(shown->format), picture.width, picture.height,
                                             AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) throw std::runtime_error("Unusable picture format");
    const int rowBytes = picture.width * RGBA_BYTES;
    const int strides[4] = {FFALIGN(rowBytes, ROW_PADDING_BYTES) + ROW_PADDING_BYTES};
    paddedRows.resize(static_cast<size_t>(strides[0]) * picture.height);
    uint8_t* const planes[4] = {paddedRows.data()};
    ffmpeg.sws_scale(scaler.get(), shown->data, shown->linesize, 0, shown->height, planes, strides);

    picture.rgba.clear();
    for (int row = picture.height - 1; row >= 0; --row) {
      const uint8_t* start = planes[0] + row * strides[0];
      picture.rgba.insert(picture.rgba.end(), start, start + rowBytes);
    }
  }

  std::string bytes;
  MediaTrack track;
  std::optional<Samples> sound;
  FfmpegPtr<AVFrame> shown;
  FfmpegPtr<AVFrame> next;
  FfmpegPtr<SwsContext> scaler;
  std::vector<uint8_t> paddedRows;
  Pixels picture;
  double firstSeconds = 0;
  int frame = 0;
};

VideoDecoder::VideoDecoder(std::string bytes) : _state(std::make_unique<State>(std::move(bytes))) {
  _state->ShowFirst();
  _state->sound = DecodeSound(_state->bytes);
}

VideoDecoder::~VideoDecoder() = default;

std::optional<Samples> VideoDecoder::TakeSound() { return std::exchange(_state->sound, std::nullopt); }

const Pixels& VideoDecoder::Picture() const { return _state->picture; }

int VideoDecoder::Frame() const { return _state->frame; }

bool VideoDecoder::AdvanceTo(double seconds) {
  State& state = *_state;
  int count = 0;
  for (; count < MAX_PICTURES_PER_ADVANCE && state.next && state.Start(*state.next) <= seconds; ++count) {
    state.shown = std::exchange(state.next, state.track.NextFrame());
  }
  state.frame += count;
  if (count > 0) state.Convert();
  return count > 0;
}

bool VideoDecoder::HasEndedAt(double seconds) const {
  return !_state->next && seconds >= _state->Start(*_state->shown) + _state->track.DurationSeconds(*_state->shown);
}

void VideoDecoder::Rewind() {
  _state->track.Rewind();
  _state->ShowFirst();
}

}  // namespace Engine
