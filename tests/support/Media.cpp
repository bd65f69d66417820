/*
 * Has ffmpeg turn synthetic sources into a file in a temporary folder, and returns its bytes.
 */
#include "tests/support/Media.h"

#include "tests/support/TemporaryFolder.h"

namespace Testing {
namespace {

std::string RunFfmpeg(const std::string& arguments, const std::string& extension) {
  const TemporaryFolder folder;
  // ffmpeg picks the format from this extension.
  const std::string file = folder / ("made." + extension);
  const std::string command = "ffmpeg -nostdin -v error " + arguments + " '" + file + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("Failed: " + command);
  // Read into memory before the folder goes away on return.
  return Engine::Files::Read(file).value();
}

}  // namespace

std::string MakeSound(double seconds, const std::string& extension) {
  return RunFfmpeg("-f lavfi -i sine=440:d=" + std::to_string(seconds), extension);
}

std::string MakeVideo() {
  // The white box is drawn last, over the upper 20 of 40 rows, so the blue one cannot cover it.
  return RunFfmpeg(
      "-f lavfi -i \"color=red:70x40:r=10:d=1,drawbox=c=blue:t=fill:enable='gte(t,0.5)',drawbox=h=20:c=white:t=fill\" "
      "-f lavfi -i sine=440:d=1 -pix_fmt yuv420p -movflags +faststart",
      "mp4");
}

}  // namespace Testing
