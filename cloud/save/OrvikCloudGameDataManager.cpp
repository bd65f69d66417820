/*
 * Moves the game's data between the device and the account, one transfer at a time. Marks in the
 * settings record what is still owed: a login owes a fetch, a send request owes an upload, and a
 * successful transfer clears its mark. `OnGameResume` works the marks off, the fetch before the
 * upload. Two flags in memory tell that a transfer is running; a new fetch is then refused, while
 * a new upload waits.
 */
#include "cloud/save/OrvikCloudGameDataManager.h"

#include "cloud/protocol/OrvikCloudManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::OrvikCloud {
namespace {

using Engine::Settings;

// After this wait an upload reports failure, but its mark stays for a later resume.
constexpr int LONGEST_WAIT_SECONDS = 10;

void Report(const OrvikCloudGameDataManager::OnFinish& onFinish, bool didSucceed) {
  if (onFinish) onFinish(didSucceed);
}

}  // namespace

void OrvikCloudGameDataManager::Init(std::function<std::string()> gameDataGetter,
                                     std::function<void(const std::string&)> gameDataSetter) {
  _gameDataGetter = std::move(gameDataGetter);
  _gameDataSetter = std::move(gameDataSetter);
}

bool OrvikCloudGameDataManager::IsInitialized(bool logErroIfFalse) {
  if (_gameDataGetter && _gameDataSetter) return true;
  if (logErroIfFalse) Utils::SystemLogError("OrvikCore.OrvikCloud.OrvikCloudGameDataManager Is Not Initialized!");
  return false;
}

void OrvikCloudGameDataManager::OnCreate() { User::OnSyncAction.Subscribe(this, &OrvikCloudGameDataManager::OnSync); }

void OrvikCloudGameDataManager::OnSync(User::SyncType syncType) {
  if (syncType != User::SyncType::Login) return;
  // Marked before the fetch, because `GetGameData` refuses while another transfer runs or before
  // `Init`. The mark then lets a later resume fetch.
  Settings::SetInt(Keys::SHOULD_GET, 1);
  GetGameData();
}

void OrvikCloudGameDataManager::OnGameResume() {
  if (!IsInitialized(false) || IsCloudActionInProgress() || !User::CanUseCloud()) return;

  // Until a fetch started here has succeeded, a resume tries only that; a pending upload is left
  // for a later resume.
  if (Settings::GetInt(Keys::DID_CHECK) != 1) {
    GetGameData([](bool didSucceed) {
      if (didSucceed) Settings::SetInt(Keys::DID_CHECK, 1);
    });
  } else if (Settings::HasKey(Keys::SHOULD_GET)) {
    // Uploading first would overwrite the account's save with what this device had before the sign-in.
    GetGameData([this](bool didSucceed) {
      if (didSucceed) SendIfPending();
    });
  } else {
    SendIfPending();
  }
}

void OrvikCloudGameDataManager::GetGameData(OnFinish onFinish) {
  if (!IsInitialized(true)) return Report(onFinish, false);
  if (IsCloudActionInProgress()) {
    Utils::SystemLogError("GetGameData: IsCloudActionInProgress() is true!");
    return Report(onFinish, false);
  }

  _isGettingGameDataInProgress = true;
  OrvikCloudManager::Instance->GetGameData([self = Engine::Ref(this), onFinish](const GetGameDataResponse& reply) {
    // A successful reply without data settles the fetch too, and the device keeps what it has.
    if (reply.IsResultOk()) Settings::DeleteKey(Keys::SHOULD_GET);
    if (reply.hasData) Engine::Log::Guarded([&] { _gameDataSetter(reply.gameDataJson); });
    // Cleared before the report, so a callback that begins the next transfer, as `SendIfPending`
    // does on a resume, is not held up by this one.
    self->_isGettingGameDataInProgress = false;
    Report(onFinish, reply.IsResultOk());
  });
}

void OrvikCloudGameDataManager::SendIfPending() {
  if (Settings::HasKey(Keys::SHOULD_SEND)) SendGameData();
}

void OrvikCloudGameDataManager::SendGameData(OnFinish onFinish) {
  if (!IsInitialized(true)) return Report(onFinish, false);
  // Set before the wait, so that the request outlives a restart during it.
  Settings::SetInt(Keys::SHOULD_SEND, 1);
  StartRoutine(Upload(std::move(onFinish)));
}

Engine::Routine OrvikCloudGameDataManager::Upload(OnFinish onFinish) {
  // An upload asked for at second 100 gives up once the clock has passed 110.
  const double deadline = Engine::Time::Now() + LONGEST_WAIT_SECONDS;
  co_await Engine::Until([this, deadline] { return !IsCloudActionInProgress() || Engine::Time::Now() > deadline; });
  // Again, because an earlier upload that ended meanwhile has cleared it.
  Settings::SetInt(Keys::SHOULD_SEND, 1);
  if (IsCloudActionInProgress()) {
    Utils::SystemLogError("IsCloudActionInProgress() is true for more {} seconds!", LONGEST_WAIT_SECONDS);
    // Makes the handler of an upload that is still running keep the mark, since that upload read
    // its data before this request.
    _hasUploadGivenUp = true;
    co_return Report(onFinish, false);
  }

  // Read after the wait, so the upload carries the data of this moment and not that of the call.
  const std::string gameData = _gameDataGetter();
  _isSendingGameDataInProgress = true;
  _hasUploadGivenUp = false;
  OrvikCloudManager::Instance->SetGameData(gameData, [self = Engine::Ref(this), onFinish](const Response& reply) {
    if (reply.IsResultOk() && !self->_hasUploadGivenUp) Settings::DeleteKey(Keys::SHOULD_SEND);
    self->_isSendingGameDataInProgress = false;
    Report(onFinish, reply.IsResultOk());
  });
}

}  // namespace OrvikCore::OrvikCloud
