#pragma once

#include <memory>
#include <string>

#include "engine/core/Json.h"

namespace OrvikCore::OrvikCloud {

/// The envelope of every reply. An empty or unreadable text, as after a failed request, makes an `Error` record.
class Response {
 public:
  enum class ResultType { Ok, Error };

  Response() = default;
  explicit Response(const std::string& responseText);
  Response(const Response&) = default;
  Response& operator=(const Response&) = default;
  virtual ~Response() = default;

  static Response GetFailureResponse(bool isLocalResponse);
  /// The reply's "data" object; its top level when it has no such object; none when there is nothing to read.
  static std::shared_ptr<const Engine::Json> ParseData(const std::string& responseString);

  bool IsResultOk() const { return resultType == ResultType::Ok; }
  std::string GetStringFromData(const std::string& fromKey, bool logErrorOnFailure) const;
  /// A value of another kind gives its text form; a missing or null one gives an empty text.
  std::string GetStringFromDictionary(const Engine::Json* dictionary, const std::string& fromKey,
                                      bool logErrorOnFailure) const;
  virtual void Log() const;

  ResultType resultType = ResultType::Ok;
  /// Made on the device, because a local check refused the operation.
  bool isLocalResponse = false;
  std::string result, status, message, error;
  std::shared_ptr<const Engine::Json> data;
  /// The raw reply. It can hold tokens, so it is not for the log.
  std::string text;

 protected:
  /// The dotted name by which log lines know a record. It is handed down because the base already logs while it is
  /// made.
  struct ClassName {
    const char* text;
  };

  explicit Response(ClassName className) : _className(className.text) {}
  Response(ClassName className, const std::string& responseText);

  const char* GetClassName() const { return _className; }

 private:
  static constexpr const char* CLASS_NAME = "OrvikCore.OrvikCloud.Response";

  const char* _className = CLASS_NAME;
};

}  // namespace OrvikCore::OrvikCloud
