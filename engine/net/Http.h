#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A request on its way, and then its answer. Letting go of the last pointer to it aborts it.
/// It ends only inside Http::Poll(), never in the call that makes it.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  bool IsDone() const { return _isDone; }

  /// A network failure, or a status of 400 or more.
  bool Failed() const { return !_error.empty(); }

  /// Empty unless it failed; for an error status, such as "HTTP 404".
  const std::string& Error() const { return _error; }

  /// 0 when no server answered.
  int Status() const { return _status; }

  /// From 0 to 1; stays 0 until the end when the server does not tell the length.
  float Progress() const { return _isDone ? 1 : _progress; }

  const std::string& Body() const { return _body; }

 protected:
  bool _isDone = false;
  int _status = 0;
  float _progress = 0;
  std::string _error;
  std::string _body;
};

/// One field of a form. With a `fileName` it is a file part, and the whole form is sent as multipart/form-data.
struct FormField {
  std::string name;
  std::string value;
  std::optional<std::string> fileName;
};

struct HttpOptions {
  /// Also takes "file://" followed by a path, or a bare absolute path. Never for an address that came from outside.
  bool allowLocalFile = false;

  /// A longer answer fails the request.
  size_t maxBodyBytes = 32 << 20;
};

/// Web requests that never block: http and https only, also after a redirect, with certificates checked.
class Http final {
 public:
  Http() = delete;

  static std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options = {});
  static std::shared_ptr<HttpRequest> Post(const std::string& url, const std::vector<FormField>& form);

  /// Moves all requests on. Called once a frame.
  static void Poll();

  /// How many requests have not ended.
  static int InFlight();
};

}  // namespace Engine
