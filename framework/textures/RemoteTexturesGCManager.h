#pragma once

#include "framework/textures/RemoteTexturesGCData.h"

namespace OrvikCore::RemoteTexturesGC {

/// Deletes downloaded textures that no consumer needs any more. Each consumer owns a key, and replaces its whole set
/// when its needs change.
class RemoteTexturesGCManager final {
 public:
  struct Keys {
    static constexpr const char* DATA = "OrvikCore_RemoteTexturesGC_Data";
  };

  RemoteTexturesGCManager() = delete;

  static void LoadData();

  /// Replaces the key's set, and deletes those of its previous set that no key holds now.
  static void SetRequeredTextues(const std::string& key, TextureNames textureNames, bool areSharedTextures);

  /// Gives the number of files deleted.
  static int DeleteUnusedTexturesFrom(const TextureNames& textureNames, bool areSharedTextures);

 private:
  static RemoteTexturesGCData& Data();

  static inline std::optional<RemoteTexturesGCData> _data;
};

}  // namespace OrvikCore::RemoteTexturesGC
