#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "tools/cloud/Token.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace StandIn {

/// The tests' handle on the service, there only with --controls. `GET /controls/received` lists the requests so far;
/// `GET /controls/held` counts the replies kept back for callers that still wait for them;
/// `POST /controls/faults/OPERATION` says what goes wrong with that operation's replies from then on, "*" standing for
/// every operation that has no entry of its own. What it remembers stays in memory.
class Controls final {
 public:
  void Mount(httplib::Server& server);

  void Record(Json request);

  /// Whether the operation gets a made-up reply and so is not to be carried out.
  bool Replaces(const std::string& operation);

  /// Keeps back, replaces or damages the reply as asked. A reply is kept back only while its caller is connected.
  void Spoil(const std::string& operation, const httplib::Request& request, httplib::Response& response);

  /// Drops every fault, which lets held replies go.
  void Clear();

 private:
  struct Fault {
    bool hold = false;  ///< Until the fault is changed.
    int delayMs = 0;
    bool cut = false;     ///< The connection ends halfway through the body.
    bool garble = false;  ///< The transfer is sound, but the JSON lacks its end.
    int status = 0;       ///< Not 0: answer with this status and `body`.
    std::string body;
    Json fields = Json::object();  ///< Set in the reply's "data".
  };

  Fault FaultOf(const std::string& operation) const;
  int CountHeld() const;

  std::mutex _mutex;
  std::condition_variable _changed;
  std::map<std::string, Fault> _faults;
  Json _received = Json::array();
  /// The sockets of the connections whose replies are kept back.
  std::multiset<int> _heldSockets;
};

}  // namespace StandIn
