#include "tools/cloud/Controls.h"

#include <httplib.h>
#include <sys/socket.h>

#include <filesystem>
#include <thread>

namespace StandIn {
namespace {

constexpr const char* JSON_TYPE = "application/json";
/// How often a held reply looks whether its caller still waits.
constexpr auto CALLER_CHECK_INTERVAL = std::chrono::milliseconds(2);

int PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return -1;
}

/// The socket that the request came on, or -1. The library does not hand it to handlers, but the two ports of the
/// connection single it out among the process's open files.
int SocketOf(const httplib::Request& request) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
    const int socket = std::stoi(entry.path().filename().string());
    sockaddr_storage peer{}, own{};
    socklen_t peerLength = sizeof peer, ownLength = sizeof own;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0 &&
        getsockname(socket, reinterpret_cast<sockaddr*>(&own), &ownLength) == 0 &&
        PortOf(peer) == request.remote_port && PortOf(own) == request.local_port) {
      return socket;
    }
  }
  return -1;
}

/// The caller has not closed its end. It sends nothing more once its request is read, so a peek finds either nothing
/// yet or the end.
bool IsConnected(int socket) {
  char byte = 0;
  const ssize_t received = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  return received > 0 || (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

void CutShort(httplib::Response& response) {
  const std::string body = std::exchange(response.body, {});
  response.headers.clear();
  response.set_content_provider(body.size(), JSON_TYPE, [body](size_t, size_t, httplib::DataSink& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;
  });
}

void SetFields(httplib::Response& response, const Json& fields) {
  Json reply = Json::parse(response.body);
  reply["data"].update(fields);
  response.body = reply.dump();
}

}  // namespace

void Controls::Mount(httplib::Server& server) {
  server.Get("/controls/received", [this](const httplib::Request&, httplib::Response& response) {
    const std::lock_guard lock(_mutex);
    response.set_content(_received.dump(-1, ' ', false, Json::error_handler_t::replace), JSON_TYPE);
  });
  server.Get("/controls/held", [this](const httplib::Request&, httplib::Response& response) {
    const std::lock_guard lock(_mutex);
    response.set_content(Json{{"held", CountHeld()}}.dump(), JSON_TYPE);
  });
  server.Post("/controls/faults/(.+)", [this](const httplib::Request& request, httplib::Response&) {
    const Json asked = Json::parse(request.body);
    const std::lock_guard lock(_mutex);
    _faults[request.matches[1]] = {.hold = asked.value("hold", false),
                                   .delayMs = asked.value("delayMs", 0),
                                   .cut = asked.value("cut", false),
                                   .garble = asked.value("garble", false),
                                   .status = asked.value("status", 0),
                                   .body = asked.value("body", ""),
                                   .fields = asked.value("fields", Json::object())};
    _changed.notify_all();
  });
  server.Delete("/controls/faults", [this](const httplib::Request&, httplib::Response&) { Clear(); });
}

void Controls::Record(Json request) {
  const std::lock_guard lock(_mutex);
  _received.push_back(std::move(request));
}

bool Controls::Replaces(const std::string& operation) {
  const std::lock_guard lock(_mutex);
  return FaultOf(operation).status != 0;
}

void Controls::Spoil(const std::string& operation, const httplib::Request& request, httplib::Response& response) {
  std::unique_lock lock(_mutex);
  if (FaultOf(operation).hold) {
    // A reply that nobody waits for would keep a thread, and make the count of held replies wrong for a caller that
    // waits until all of its requests are held.
    const int socket = SocketOf(request);
    const auto held = _heldSockets.insert(socket);
    while (FaultOf(operation).hold && IsConnected(socket)) _changed.wait_for(lock, CALLER_CHECK_INTERVAL);
    _heldSockets.erase(held);
  }
  const Fault fault = FaultOf(operation);
  lock.unlock();

  std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
  if (fault.status != 0) {
    response.status = fault.status;
    response.body = fault.body;
  }
  if (!fault.fields.empty()) SetFields(response, fault.fields);
  if (fault.garble) response.body.erase(response.body.find_last_not_of("}\"") + 1);
  if (fault.cut) CutShort(response);
}

void Controls::Clear() {
  const std::lock_guard lock(_mutex);
  _faults.clear();
  _changed.notify_all();
}

int Controls::CountHeld() const { return static_cast<int>(std::ranges::count_if(_heldSockets, IsConnected)); }

Controls::Fault Controls::FaultOf(const std::string& operation) const {
  for (const std::string& key : {operation, std::string("*")}) {
    if (_faults.contains(key)) return _faults.at(key);
  }
  return {};
}

}  // namespace StandIn
