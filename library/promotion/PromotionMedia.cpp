/*
 * Tracks sounds by address and pictures by texture name. A sound's address is in the in-progress
 * set while it downloads, and then in the clip map, with a null clip after a failure. Picture
 * names gather in one set until they are handed over under a key.
 */
#include "library/promotion/PromotionMedia.h"

#include "framework/textures/RemoteTexturesGCManager.h"
#include "framework/textures/RemoteTexturesManager.h"
#include "framework/utils/Downloads.h"
#include "framework/utils/Texts.h"

namespace OrvikCore {

void PromotionMedia::DownloadAudioClipFromUrlIfNeeded(const std::string& url) {
  Engine::AudioClipPtr cached;
  // A null clip does not count as cached, so a failed download is tried again at the next call.
  if (TryGetAudioClipFromUrl(url, cached) && cached) return;
  // A second request during the download ends here.
  if (!_audioClipUrlsInProgress.insert(url).second) return;

  _audioClips.erase(url);  // Whoever waits for the clip must not take an earlier failure for this download's.
  // Captures the address by value, because the caller's string may be gone when the download ends.
  const auto finish = [this, url](Engine::AudioClipPtr clip) {
    _audioClipUrlsInProgress.erase(url);
    _audioClips[url] = std::move(clip);
  };
  _host.StartRoutine(Utils::DownloadAudioClip(
      url, [finish](Engine::AudioClipPtr clip, const std::string&) { finish(std::move(clip)); },
      [finish] { finish(nullptr); }));
}

bool PromotionMedia::TryGetAudioClipFromUrl(const std::string& url, Engine::AudioClipPtr& clip) const {
  const auto found = _audioClips.find(url);
  clip = found == _audioClips.end() ? nullptr : found->second;
  return found != _audioClips.end();
}

std::string PromotionMedia::DownloadTextureIfNeeded(const std::string& url, bool isRequired) {
  if (!Utils::AssertIsValidUrl(url, isRequired)) return "";
  RemoteTexturesManager& textures = *RemoteTexturesManager::Instance;
  const std::string name = textures.DownloadTextureIfNeeded(url, {}, /*isSharedTexture=*/true);
  textures.PutOnTopOfTheDownloadRequestsQueueIfInQueue(name);
  // Noted whether or not the picture has arrived yet.
  _lastRequiredTextures.insert(name);
  return name;
}

void PromotionMedia::KeepTexture(const std::string& url) {
  if (!url.empty()) _lastRequiredTextures.insert(RemoteTexturesManager::Instance->GetTextureNameForUrl(url));
}

void PromotionMedia::HandOverRequiredTextures(const std::string& key) {
  // The exchange leaves the set empty, so names for the next key start afresh.
  RemoteTexturesGC::RemoteTexturesGCManager::SetRequeredTextues(key, std::exchange(_lastRequiredTextures, {}),
                                                                /*areSharedTextures=*/true);
}

}  // namespace OrvikCore
