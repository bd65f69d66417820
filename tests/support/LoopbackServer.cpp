/*
 * Runs an HTTP server on a thread of its own and answers from a table of handlers, looked up by
 * path. A request is turned into a plain record, noted down, kept waiting while the server is
 * held, and then given to its handler on a worker thread. One mutex guards the table, the records
 * and the hold flag, which the test and the workers share.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Testing {
namespace {

constexpr const char* CONTENT_TYPE = "application/octet-stream";
constexpr const char* HOST = "127.0.0.1";
// A held request occupies its worker, so at most 24 can be noted and waiting at once; further ones
// are not yet in Requests().
constexpr size_t WORKER_THREADS = 24;

LoopbackServer::Request Describe(const httplib::Request& received) {
  LoopbackServer::Request request{received.method,
                                  received.path,
                                  received.get_header_value("Content-Type"),
                                  {received.params.begin(), received.params.end()}};
  for (const auto& [name, part] : received.files) {
    // A part replaces a query field of the same name. A file's content lands here too, and its
    // file name goes in the other map.
    request.fields[name] = part.content;
    if (!part.filename.empty()) request.fileNames[name] = part.filename;
  }
  return request;
}

}  // namespace

struct LoopbackServer::State {
  Reply Answer(const Request& request) {
    std::unique_lock lock(mutex);
    // Noted before the wait, so that a test can see a held request arrive.
    requests.push_back(request);
    released.wait(lock, [this] { return !isHeld; });
    // Looked up after the wait, so a handler that was set during the hold counts.
    const auto entry = handlers.find(request.path);
    if (entry == handlers.end()) return {.status = 404};
    // The copy lets the handler run without the lock: it may call the server's methods, and it may
    // be replaced meanwhile.
    const Handler handler = entry->second;
    lock.unlock();
    return handler(request);
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::condition_variable released;
  bool isHeld = false;
  std::map<std::string, Handler> handlers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
    const Reply reply = _state->Answer(Describe(request));
    response.status = reply.status;
    // This replaces the whole header map, so it must come before the content sets its type.
    response.headers = {reply.headers.begin(), reply.headers.end()};
    if (!reply.isCut) return response.set_content(reply.body, CONTENT_TYPE);
    // A body of 10 bytes is announced as 11; returning false then ends the connection one byte
    // short. The body is captured by value because the provider runs after this function has
    // returned.
    response.set_content_provider(reply.body.size() + 1, CONTENT_TYPE,
                                  [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(body.data(), body.size());
                                    return false;
                                  });
  };
  httplib::Server& server = _state->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
  // An idle connection that is kept alive would hold up the end of the test.
  server.set_keep_alive_max_count(1).set_tcp_nodelay(true).Get(".*", answer).Post(".*", answer);
  _state->port = server.bind_to_any_port(HOST);
  if (_state->port < 0) throw std::runtime_error("No free port on loopback");
  _state->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Held workers wait without a time limit, so the join below would never return if they were not
  // let go first.
  Release();
  _state->server.stop();
  _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return std::string("http://") + HOST + ":" + std::to_string(_state->port) + path;
}

std::string LoopbackServer::Handle(const std::string& path, Handler handler) {
  const std::scoped_lock lock(_state->mutex);
  _state->handlers[path] = std::move(handler);
  return Url(path);
}

std::string LoopbackServer::Serve(const std::string& path, std::string body, int status) {
  return Handle(path, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

void LoopbackServer::Hold() {
  const std::scoped_lock lock(_state->mutex);
  _state->isHeld = true;
}

void LoopbackServer::Release() {
  const std::scoped_lock lock(_state->mutex);
  _state->isHeld = false;
  _state->released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(_state->mutex);
  return _state->requests;
}

int LoopbackServer::CountRequests(const std::string& path) const {
  // Takes no lock itself: Requests() does, and the mutex cannot be locked twice by one thread.
  return static_cast<int>(std::ranges::count(Requests(), path, &Request::path));
}

}  // namespace Testing
