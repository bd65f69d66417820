/*
 * Encodes a picture as PNG and writes it into an album folder under a name not yet taken.
 */
#include "device/desktop/DesktopGallery.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>

#include "device/DeviceError.h"
#include "device/desktop/DeviceFolder.h"
#include "engine/storage/Files.h"

namespace Device {
namespace {

std::string FreePath(const std::string& stem) {
  std::string path = stem + ".png";
  // Numbering starts at 2: if "cat.png" exists, "cat (2).png" is tried, then "cat (3).png".
  for (int copy = 2; Engine::Files::Exists(path); ++copy) path = fmt::format("{} ({}).png", stem, copy);
  return path;
}

}  // namespace

Gallery::Permission DesktopGallery::SaveImageToGallery(const Engine::Pixels& image, const std::string& album,
                                                       const std::string& fileName) {
  // Both names become parts of the path, so neither may lead to another folder.
  if (!DeviceFolder::IsBareName(album) || !DeviceFolder::IsBareName(fileName)) {
    throw DeviceError(fmt::format("Not a name for a photo: album[{}] fileName[{}]", album, fileName));
  }
  const std::string png = Engine::EncodePng(image, /*withAlpha=*/false);
  if (png.empty()) throw DeviceError("The photo is empty.");

  const std::string path = FreePath(fmt::format("{}/{}/{}", _picturesFolder, album, fileName));
  if (Engine::Files::Write(path, png)) return Permission::Granted;
  // The last error is compared as text, so this must use the system's own wording for a refused
  // access; it alone counts as a denied permission.
  if (Engine::Files::LastError() == std::strerror(EACCES)) return Permission::Denied;
  throw DeviceError(fmt::format("Cannot save {}: {}", path, Engine::Files::LastError()));
}

}  // namespace Device
