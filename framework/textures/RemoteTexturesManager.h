#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/Singleton.h"

namespace OrvikCore {

/// Downloads pictures by web address into the file store, where later runs and the maker's other apps find them.
/// Consumers are told the texture's name, and load it from `FileManager`.
class RemoteTexturesManager final : public Engine::Singleton<RemoteTexturesManager> {
 public:
  enum class ResultType { Success = 0, Failure = 1, AlreadyInProgress = 2 };

  struct TextureDownloadRequest {
    std::string textureName;
    std::string url;
    std::function<void(ResultType)> onFinishAction;
    bool isSharedTexture = false;
    /// It has ended either way, or was discarded.
    bool isDone = false;
    bool isSuccess = false;
  };
  using RequestPtr = std::shared_ptr<const TextureDownloadRequest>;

  static constexpr int MAX_PARALLEL_DOWNLOADS = 10;
  static inline bool AllowDownloads = true;

  std::string GetTextureNameForUrl(const std::string& url);

  /// Queues the download, unless one of that address is under way. A file that is on disk succeeds without a request,
  /// possibly inside this call. Gives the texture's name.
  std::string DownloadTextureIfNeeded(const std::string& url, std::function<void(ResultType)> onFinish,
                                      bool isSharedTexture);

  /// Waits for the download of `url`, but starts none: it fails unless `DownloadTextureIfNeeded` brought the texture in
  /// during this run, or it is packaged. Gives the texture's name.
  std::string RequestTexture(const std::string& url, std::function<void(const std::string& textureName)> assign,
                             std::function<void()> onFailure);

  /// Finds the queued or running request.
  bool TryGetTextureDownloadRequestnProgress(const std::string& textureName, RequestPtr& request) const;
  void PutOnTopOfTheDownloadRequestsQueueIfInQueue(const std::string& textureName);

  /// No callback of a discarded request or wait is ever called.
  void StopAndDiscardAllDownloads();
  void RemoveTextureNameFromSuccededCollection(const std::string& textureName);

 private:
  using Request = std::shared_ptr<TextureDownloadRequest>;

  void OnInstanceCreated() override;

  Engine::Routine DownloadRequestsInQueue();
  void StartDownload(const Request& request);
  void FinishDownload(const Request& request, bool isSuccess);
  Engine::Routine WaitForTexture(std::string textureName, std::function<void(const std::string&)> assign,
                                 std::function<void()> onFailure);

  std::deque<Request> _textureDownloadRequestsQueue;
  /// Queued and running requests, by texture name.
  std::unordered_map<std::string, Request> _textureDownloadsInProgress;
  std::unordered_set<std::string> _textureNamesSucceeded;
  bool _isDownloadRequestsInQueueInProgress = false;
  std::unordered_map<std::string, std::string> _cachedTextureNames;
  int _currentParallelDownloadsCount = 0;
};

}  // namespace OrvikCore
