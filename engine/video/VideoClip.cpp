/*
 * Works out a video's file name from its path and makes a clip only when that file exists.
 */
#include "engine/video/VideoClip.h"

#include "engine/assets/Resources.h"
#include "engine/storage/Files.h"

namespace Engine {

VideoClipPtr VideoClip::Load(const std::string& path) {
  const std::string file = Resources::FileOf("videos/" + path + ".mp4");
  return Files::Exists(file) ? std::make_shared<VideoClip>(path, file) : nullptr;
}

}  // namespace Engine
