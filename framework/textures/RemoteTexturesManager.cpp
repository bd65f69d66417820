/*
 * Queues texture downloads, runs a limited number at once and tells waiting consumers how they
 * ended. DownloadTextureIfNeeded records a request in both the queue and the in-progress map; one
 * routine takes requests from the queue, and FinishDownload removes them from the map.
 * RequestTexture starts a separate wait that looks up the request by name and then checks the set
 * of successes. Call DownloadTextureIfNeeded first, since a wait that finds no request does not
 * stay for a later one.
 */
#include "framework/textures/RemoteTexturesManager.h"

#include "framework/files/FileManager.h"
#include "framework/textures/DownloadOrLoadTexture.h"
#include "framework/textures/RemoteTexturesGCManager.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Texts.h"

namespace OrvikCore {

// Reads the stored sets of needed textures when the singleton is created, rather than at their
// first use.
void RemoteTexturesManager::OnInstanceCreated() { RemoteTexturesGC::RemoteTexturesGCManager::LoadData(); }

std::string RemoteTexturesManager::GetTextureNameForUrl(const std::string& url) {
  if (url.empty()) {
    Utils::SystemLogError("url is null or empty!");
    return "";
  }
  std::string& name = _cachedTextureNames[url];
  // The name depends on the address alone, so a later run arrives at the same name and finds the
  // file on disk.
  if (name.empty()) name = "RT_" + Utils::CalculateMD5Hash(url);
  return name;
}

std::string RemoteTexturesManager::DownloadTextureIfNeeded(const std::string& url,
                                                           std::function<void(ResultType)> onFinish,
                                                           bool isSharedTexture) {
  const std::string name = GetTextureNameForUrl(url);
  if (name.empty() || _textureDownloadsInProgress.contains(name)) {
    // A second caller is answered at once and its callback is not kept for the end of the
    // download. RequestTexture is the way to wait for that.
    if (onFinish) onFinish(name.empty() ? ResultType::Failure : ResultType::AlreadyInProgress);
    return name;
  }

  const auto request = std::make_shared<TextureDownloadRequest>(name, url, std::move(onFinish), isSharedTexture);
  // Must come before the routine starts: a file already on disk may finish inside StartRoutine,
  // and FinishDownload then has to find this entry to erase it.
  _textureDownloadsInProgress[name] = request;
  _textureDownloadRequestsQueue.push_back(request);
  // A routine that is already running reads the queue anew on each pass and will pick this request
  // up.
  if (!_isDownloadRequestsInQueueInProgress) StartRoutine(DownloadRequestsInQueue());
  return name;
}

std::string RemoteTexturesManager::RequestTexture(const std::string& url,
                                                  std::function<void(const std::string&)> assign,
                                                  std::function<void()> onFailure) {
  const std::string name = GetTextureNameForUrl(url);
  StartRoutine(WaitForTexture(name, std::move(assign), std::move(onFailure)));
  return name;
}

bool RemoteTexturesManager::TryGetTextureDownloadRequestnProgress(const std::string& textureName,
                                                                  RequestPtr& request) const {
  const auto found = _textureDownloadsInProgress.find(textureName);
  request = found == _textureDownloadsInProgress.end() ? nullptr : found->second;
  return request != nullptr;
}

void RemoteTexturesManager::PutOnTopOfTheDownloadRequestsQueueIfInQueue(const std::string& textureName) {
  // Moves the match to the front and keeps the order of the rest: for b, the queue a, b, c becomes
  // b, a, c. A request that is running has left the queue and is not affected.
  std::ranges::stable_partition(_textureDownloadRequestsQueue,
                                [&textureName](const Request& request) { return request->textureName == textureName; });
}

void RemoteTexturesManager::StopAndDiscardAllDownloads() {
  StopAllRoutines();
  // Whoever polls one of them must not wait for ever.
  for (const auto& [name, request] : _textureDownloadsInProgress) request->isDone = true;
  _textureDownloadRequestsQueue.clear();
  _textureDownloadsInProgress.clear();
  // The files stay on disk, but RequestTexture no longer counts them as fetched until
  // DownloadTextureIfNeeded has run for them again.
  _textureNamesSucceeded.clear();
  // The stopped routines can no longer reset this flag or the count themselves. A flag left true
  // would keep the queue from ever starting again.
  _isDownloadRequestsInQueueInProgress = false;
  _currentParallelDownloadsCount = 0;
}

void RemoteTexturesManager::RemoveTextureNameFromSuccededCollection(const std::string& textureName) {
  _textureNamesSucceeded.erase(textureName);
}

Engine::Routine RemoteTexturesManager::DownloadRequestsInQueue() {
  if (_isDownloadRequestsInQueueInProgress) co_return Utils::SystemLogError("Called while in progress");
  _isDownloadRequestsInQueueInProgress = true;
  while (!_textureDownloadRequestsQueue.empty()) {
    // With downloads disallowed or ten running, the routine waits a frame and tests again.
    // Requests for files already on disk wait here too, as they pass through the same queue.
    if (!AllowDownloads || _currentParallelDownloadsCount >= MAX_PARALLEL_DOWNLOADS) {
      co_await Engine::NextFrame();
      continue;
    }
    const Request request = _textureDownloadRequestsQueue.front();
    // Removed before the start, since the download may finish inside StartDownload and its
    // callback may change the queue.
    _textureDownloadRequestsQueue.pop_front();
    StartDownload(request);
  }
  _isDownloadRequestsInQueueInProgress = false;
}

void RemoteTexturesManager::StartDownload(const Request& request) {
  // Counted before the routine starts, because FinishDownload may lower the count again before
  // StartRoutine returns.
  ++_currentParallelDownloadsCount;
  StartRoutine(Utils::DownloadOrLoadTexture(
      request->textureName, request->url, [this, request](const std::string&) { FinishDownload(request, true); },
      [this, request] { FinishDownload(request, false); }, request->isSharedTexture));
}

void RemoteTexturesManager::FinishDownload(const Request& request, bool isSuccess) {
  --_currentParallelDownloadsCount;
  if (isSuccess) _textureNamesSucceeded.insert(request->textureName);
  request->isDone = true;
  request->isSuccess = isSuccess;
  // The callback comes last, when the request is out of the map. A callback that asks for the same
  // address again thus gets a new request, not AlreadyInProgress.
  _textureDownloadsInProgress.erase(request->textureName);
  if (request->onFinishAction) request->onFinishAction(isSuccess ? ResultType::Success : ResultType::Failure);
}

Engine::Routine RemoteTexturesManager::WaitForTexture(std::string textureName,
                                                      std::function<void(const std::string&)> assign,
                                                      std::function<void()> onFailure) {
  // The local pointer keeps the request alive for the polling after FinishDownload has erased it
  // from the map.
  if (RequestPtr request; TryGetTextureDownloadRequestnProgress(textureName, request)) {
    co_await Engine::Until([&request] { return request->isDone; });
  }
  // A request is done after a failure too, so the set of successes decides here. Packaged textures
  // need no download and pass without being in it.
  if (_textureNamesSucceeded.contains(textureName) || FileManager::Instance->IsPackagedTexture(textureName)) {
    assign(textureName);
  } else if (onFailure) {
    onFailure();
  }
}

}  // namespace OrvikCore
