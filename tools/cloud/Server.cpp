/*
 * Puts the service on HTTP. Operations are posted with their name in the query's "op" and their
 * token in the form's "jwt"; pages and folders come from what the service has registered when the
 * constructor runs. The constructor also binds the port, `Run` then blocks in the accept loop, and
 * `Stop` ends it from another thread. Requests are answered on a pool of threads, and one mutex
 * lets a single operation or page at a time into the service.
 */
#include "tools/cloud/Server.h"

#include <fmt/format.h>
#include <httplib.h>

namespace StandIn {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr size_t MAX_BODY_BYTES = 8 << 20;
constexpr size_t THREADS = 24;

using Form = std::map<std::string, std::string>;

/// Read by hand because the library's own reading refuses a URL-encoded form of more than 8 KB.
Form ReadForm(const httplib::Request& request, const httplib::ContentReader& reader) {
  std::string body;
  std::string* target = &body;
  const auto append = [&](const char* data, size_t size) {
    target->append(data, size);
    return true;
  };

  Form form;
  if (request.is_multipart_form_data()) {
    // The library calls the first function at the start of a part and `append` for its content,
    // possibly in several pieces, so the first aims `target` at the part's field. The pointer
    // stays good because a map does not move its values when others are inserted. Two parts of one
    // name run together: "a" and "b" give "ab".
    reader(
        [&](const httplib::MultipartFormData& part) {
          target = &form[part.name];
          return true;
        },
        append);
  } else {
    reader(append);
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    // The library's fields may repeat a name but a `Form` cannot, so one value of a repeated field
    // is kept.
    form.insert(fields.begin(), fields.end());
  }
  return form;
}

Json Describe(const std::string& operation, const httplib::Request& request, const Form& form, const std::string& jwt,
              const Json& reply) {
  // Parsed again only for the record. A malformed token is recorded too, with a null payload and
  // the length of its text.
  const auto token = Token::Parse(jwt);
  return {{"operation", operation},
          {"payload", token ? token->Payload() : Json()},
          {"tokenLength", jwt.size()},
          {"multipart", request.is_multipart_form_data()},
          {"hasEmptyFile", form.contains("empty_file")},
          {"reply", reply}};
}

}  // namespace

Server::Server(Service& service) : _service(service), _http(std::make_unique<httplib::Server>()) {
  _http->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
  // An idle connection would hold a thread, and hold up the stop.
  _http->set_keep_alive_max_count(1);
  _http->set_tcp_nodelay(true);
  _http->set_payload_max_length(MAX_BODY_BYTES);
  // The library's default lets a second process share the port.
  _http->set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });

  _http->Post("/api\\.php",
              [this](const httplib::Request& request, httplib::Response& response,
                     const httplib::ContentReader& reader) { AnswerOperation(request, response, reader); });
  for (const auto& [path, page] : service.pages) AddPage(path, page);
  for (const auto& [path, folder] : service.folders) _http->set_mount_point(path, folder);
  if (service.options.controls) _controls.Mount(*_http);

  // Binding here and not in `Run` makes the address known, and a port that is taken an exception,
  // before any request is answered. Handlers put this address into links.
  service.address = fmt::format("http://{}:{}", LOOPBACK, Bind());
}

Server::~Server() = default;

void Server::Run() { _http->listen_after_bind(); }

void Server::Stop() {
  _controls.Clear();
  // A stop before the accept loop has begun would be lost.
  while (!_http->is_running()) std::this_thread::yield();
  _http->stop();
}

void Server::AnswerOperation(const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader) {
  const std::string operation = request.get_param_value("op");
  const Form form = ReadForm(request, reader);
  const std::string jwt = form.contains("jwt") ? form.at("jwt") : "";

  Json reply;
  // An operation that the controls replace never reaches the service and leaves the reply null,
  // written out as "null" before `Spoil` gets the response. The lock ends with this block, so
  // writing the reply does not hold up other requests.
  if (!_controls.Replaces(operation)) {
    const std::lock_guard lock(_serviceMutex);
    reply = _service.Answer(operation, jwt);
  }
  response.set_content(reply.dump(), "application/json");

  if (_service.options.controls) {
    _controls.Record(Describe(operation, request, form, jwt, reply));
    _controls.Spoil(operation, request, response);
  }
}

void Server::AddPage(const std::string& path, Service::Page page) {
  // The library keeps this function after `AddPage` returns, so the page is captured by copy. One
  // function serves GET and POST because the library puts the query and a URL-encoded form into
  // the same params.
  const auto show = [this, page](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(_serviceMutex);
    response.set_content(page(_service, {request.params.begin(), request.params.end()}), "text/html; charset=utf-8");
  };
  _http->Get(path, show).Post(path, show);
}

int Server::Bind() {
  const int wanted = _service.options.port;
  if (wanted != 0 && _http->bind_to_port(LOOPBACK, wanted)) return wanted;
  // Only port 0 lets the system choose. A wanted port that could not be bound gives -1 and so the
  // exception, never another port.
  const int port = wanted == 0 ? _http->bind_to_any_port(LOOPBACK) : -1;
  if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", LOOPBACK, wanted));
  return port;
}

}  // namespace StandIn
