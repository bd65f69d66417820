#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Plain file operations for the file managers. A failure is logged under the name of the calling `operation`.
namespace OrvikCore::FileAccess {

/// The app's own folder; empty, with a line in the log, when the device does not tell it.
std::string FilesFolder();

/// Gives `holds`, and logs the complaint when it does not.
bool Require(bool holds, std::string_view complaint);

/// None when the test itself fails.
std::optional<bool> Exists(std::string_view operation, const std::string& path);
std::optional<std::string> Read(std::string_view operation, const std::string& path);
/// Replaces the file all at once, so that a write which is cut off leaves no broken file.
bool Write(std::string_view operation, const std::string& path, std::string_view bytes);
bool Delete(std::string_view operation, const std::string& path);
bool MakeFolder(std::string_view operation, const std::string& path);

/// False for a missing file, which is logged as `fileName` when asked.
bool DeleteExisting(std::string_view operation, const std::string& path, const std::string& fileName,
                    bool logErrorIfNotExist);

/// What stands before and after the last slash.
std::string ParentFolder(const std::string& path);
std::string FileName(const std::string& path);

}  // namespace OrvikCore::FileAccess
