#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "framework/textures/RemoteTexturesGCData.h"

namespace OrvikCore {

/// Fetches the pictures and sounds of a reply's promotions, for the manager that derives from it.
class PromotionMedia {
 public:
  void DownloadAudioClipFromUrlIfNeeded(const std::string& url);
  /// True once the download has ended. After a failure `clip` is none.
  bool TryGetAudioClipFromUrl(const std::string& url, Engine::AudioClipPtr& clip) const;

 protected:
  explicit PromotionMedia(Engine::Component& host) : _host(host) {}
  ~PromotionMedia() = default;

  /// Puts the picture ahead of all other downloads. Gives its texture name, which is empty for a blank address.
  std::string DownloadTextureIfNeeded(const std::string& url, bool isRequired);
  /// Keeps the picture in the cache without fetching it.
  void KeepTexture(const std::string& url);
  /// Tells the cache that the pictures named since the last call are all that `key` needs now.
  void HandOverRequiredTextures(const std::string& key);

  RemoteTexturesGC::TextureNames _lastRequiredTextures;
  std::map<std::string, Engine::AudioClipPtr> _audioClips;

 private:
  Engine::Component& _host;
  std::set<std::string> _audioClipUrlsInProgress;
};

}  // namespace OrvikCore
