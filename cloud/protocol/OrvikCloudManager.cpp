/*
 * Carries each operation from its data to the service's answer. On creation it settles the
 * environment and the service passphrases. SendOperation then checks that the needed tokens exist,
 * has GetJwtData add the common fields and sign everything, and starts SendRequest, which posts
 * the token and passes the body on. Refused and failed requests are answered too, with an empty
 * text. A shared counter tracks the operations under way, apart from analytics events.
 */
#include "cloud/protocol/OrvikCloudManager.h"

#include <nlohmann/json.hpp>

#include "cloud/Catalogue.h"
#include "cloud/identity/User.h"
#include "cloud/protocol/PlatformName.h"
#include "cloud/save/OrvikCloudGameDataManager.h"
#include "engine/core/ScopeGuard.h"
#include "engine/net/Http.h"
#include "engine/storage/Settings.h"
#include "framework/keychain/KeychainManager.h"
#include "framework/tokens/JWTService.h"
#include "framework/utils/Enums.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore::OrvikCloud {
namespace {

using Engine::Json;

constexpr const char* EDITOR_ENV_KEY = "OrvikCore_Editor_OrvikCloudEnv";
constexpr const char* UNCOUNTED_OPERATION = "analytics_event";
constexpr size_t LONGEST_URL_ENCODED_TOKEN = 10000;

/// None when the operation can be sent.
const char* ReasonToRefuse(const Json& data, const OrvikCloudManager::SendOptions& options) {
  // The first thing missing is the one that gets logged. An empty object passes, while null or an
  // array does not, since fields are added by key later. The user's passphrase is needed only when
  // the options bring none.
  if (!data.is_object()) return "data is null!";
  if (options.useExistingDeviceToken && !User::HasDeviceToken()) return "No device token found!";
  if (options.useExistingUserToken && !User::HasUserToken()) return "No user token found!";
  if (!options.jwtPassphrase && !User::HasUserJwtPassPhrase()) return "No userJwtPassphrase token found!";
  return nullptr;
}

// Runs after the operation has filled in its own data, so a field of the same name set there is
// overwritten.
void AddAppFields(Json& data) {
  const GameSettings& settings = SettingsManager::Instance->MainSettings();
  data["game_id"] = settings.gameId;
  // The service knows a game by this name on every platform.
  data["bundle_id"] = settings.iosIdentifier;
  data["build_number"] = settings.bundleVersionCode;
  data["cms_version"] = CMS_VERSION;
  data["creative_version"] = CREATIVE_VERSION;
  data["orvikcore_version"] = ORVIKCORE_VERSION;
  // When the setting is off the key is left out altogether, not sent as zero; the same goes for a
  // missing publish timestamp below.
  if (SettingsManager::Instance->ExtraSettings().useNewEndSession) data["snapshot_version"] = SNAPSHOT_VERSION;
  data["platform"] = Utils::GetPlatformNameForOrvikCloud();
  data["version"] = settings.version;
  data["gameVersion"] = settings.version;
  if (const auto published = Catalogue::PublishTimestamp()) data["library_publish_timestamp"] = *published;
}

}  // namespace

void OrvikCloudManager::OnInstanceCreated() {
  // Only the editor can choose its environment; elsewhere _env keeps the value it was declared
  // with.
  if (Utils::IsEditor()) _env = Utils::GetEnumFromString(Engine::Settings::GetString(EDITOR_ENV_KEY), EnvType::Staging);
  Utils::SystemLog("OrvikCloud Env: {}", Engine::EnumName(_env));
  // Identities are kept per environment, so the keychain is told which one applies before the game
  // data manager is added.
  KeychainManager::Environment = Engine::EnumName(_env);
  _access = ServiceAccess::FromEnvironment();
  if (SettingsManager::Instance->ExtraSettings().useCloudGameData) {
    // Created only when the setting is on, so users of the pointer must check it, as OnGameResume
    // does.
    _gameDataManager = GetNode().Add<OrvikCloudGameDataManager>();
  }
}

OrvikCloudGameDataManager* OrvikCloudManager::GameDataManager() const { return _gameDataManager; }

void OrvikCloudManager::OnGameResume() {
  // Each resume gives a registration step that failed earlier another chance.
  User::InitIfNeeded();
  if (_gameDataManager) _gameDataManager->OnGameResume();
}

void OrvikCloudManager::SendOperation(const std::string& op, Json data, OnReply<std::string> onResponse,
                                      const SendOptions& options) {
  if (!onResponse) onResponse = [](const std::string&) {};
  if (const char* reason = ReasonToRefuse(data, options)) {
    Utils::SystemLogError("{}", reason);
    // A refusal is answered before SendOperation returns and is never counted.
    onResponse("");
    return;
  }

  // Signed now and not when the request runs, so a logout in the meantime does not change whom the
  // operation speaks for.
  std::string token =
      GetJwtData(data, options.jwtPassphrase, options.useExistingDeviceToken, options.useExistingUserToken);
  if (options.shouldLog) Utils::SystemLog("Sending Request: op[{}]", op);
  if (op != UNCOUNTED_OPERATION) {
    ++_countOfOperationsInProgress;
    onResponse = [this, handle = std::move(onResponse)](const std::string& text) {
      // The count drops only after the handler has finished, even if it throws. When the handler
      // of a lone operation sends another, the count goes 1, 2, 1 and does not touch 0 in between.
      const Engine::ScopeGuard countDown([this] { --_countOfOperationsInProgress; });
      handle(text);
    };
  }
  StartRoutine(SendRequest(GetHost() + "/api.php?op=" + op, std::move(token), std::move(onResponse)));
}

std::string OrvikCloudManager::GetJwtData(Json& data, const std::optional<std::string>& jwtPassphrase,
                                          bool shouldAddDeviceToken, bool shouldAddUserToken) {
  // The tokens and app fields are written into the caller's object, so data is changed by this
  // call.
  if (shouldAddDeviceToken) data["device_token"] = User::GetDeviceToken();
  if (shouldAddUserToken) data["user_token"] = User::GetUserToken();
  AddAppFields(data);
  return JWTService::GenerateToken(Engine::DumpJson(data),
                                   jwtPassphrase ? *jwtPassphrase : User::GetUserJwtPassphrase());
}

// The parameters are values because the routine outlives the call that started it.
Engine::Routine OrvikCloudManager::SendRequest(std::string url, std::string jwtData, OnReply<std::string> onResponse) {
  // A token of exactly 10000 characters still goes as this single field; one more adds the second
  // part.
  std::vector<Engine::FormField> form = {{.name = "jwt", .value = jwtData}};
  // A file part makes the form multipart, which the service takes at any length.
  if (jwtData.size() > LONGEST_URL_ENCODED_TOKEN) form.push_back({.name = "empty_file", .fileName = "empty_file"});

  const auto request = Engine::Http::Post(url, form);
  co_await Engine::Until([&request] { return request->IsDone(); });
  if (request->Failed()) Utils::SystemLogError("SendRequest: url[{}] error[{}]", url, request->Error());
  onResponse(request->Failed() ? "" : request->Body());
}

}  // namespace OrvikCore::OrvikCloud
