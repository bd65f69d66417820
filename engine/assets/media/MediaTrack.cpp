/*
 * Decodes one stream of a media file held in memory. The constructor opens the container through
 * the Read and Seek callbacks, then a decoder for the first stream of the wanted type. NextFrame
 * takes frames from the decoder and calls FeedDecoder whenever it needs more packets. The
 * callbacks hold a pointer to the track and share _position, so a track must stay where it was
 * built.
 */
#include "engine/assets/media/MediaTrack.h"

#include <stdexcept>

namespace Engine {
namespace {

constexpr int INPUT_BUFFER_BYTES = 32 << 10;
constexpr int64_t MAX_FRAME_PIXELS = 4096 * 2304;
constexpr const char* FORMATS = "mp4,webm,mp3,ogg,wav";
constexpr const char* CODECS = "h264,hevc,mpeg4,vp8,vp9,aac,mp3float,vorbis,opus,pcm_u8,pcm_s16le,pcm_s24le,pcm_f32le";

void Require(bool succeeded, const char* problem) {
  if (!succeeded) throw std::runtime_error(problem);
}

}  // namespace

MediaTrack::MediaTrack(std::string_view bytes, AVMediaType type) : _bytes(bytes) {
  OpenFile();
  OpenDecoder(type);
}

// _input must outlive _format, which reads through it. Members are destroyed in reverse order, so
// _format goes first.
void MediaTrack::OpenFile() {
  auto* buffer = static_cast<uint8_t*>(_ffmpeg.av_malloc(INPUT_BUFFER_BYTES));
  _input.reset(_ffmpeg.avio_alloc_context(buffer, INPUT_BUFFER_BYTES, 0, this, Read, nullptr, Seek));
  AVFormatContext* format = _ffmpeg.avformat_alloc_context();
  format->pb = _input.get();
  // No protocol has this name, so FFmpeg opens nothing by address; the file itself comes through
  // pb.
  _ffmpeg.av_opt_set(format, "protocol_whitelist", "none", 0);
  _ffmpeg.av_opt_set(format, "format_whitelist", FORMATS, 0);
  // A failure frees the context.
  Require(_ffmpeg.avformat_open_input(&format, "", nullptr, nullptr) == 0, "Unknown or broken format");
  // Owned only from here, as owning it earlier would free it twice on failure.
  _format.reset(format);
}

void MediaTrack::OpenDecoder(AVMediaType type) {
  for (unsigned index = 0; index < _format->nb_streams && !_stream; ++index) {
    if (_format->streams[index]->codecpar->codec_type == type) _stream = _format->streams[index];
  }
  const AVCodec* decoder = _stream ? _ffmpeg.avcodec_find_decoder(_stream->codecpar->codec_id) : nullptr;
  if (!decoder) return;
  _codec.reset(_ffmpeg.avcodec_alloc_context3(decoder));
  _codec->max_pixels = MAX_FRAME_PIXELS;
  _codec->pkt_timebase = _stream->time_base;
  // Set before avcodec_open2, which checks the codec against the list.
  _ffmpeg.av_opt_set(_codec.get(), "codec_whitelist", CODECS, 0);
  if (_ffmpeg.avcodec_parameters_to_context(_codec.get(), _stream->codecpar) < 0 ||
      _ffmpeg.avcodec_open2(_codec.get(), decoder, nullptr) < 0) {
    _codec.reset();
  }
}

FfmpegPtr<AVFrame> MediaTrack::NextFrame() {
  FfmpegPtr<AVFrame> frame(_ffmpeg.av_frame_alloc());
  int result = 0;
  while ((result = _ffmpeg.avcodec_receive_frame(_codec.get(), frame.get())) == AVERROR(EAGAIN)) FeedDecoder();
  if (result == AVERROR_EOF) return nullptr;
  Require(result == 0, "Broken data");
  return frame;
}

void MediaTrack::FeedDecoder() {
  const FfmpegPtr<AVPacket> packet(_ffmpeg.av_packet_alloc());
  int result = 0;
  // Packets of other streams are skipped, and each must be released before the packet is filled
  // again.
  while ((result = _ffmpeg.av_read_frame(_format.get(), packet.get())) == 0 && packet->stream_index != _stream->index) {
    _ffmpeg.av_packet_unref(packet.get());
  }
  Require(result == 0 || result == AVERROR_EOF, "The file is broken or cut short");
  // After the last packet, none makes the decoder give up the frames that it holds back.
  Require(_ffmpeg.avcodec_send_packet(_codec.get(), result == 0 ? packet.get() : nullptr) == 0, "Broken data");
}

void MediaTrack::Rewind() {
  Require(_ffmpeg.av_seek_frame(_format.get(), _stream->index, 0, AVSEEK_FLAG_BACKWARD) >= 0, "Cannot rewind");
  // Drops frames from the old position and ends the draining state, in which the decoder would go
  // on reporting the end.
  _ffmpeg.avcodec_flush_buffers(_codec.get());
}

// A timestamp of 45000 in units of 1/90000 second gives 0.5. A frame without one counts as
// starting at 0.
double MediaTrack::StartSeconds(const AVFrame& frame) const {
  return frame.best_effort_timestamp == AV_NOPTS_VALUE
             ? 0
             : static_cast<double>(frame.best_effort_timestamp) * av_q2d(_stream->time_base);
}

double MediaTrack::DurationSeconds(const AVFrame& frame) const {
  return static_cast<double>(frame.pkt_duration) * av_q2d(_stream->time_base);
}

int MediaTrack::Read(void* self, uint8_t* target, int capacity) {
  auto& track = *static_cast<MediaTrack*>(self);
  // Seek keeps _position within the bytes, as copy throws beyond their end. At the end it copies
  // nothing, which becomes AVERROR_EOF.
  const size_t count = track._bytes.copy(reinterpret_cast<char*>(target), capacity, track._position);
  track._position += count;
  return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

int64_t MediaTrack::Seek(void* self, int64_t offset, int origin) {
  auto& track = *static_cast<MediaTrack*>(self);
  const auto size = static_cast<int64_t>(track._bytes.size());
  // FFmpeg asks for the size this way, and the position must not move.
  if (origin == AVSEEK_SIZE) return size;
  if ((origin & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
  track._position = offset;
  return offset;
}

}  // namespace Engine
