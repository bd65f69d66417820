#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real web server on a free loopback port, for the length of a test. Paths that were not set up answer 404.
class LoopbackServer final {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string contentType;
    /// The fields of the query and of the form, in either encoding.
    std::map<std::string, std::string> fields;
    /// The file name of each file part.
    std::map<std::string, std::string> fileNames;
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    /// Promises one byte more than the body, and then ends the connection.
    bool isCut = false;
  };

  /// Runs on one of the server's threads.
  using Handler = std::function<Reply(const Request&)>;

  LoopbackServer();
  ~LoopbackServer();

  /// "http://127.0.0.1:<port>" and then `path`.
  std::string Url(const std::string& path = "") const;

  /// Answers GET and POST of `path` from now on, and gives its address.
  std::string Handle(const std::string& path, Handler handler);
  std::string Serve(const std::string& path, std::string body, int status = 200);

  /// Keeps requests waiting for their answers until Release(), as a slow network does.
  void Hold();
  void Release();

  /// What has arrived so far, in order, answered or not.
  std::vector<Request> Requests() const;
  int CountRequests(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace Testing
