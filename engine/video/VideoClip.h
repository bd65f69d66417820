#pragma once

#include <memory>
#include <string>

namespace Engine {

struct VideoClip;
using VideoClipPtr = std::shared_ptr<const VideoClip>;

/// A packaged video. Nothing of it is read until a player prepares it.
struct VideoClip final {
  /// videos/`path`.mp4. None, silently, when it is missing.
  static VideoClipPtr Load(const std::string& path);

  std::string path;
  std::string file;
};

}  // namespace Engine
