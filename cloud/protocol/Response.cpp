/*
 * Reads the text of a reply into the envelope that the other reply types build on. The constructor
 * has ParseData take the "data" object out of the JSON and then copies the text fields from it.
 * Whatever stops the reading early leaves the record an Error with those fields empty.
 */
#include "cloud/protocol/Response.h"

#include <nlohmann/json.hpp>

#include "cloud/protocol/Secrets.h"
#include "engine/core/Enum.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::OrvikCloud {
namespace {

using Engine::Json;

// A reason without that marker stays whole, since find then gives npos and substr takes
// everything.
void LogUnreadable(const std::string& responseString, const std::string& reason) {
  // The parser quotes what it read last, which can be a token that was cut short.
  Utils::SystemLogError("Failed to get response data! responseString[{}] Exception: {}", MaskSecrets(responseString),
                        reason.substr(0, reason.find("; last read")));
}

}  // namespace

Response::Response(const std::string& responseText) : Response(ClassName{CLASS_NAME}, responseText) {}

Response::Response(ClassName className, const std::string& responseText)
    : resultType(ResultType::Error), text(responseText), _className(className.text) {
  if (text.empty()) {
    Utils::SystemLogError("responseText is null or empry!");
    return;
  }
  data = ParseData(text);
  if (!data || data->empty()) {
    Utils::SystemLogError("data is empry!");
    return;
  }
  result = GetStringFromData("result", true);
  status = GetStringFromData("status", true);
  message = GetStringFromData("message", true);
  error = GetStringFromData("error", false);
  // The record began as Error, so only "1" makes it Ok. An Ok record therefore has data that is
  // not null, and derived constructors dereference it on that ground.
  if (result == "1") resultType = ResultType::Ok;
}

Response Response::GetFailureResponse(bool isLocalResponse) {
  Response response;
  response.resultType = ResultType::Error;
  response.isLocalResponse = isLocalResponse;
  return response;
}

std::shared_ptr<const Json> Response::ParseData(const std::string& responseString) {
  std::string parseError;
  Json root = Engine::ParseJson(responseString, &parseError);
  if (!root.is_object()) {
    LogUnreadable(responseString, root.is_discarded() ? parseError : "the reply is not an object");
    return nullptr;
  }
  // A null "data" gives none. A missing one, or one that is not an object, is logged and the top
  // level is read instead, so {"result":"1"} still ends as Ok.
  if (const auto inner = root.find("data"); inner != root.end()) {
    if (inner->is_null()) return nullptr;
    if (inner->is_object()) return std::make_shared<Json>(std::move(*inner));
  }
  LogUnreadable(responseString, "the reply has no data object");
  return std::make_shared<Json>(std::move(root));
}

std::string Response::GetStringFromData(const std::string& fromKey, bool logErrorOnFailure) const {
  return GetStringFromDictionary(data.get(), fromKey, logErrorOnFailure);
}

std::string Response::GetStringFromDictionary(const Json* dictionary, const std::string& fromKey,
                                              bool logErrorOnFailure) const {
  if (!dictionary) {
    Utils::SystemLogError("dictionary is null!");
    return "";
  }
  const auto value = dictionary->find(fromKey);
  const bool isPresent = value != dictionary->end();
  if (isPresent && value->is_string()) return *value;
  // Numbers and booleans come back as their JSON text, so a result of 1 without quotes also passes
  // the constructor's test for "1".
  if (isPresent && !value->is_null()) return Engine::DumpJson(*value);

  // Only a missing or a null value gets this far.
  if (logErrorOnFailure) {
    Utils::SystemLogError("{} fromKey[{}] responseType[{}]",
                          isPresent ? "valueObject is not string" : "Failed to get value from response!", fromKey,
                          _className);
  }
  return "";
}

void Response::Log() const {
  const std::string line = fmt::format("{}: message[{}] result[{}]", _className, message, Engine::EnumName(resultType));
  IsResultOk() ? Utils::SystemLog("{}", line) : Utils::SystemLogError("{}", line);
}

}  // namespace OrvikCore::OrvikCloud
