/*
 * Turns an operation's name and a token into a whole reply: it finds the entry that `Add` stored,
 * parses and verifies the token, runs the handler and merges the handler's fields into the
 * envelope. A `Refusal` thrown on the way becomes a failure reply, so handlers just throw; other
 * exceptions pass through to the caller.
 */
#include "tools/cloud/Service.h"

#include "tools/cloud/Crypto.h"
#include "tools/cloud/Sessions.h"

namespace StandIn {
namespace {

Json Envelope(const Json& fields) { return {{"data", fields}}; }

void RequireAppFields(const Call& call) {
  for (const char* key : {"game_id", "build_number", "cms_version", "creative_version", "orvikcore_version"}) {
    call.Number(key);
  }
  for (const char* key : {"bundle_id", "platform", "version", "gameVersion"}) call.Text(key);
}

}  // namespace

// `options` is declared first and so initialised first. The other two read it and not
// `startOptions`, which has been moved from by then.
Service::Service(Options startOptions)
    : options(std::move(startOptions)),
      database(options.dataFolder + "/cloud.sqlite"),
      mailbox(options.dataFolder + "/mail") {}

void Service::Add(const std::string& operation, Signer signer, Handler handler) {
  _operations[operation] = {signer, handler};
}

Json Service::Answer(const std::string& operation, const std::string& jwt) {
  try {
    const auto entry = _operations.find(operation);
    if (entry == _operations.end()) throw Refusal("Unknown operation");
    const auto token = Token::Parse(jwt);
    if (!token) throw Refusal("Malformed token");

    const Json own = entry->second.handler(*this, Verify(entry->second.signer, *token));
    Json reply = {{"result", "1"}, {"status", "success"}, {"message", operation}};
    // A handler that returns `{}` gives null, which `update` would reject with an exception.
    // Otherwise the handler's fields win over the three above.
    if (!own.is_null()) reply.update(own);
    return Envelope(reply);
  } catch (const Refusal& refusal) {
    return Envelope({{"result", "0"}, {"status", "failure"}, {"message", refusal.what()}, {"error", refusal.what()}});
  }
}

// The payload is read before its signature is proved, because it names the device and session
// whose key is needed. A user's call must pass both lookups, and the session's passphrase then
// replaces the device key.
Call Service::Verify(Signer signer, const Token& token) {
  Call call{.fields = token.Payload()};
  std::string key = options.publicKey;
  if (signer != Signer::Public) {
    const auto device =
        database.First("SELECT id FROM devices WHERE token = ?", {Fingerprint(call.Text("device_token"))});
    if (!device) throw Refusal("Unknown device");
    call.device = device->Number(0);
    key = options.deviceKey;
  }
  if (signer == Signer::User) {
    const auto session = FindSession(database, call.Text("user_token"), call.device);
    if (!session) throw Refusal("Unknown user");
    call.user = session->user;
    key = session->passphrase;
  }
  if (!token.IsSignedWith(key)) throw Refusal("Invalid signature");
  RequireAppFields(call);
  return call;
}

}  // namespace StandIn
