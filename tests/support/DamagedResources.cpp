/*
 * Mirrors the resource folder as real folders full of links to the packaged files, then points the
 * engine at the mirror, so that damage stays there.
 */
#include "tests/support/DamagedResources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"

namespace Testing {

namespace fs = std::filesystem;

DamagedResources::DamagedResources() {
  const fs::path root = fs::canonical(Engine::Resources::Root());
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string twin = _copy / entry.path().lexically_relative(root).string();
    if (entry.is_directory()) {
      // The iterator gives a folder before its contents, so the parent exists when a link is made
      // in it.
      fs::create_directory(twin);
    } else {
      fs::create_symlink(entry.path(), twin);
    }
  }
  Engine::Resources::SetRoot(_copy.Path());
}

void DamagedResources::Remove(const std::string& path) const { ASSERT_GT(fs::remove_all(_copy / path), 0u) << path; }

void DamagedResources::Replace(const std::string& path, const std::string& content) const {
  Remove(path);  // It is a link to the real file.
  Engine::Files::Write(_copy / path, content);
}

void DamagedResources::Edit(const std::string& path, const std::string& from, const std::string& to) const {
  std::string text = *Engine::Resources::ReadFile(path);
  // Each search starts from the beginning again, so `to` must not contain `from`.
  for (size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
  Replace(path, text);
}

}  // namespace Testing
