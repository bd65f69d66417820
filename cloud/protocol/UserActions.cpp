/*
 * Lets a button's action run at once when the client is idle and the user can use the cloud.
 * Otherwise PerformWhen shows the click blocker and checks a condition at intervals, until either
 * the action or the busy message ends the wait.
 */
#include "cloud/identity/User.h"
#include "cloud/protocol/OrvikCloudManager.h"
#include "framework/lifecycle/LifecycleFlags.h"
#include "framework/utils/Timers.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::OrvikCloud {
namespace {

constexpr float CHECK_INTERVAL = 0.5f;
constexpr float LONGEST_WAIT = 3;

}  // namespace

void OrvikCloudManager::TryPerformUserAction(Engine::Callback<> action) {
  if (CanUserPerformOperations()) {
    TryPerformUserActionImplement(std::move(action));
  } else {
    PerformWhen([this] { return CanUserPerformOperations(); }, std::move(action));
  }
}

bool OrvikCloudManager::CanUserPerformOperations() const {
  return !User::IsInitInProgress() && !LifecycleFlags::IsAboutToCallOnGameResume && !IsSomeOperationInProgress();
}

void OrvikCloudManager::TryPerformUserActionImplement(Engine::Callback<> action) {
  if (User::CanUseCloud()) {
    action();
    return;
  }
  // This has to come before the wait, which only watches CanUseCloud and does nothing to bring it
  // about.
  User::InitIfNeeded();
  PerformWhen(User::CanUseCloud, std::move(action));
}

void OrvikCloudManager::PerformWhen(std::function<bool()> condition, Engine::Callback<> action) {
  // Both endings hide the blocker first, so that it is gone before the action or the message puts
  // anything on the screen.
  const auto perform = [action] {
    WindowManager::Instance->HideClickBlocker();
    action();
  };
  const auto giveUp = [action] {
    WindowManager::Instance->HideClickBlocker();
    // An empty action here means that its owner has gone, and nobody is left to tell.
    if (action) ShowServerIsBusyMessage();
  };
  WindowManager::Instance->ShowClickBlocker();
  // The back key gets past the blocker, so whoever asked may have left, and is then not waited for.
  Utils::ExecuteOnCondition(
      this, [condition, action] { return !action || condition(); }, perform, CHECK_INTERVAL, LONGEST_WAIT, giveUp);
}

void OrvikCloudManager::ShowServerIsBusyMessage() {
  WindowManager::Instance->ShowErrorMessage("Server is busy. Please try again in a few seconds.");
}

}  // namespace OrvikCore::OrvikCloud
