#pragma once

#include "device/Gallery.h"

namespace Device {

/// An album is a folder inside the pictures folder.
class DesktopGallery final : public Gallery {
 public:
  explicit DesktopGallery(std::string picturesFolder) : _picturesFolder(std::move(picturesFolder)) {}

  Permission SaveImageToGallery(const Engine::Pixels& image, const std::string& album,
                                const std::string& fileName) override;

 private:
  std::string _picturesFolder;
};

}  // namespace Device
