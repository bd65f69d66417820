#include "tools/cloud/Controls.h"

#include <httplib.h>

#include <thread>

namespace StandIn {
namespace {

constexpr const char* JSON_TYPE = "application/json";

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

void Controls::Spoil(const std::string& operation, httplib::Response& response) {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [&] { return !FaultOf(operation).hold; });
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

Controls::Fault Controls::FaultOf(const std::string& operation) const {
  for (const std::string& key : {operation, std::string("*")}) {
    if (_faults.contains(key)) return _faults.at(key);
  }
  return {};
}

}  // namespace StandIn
