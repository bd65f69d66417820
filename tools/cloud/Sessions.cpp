/*
 * Opens sessions and finds them again, storing a token only as its fingerprint and the passphrase
 * not at all.
 */
#include "tools/cloud/Sessions.h"

#include "tools/cloud/Crypto.h"

namespace StandIn {
namespace {

// The passphrase is an HMAC over the token, keyed with the salt. `FindSession` gets the salt from
// the row and the token from its caller, and so arrives at the same passphrase that `OpenSession`
// gave out.
Session MakeSession(int64_t user, const std::string& token, const std::string& salt) {
  return {.user = user, .token = token, .passphrase = ToHex(Hmac(salt, token))};
}

}  // namespace

Session OpenSession(Database& database, int64_t user, int64_t device) {
  const std::string token = RandomSecret();
  const std::string salt = RandomSecret();
  database.Run("INSERT INTO sessions (token, salt, user, device) VALUES (?, ?, ?, ?)",
               {Fingerprint(token), salt, user, device});
  return MakeSession(user, token, salt);
}

std::optional<Session> FindSession(Database& database, const std::string& token, int64_t device) {
  const auto row =
      database.First("SELECT user, salt FROM sessions WHERE token = ? AND device = ?", {Fingerprint(token), device});
  if (!row) return std::nullopt;
  return MakeSession(row->Number(0), token, row->Text(1));
}

}  // namespace StandIn
