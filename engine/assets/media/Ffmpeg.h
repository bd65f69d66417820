#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#define PIZZERIA_FFMPEG_FUNCTIONS(X) \
  X(av_frame_alloc)                  \
  X(av_frame_free)                   \
  X(av_free)                         \
  X(av_log_set_level)                \
  X(av_malloc)                       \
  X(av_opt_set)                      \
  X(av_packet_alloc)                 \
  X(av_packet_free)                  \
  X(av_packet_unref)                 \
  X(av_read_frame)                   \
  X(av_seek_frame)                   \
  X(avcodec_alloc_context3)          \
  X(avcodec_find_decoder)            \
  X(avcodec_flush_buffers)           \
  X(avcodec_free_context)            \
  X(avcodec_open2)                   \
  X(avcodec_parameters_to_context)   \
  X(avcodec_receive_frame)           \
  X(avcodec_send_packet)             \
  X(avformat_alloc_context)          \
  X(avformat_close_input)            \
  X(avformat_open_input)             \
  X(avio_alloc_context)              \
  X(avio_context_free)               \
  X(swr_alloc)                       \
  X(swr_convert_frame)               \
  X(swr_free)                        \
  X(sws_freeContext)                 \
  X(sws_getCachedContext)            \
  X(sws_scale)

namespace Engine {

/// The functions we call in FFmpeg. It brings a hundred libraries with it, so it is not linked but loaded when the
/// first video or compressed sound needs it, which keeps the start quick and small.
struct Ffmpeg {
  /// Throws std::runtime_error when the libraries are missing. May be called from any thread.
  static const Ffmpeg& Get();

#define PIZZERIA_DECLARE_FUNCTION(name) decltype(&::name) name = nullptr;
  PIZZERIA_FFMPEG_FUNCTIONS(PIZZERIA_DECLARE_FUNCTION)
#undef PIZZERIA_DECLARE_FUNCTION
};

/// Frees any of FFmpeg's objects, for std::unique_ptr.
struct FfmpegDeleter {
  void operator()(AVCodecContext* codec) const;
  void operator()(AVFormatContext* format) const;
  void operator()(AVFrame* frame) const;
  void operator()(AVIOContext* input) const;
  void operator()(AVPacket* packet) const;
  void operator()(SwrContext* resampler) const;
  void operator()(SwsContext* scaler) const;
};

}  // namespace Engine
