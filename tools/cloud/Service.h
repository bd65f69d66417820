#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/cloud/Call.h"
#include "tools/cloud/Database.h"
#include "tools/cloud/Mailbox.h"
#include "tools/cloud/Options.h"

namespace StandIn {

/// Whose key signs an operation. It also says which tokens the payload carries: none, the device's, or both.
enum class Signer { Public, Device, User };

/// The service without its transport: what it keeps, and the operations and pages that the files of operations/ add.
/// Handlers run one at a time.
class Service final {
 public:
  /// Gives the operation's own reply fields, or throws a `Refusal`.
  using Handler = Json (*)(Service&, const Call&);
  /// Adds fields to the reply to an analytics event, which is the call's "analytics_data".
  using EventReplier = std::function<void(Service&, const Call&, Json& reply)>;
  /// Gives the HTML of a page from the fields of its query and form.
  using Page = std::string (*)(Service&, const std::map<std::string, std::string>& fields);

  explicit Service(Options options);

  void Add(const std::string& operation, Signer signer, Handler handler);

  /// The whole reply to a request, in its envelope.
  Json Answer(const std::string& operation, const std::string& jwt);

  const Options options;
  Database database;
  const Mailbox mailbox;
  std::string address;  ///< "http://127.0.0.1:port", once the server listens.
  std::vector<EventReplier> eventRepliers;
  std::map<std::string, Page> pages;           ///< By path.
  std::map<std::string, std::string> folders;  ///< Folders whose files are served, by the path they are found under.

 private:
  struct Operation {
    Signer signer;
    Handler handler;
  };

  Call Verify(Signer signer, const Token& token);

  std::map<std::string, Operation> _operations;
};

}  // namespace StandIn
