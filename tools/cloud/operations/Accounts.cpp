/*
 * Signs users up, in, and in again after a forgotten password. An anonymous user is a row without
 * an email; `SignupLink` gives that same row an address and a password, and `Login` can then open
 * sessions for it on other devices. Both ways in end in `SignIn`, which hands out the token and
 * passphrase for later calls. A reset takes two steps: an operation mails a code, and a web page
 * exchanges it for a new password.
 */
#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "tools/cloud/Crypto.h"
#include "tools/cloud/Resources.h"
#include "tools/cloud/Sessions.h"
#include "tools/cloud/operations/Operations.h"

namespace StandIn {
namespace {

constexpr size_t MIN_PASSWORD_LENGTH = 6;
constexpr int64_t MAX_FAILED_LOGINS = 5;
constexpr int64_t FAILED_LOGIN_MEMORY_SECONDS = 15 * 60;
constexpr int64_t RESET_CODE_LIFE_SECONDS = 60 * 60;
constexpr const char* RESET_PATH = "/reset-password";
constexpr const char* PACKAGED_PRIVACY_POLICY = "data/OrvikCore/Text/privacy.txt";

std::string EmailOf(const Call& call) {
  std::string email = call.Text("email");
  if (!IsMailAddress(email)) throw Refusal("Invalid Email");
  return email;
}

// Each password gets a fresh salt, and one statement writes both, so the stored hash and salt
// belong together.
void SetPassword(Service& service, int64_t user, const std::string& password) {
  const std::string salt = RandomSecret();
  service.database.Run("UPDATE users SET salt = ?, password = ? WHERE id = ?",
                       {salt, HashPassword(password, salt), user});
}

Json SignIn(Service& service, int64_t user, int64_t device) {
  // Opened before the counts are taken, so that they include it and `sum` has a row to add up;
  // over no rows it would be NULL. Say user 7 has session 1 on device A and 2 on B, and user 8
  // then opens 3 on A. When user 7 signs in on C with session 4, the total is three devices, but
  // the latest sessions are 3, 2 and 4, so only two are active.
  const Session session = OpenSession(service.database, user, device);
  // A device is active for the user of its latest session.
  const auto counts = service.database.First(
      "SELECT count(DISTINCT device), sum(id IN (SELECT max(id) FROM sessions GROUP BY device)) FROM sessions "
      "WHERE user = ?",
      {user});
  return {{"user_token", session.token},
          {"jwt_passphrase", session.passphrase},
          {"total_devices_count", counts->Number(0)},
          {"active_devices_count", counts->Number(1)}};
}

Json SignupAnon(Service& service, const Call& call) {
  // Logging out has no operation of its own: the device just asks for a new anonymous user.
  service.database.Run("DELETE FROM sessions WHERE device = ? AND user IN (SELECT id FROM users WHERE email NOT NULL)",
                       {call.device});
  // The new row has no email, which is what marks its user as anonymous. The deletion above spares
  // sessions of anonymous users for the same reason.
  return SignIn(service, service.database.Number("INSERT INTO users DEFAULT VALUES RETURNING id"), call.device);
}

Json SignupLink(Service& service, const Call& call) {
  const std::string email = EmailOf(call);
  const std::string password = call.Text("password");
  if (password.size() < MIN_PASSWORD_LENGTH) throw Refusal("Invalid Password");
  if (service.database.First("SELECT 1 FROM users WHERE email = ?", {email})) throw Refusal("Email already exists");
  // The test for a missing address and the write are one statement, and `RETURNING 1` gives a row
  // only if it changed something. The password is set after this, so a user who already has an
  // address keeps the old one when refused.
  if (!service.database.First("UPDATE users SET email = ? WHERE id = ? AND email IS NULL RETURNING 1",
                              {email, call.user})) {
    throw Refusal("Already signed up");
  }
  SetPassword(service, call.user, password);
  return {};
}

Json Login(Service& service, const Call& call) {
  Database& database = service.database;
  const std::string email = EmailOf(call);
  const std::string password = call.Text("password");
  if (password.size() < MIN_PASSWORD_LENGTH) throw Refusal("Invalid Password");

  // Old failures go first, so the count below needs no condition on time.
  database.Run("DELETE FROM failed_logins WHERE time < unixepoch() - ?", {FAILED_LOGIN_MEMORY_SECONDS});
  // Failures count by address, whichever device they came from and whether or not an account
  // exists. After five in 15 minutes the sixth try is refused before its password is compared.
  // That refusal adds no row, so the lock ends as the old rows age out.
  if (database.Number("SELECT count(*) FROM failed_logins WHERE email = ?", {email}) >= MAX_FAILED_LOGINS) {
    throw Refusal("Too many login attempts");
  }

  const auto account = database.First("SELECT id, salt, password FROM users WHERE email = ?", {email});
  // Column 1 is the salt and column 2 the stored hash. An unknown address and a wrong password get
  // the same reply, and both count as a failure.
  if (!account || !SameSecret(account->Text(2), HashPassword(password, account->Text(1)))) {
    database.Run("INSERT INTO failed_logins VALUES (?, unixepoch())", {email});
    throw Refusal("Invalid email or password");
  }
  // A success wipes the count, so four wrong tries before it do not bring the next lock closer.
  database.Run("DELETE FROM failed_logins WHERE email = ?", {email});
  return SignIn(service, account->Number(0), call.device);
}

Json SendResetPasswordLink(Service& service, const Call& call) {
  const auto account = service.database.First("SELECT id, email FROM users WHERE email = ?", {EmailOf(call)});
  if (!account) throw Refusal("Invalid forgot password email");

  const std::string code = RandomSecret();
  // Only the fingerprint of the code is stored. The code itself leaves in the mail, and
  // `ResetPasswordPage` takes the fingerprint of what the link brings back to find this row.
  service.database.Run("REPLACE INTO password_resets VALUES (?, ?, unixepoch())",
                       {account->Number(0), Fingerprint(code)});
  service.mailbox.Send(
      {.to = account->Text(1),
       .subject = "Choose a new password",
       .body = fmt::format("Open this link within an hour, while the game is running:\n\n{}{}?code={}\n\n"
                           "If you did not ask for it, do nothing: your password stays as it is.",
                           service.address, RESET_PATH, code)});
  return {};
}

// Both arguments are taken as HTML. The pre-line style keeps the line breaks of plain text, which
// the privacy policy relies on.
std::string Html(const std::string& heading, const std::string& body) {
  return fmt::format(
      "<!doctype html><title>Orvik Games</title><body style='font-family: sans-serif; max-width: 40em; margin: auto; "
      "padding: 1em; white-space: pre-line'><h1>{}</h1>{}",
      heading, body);
}

std::string PrivacyPage(Service&, const std::map<std::string, std::string>&) {
  std::ostringstream policy;
  // Read anew for each request. If the file cannot be opened, the page shows its heading alone.
  policy << std::ifstream(ResourceFolder() / PACKAGED_PRIVACY_POLICY).rdbuf();
  return Html("Privacy policy", policy.str());
}

/// The page that the mailed link leads to. Its form posts back to the same address, which keeps the code.
std::string ResetPasswordPage(Service& service, const std::map<std::string, std::string>& fields) {
  const auto field = [&](const char* key) { return fields.contains(key) ? fields.at(key) : ""; };
  const auto page = [](const std::string& body) { return Html("Choose a new password", body); };

  const auto reset =
      service.database.First("SELECT user FROM password_resets WHERE code = ? AND time > unixepoch() - ?",
                             {Fingerprint(field("code")), RESET_CODE_LIFE_SECONDS});
  if (!reset) return page("<p>This link has expired or has been used. Ask for a new one in the game.");
  // One function serves both steps. The first visit brings no password, which reads as empty and
  // is shorter than six, so the form appears. A post with too short a password lands here as well,
  // and its code stays good for another try.
  if (field("password").size() < MIN_PASSWORD_LENGTH) {
    return page(fmt::format(
        "<form method=post><input type=password name=password minlength={} required> <button>Save</button></form>",
        MIN_PASSWORD_LENGTH));
  }
  SetPassword(service, reset->Number(0), field("password"));
  // The code is spent only once the password is set. Opening the link again then finds no row and
  // shows the message about an expired link.
  service.database.Run("DELETE FROM password_resets WHERE user = ?", {reset->Number(0)});
  // Whoever forgot a password has usually guessed until the account was locked.
  service.database.Run("DELETE FROM failed_logins WHERE email = (SELECT email FROM users WHERE id = ?)",
                       {reset->Number(0)});
  return page("<p>Your password has been changed.");
}

}  // namespace

void AddAccounts(Service& service) {
  // The first two operations create a session, so they can ask only for the device's key. The
  // other two come with the user token that a session gave.
  service.Add("signup_anon", Signer::Device, SignupAnon);
  service.Add("login", Signer::Device, Login);
  service.Add("signup_link", Signer::User, SignupLink);
  service.Add("send_reset_password_link", Signer::User, SendResetPasswordLink);
  service.pages[RESET_PATH] = ResetPasswordPage;
  service.pages["/privacy"] = PrivacyPage;
}

}  // namespace StandIn
