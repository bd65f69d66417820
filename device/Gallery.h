#pragma once

#include <string>

#include "engine/assets/ImageCodec.h"

namespace Device {

/// The device's photo gallery.
class Gallery {
 public:
  enum class Permission { Denied, Granted };

  virtual ~Gallery() = default;

  /// Saves the picture, without its alpha, as "<fileName>.png" in `album`; no earlier photo is replaced. `Granted`
  /// means that the photo is there. Any failure but a denied permission throws `DeviceError`.
  virtual Permission SaveImageToGallery(const Engine::Pixels& image, const std::string& album,
                                        const std::string& fileName) = 0;
};

}  // namespace Device
