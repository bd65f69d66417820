#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Testing {

/// The real `pizzeria-cloud` on a free port, with a data folder and keys of its own, for as long as this object lives.
/// It puts its address and keys into the environment, where a game started afterwards finds them.
class CloudService final {
 public:
  using Json = nlohmann::ordered_json;

  /// In place of an operation's name: all operations that have no fault of their own.
  static constexpr const char* ANY = "*";

  struct Request {
    std::string operation;
    Json payload;
    Json reply;  ///< The reply's "data" as the service made it, before any fault.
    size_t tokenLength = 0;
    bool multipart = false;
    bool hasEmptyFile = false;
  };

  /// `arguments` are further options of the program, such as "--in-review".
  explicit CloudService(const std::vector<std::string>& arguments = {});
  ~CloudService();
  CloudService(const CloudService&) = delete;
  CloudService& operator=(const CloudService&) = delete;

  const std::string& Url() const { return _url; }
  const std::string& Folder() const { return _folder; }

  /// Ends the program, so that connections are refused from now on.
  void Stop();

  /// The requests so far, in order of arrival.
  std::vector<Request> Received(const std::string& operation = ANY) const;
  /// The "analytics_data" of the events of that name.
  std::vector<Json> Events(const std::string& eventName) const;
  /// How many replies the service keeps back for callers that still wait for them.
  int Held() const;
  /// The mails so far, whole, oldest first.
  std::vector<std::string> Mails() const;

  // An operation has one fault at a time, which lasts until the next one or `Heal`.

  /// Carries the operation out, but keeps its replies back.
  void Hold(const std::string& operation) { SetFault(operation, {{"hold", true}}); }
  void Delay(const std::string& operation, int milliseconds) { SetFault(operation, {{"delayMs", milliseconds}}); }
  /// Ends the connection halfway through the reply.
  void Cut(const std::string& operation) { SetFault(operation, {{"cut", true}}); }
  /// Delivers the reply without the end of its JSON.
  void Garble(const std::string& operation) { SetFault(operation, {{"garble", true}}); }
  /// Sets fields in the real reply's "data".
  void SetFields(const std::string& operation, const Json& fields) { SetFault(operation, {{"fields", fields}}); }
  /// Answers with this instead of carrying the operation out.
  void Answer(const std::string& operation, const std::string& body, int status = 200);
  void Refuse(const std::string& operation, const std::string& error);
  /// Drops every fault and lets held replies go.
  void Heal();

 private:
  void SetFault(const std::string& operation, const Json& fault);

  std::string _folder;
  std::string _url;
  pid_t _process = 0;
};

}  // namespace Testing
