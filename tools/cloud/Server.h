#pragma once

#include <memory>
#include <mutex>

#include "tools/cloud/Controls.h"
#include "tools/cloud/Service.h"

namespace httplib {
class ContentReader;
struct Request;
}  // namespace httplib

namespace StandIn {

/// The service on HTTP, on the loopback interface only.
class Server final {
 public:
  /// Takes its port and tells the service its address. Throws when the port is not to be had.
  explicit Server(Service& service);
  ~Server();

  /// Answers requests until another thread calls `Stop`.
  void Run();
  void Stop();

 private:
  void AnswerOperation(const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader& reader);
  void AddPage(const std::string& path, Service::Page page);
  int Bind();

  Service& _service;
  std::mutex _serviceMutex;
  Controls _controls;
  std::unique_ptr<httplib::Server> _http;
};

}  // namespace StandIn
