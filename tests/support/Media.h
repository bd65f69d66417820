#pragma once

#include <string>

/// Small media files, made on the spot with the ffmpeg program.
namespace Testing {

/// A tone of 440 Hz at about an eighth of full scale. `extension` picks the format: "wav", "mp3" or "ogg".
std::string MakeSound(double seconds, const std::string& extension);

/// An MP4 file of one second, 70 x 40 at 10 pictures a second, with the tone. The top half is white; the bottom half is
/// red for half a second, then blue.
std::string MakeVideo();

}  // namespace Testing
