/*
 * Opens FFmpeg's shared libraries at run time, collects the addresses of its functions in one
 * table, and frees its objects through that table. The first call of Get runs Load while
 * initialising a local static, so threads share one table. A Load that throws leaves the static
 * unset, and the next call tries again.
 */
#include "engine/assets/media/Ffmpeg.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

/// The versions whose structures this file was compiled against. The codecs and utilities come with the first.
constexpr const char* LIBRARIES[] = {"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                                     "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
                                     "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};

// dlsym also searches what a library depends on, so the codec and utility functions turn up
// through libavformat.
void* Find(const std::vector<void*>& libraries, const char* name) {
  for (void* library : libraries) {
    if (void* function = dlsym(library, name)) return function;
  }
  throw std::runtime_error(std::string("FFmpeg lacks ") + name);
}

Ffmpeg Load() {
  std::vector<void*> libraries;
  for (const char* name : LIBRARIES) {
    // No handle is closed, since the table's pointers need the code to stay mapped.
    libraries.push_back(dlopen(name, RTLD_LAZY | RTLD_LOCAL));
    if (!libraries.back()) throw std::runtime_error(dlerror());
  }
  Ffmpeg ffmpeg;
#define PIZZERIA_FIND_FUNCTION(name) ffmpeg.name = reinterpret_cast<decltype(ffmpeg.name)>(Find(libraries, #name));
  PIZZERIA_FFMPEG_FUNCTIONS(PIZZERIA_FIND_FUNCTION)
#undef PIZZERIA_FIND_FUNCTION
  ffmpeg.av_log_set_level(AV_LOG_QUIET);
  return ffmpeg;
}

}  // namespace

const Ffmpeg& Ffmpeg::Get() {
  static const Ffmpeg ffmpeg = Load();
  return ffmpeg;
}

void FfmpegDeleter::operator()(AVCodecContext* codec) const { Ffmpeg::Get().avcodec_free_context(&codec); }

void FfmpegDeleter::operator()(AVFormatContext* format) const { Ffmpeg::Get().avformat_close_input(&format); }

void FfmpegDeleter::operator()(AVFrame* frame) const { Ffmpeg::Get().av_frame_free(&frame); }

void FfmpegDeleter::operator()(AVIOContext* input) const {
  // FFmpeg may have swapped the buffer for another, so the one to free is read from the context,
  // before the context itself goes.
  Ffmpeg::Get().av_free(input->buffer);
  Ffmpeg::Get().avio_context_free(&input);
}

void FfmpegDeleter::operator()(AVPacket* packet) const { Ffmpeg::Get().av_packet_free(&packet); }

void FfmpegDeleter::operator()(SwrContext* resampler) const { Ffmpeg::Get().swr_free(&resampler); }

void FfmpegDeleter::operator()(SwsContext* scaler) const { Ffmpeg::Get().sws_freeContext(scaler); }

}  // namespace Engine
