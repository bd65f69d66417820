#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files and folders by path. Nothing here throws or logs, and everything may be called from any thread.
namespace Engine::Files {

/// None for anything but a readable ordinary file of at most 256 MB.
std::optional<std::string> Read(const std::string& path);

/// The first `count` bytes of a file, or all of a shorter one.
std::optional<std::string> ReadStart(const std::string& path, size_t count);

/// Writes under a temporary name and renames, so that the file is always the old one or the new one. Missing folders
/// are made. An `ownerOnly` file cannot be read by the machine's other users. The first write into a folder removes the
/// temporary files that writers killed midway left in it.
bool Write(const std::string& path, std::string_view bytes, bool ownerOnly = false);

/// Whether a file or a folder is there.
bool Exists(const std::string& path);

/// The same, but none when that cannot be told, as in a folder that may not be searched.
std::optional<bool> TryExists(const std::string& path);

/// Removes a file or an empty folder. True when it is gone, also when it never was there.
bool Remove(const std::string& path);

/// Removes a folder with all that is in it. True when it is gone.
bool RemoveFolder(const std::string& path);

/// Replaces whatever file is at `to`.
bool Rename(const std::string& from, const std::string& to);

/// Makes the folder and those above it. True when it is there afterwards.
bool MakeFolder(const std::string& path);

/// The names of a folder's files and folders, sorted. Empty when there is no such folder.
std::vector<std::string> List(const std::string& folder);

/// Why this thread's latest failed operation failed, such as "Permission denied".
std::string LastError();

}  // namespace Engine::Files
