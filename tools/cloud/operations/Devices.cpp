/*
 * Registers devices and the games installed on them, and mails users a list of the devices they
 * are signed in on. `RegisterDevice` is where a device gets its token, so it is signed with the
 * public key; later calls are looked up by that token.
 */
#include <fmt/format.h>

#include "tools/cloud/Crypto.h"
#include "tools/cloud/operations/Operations.h"

namespace StandIn {
namespace {

constexpr int64_t SECONDS_BETWEEN_DEVICE_MAILS = 10 * 60;

/// False when the device has this game already.
bool AddInstall(Service& service, int64_t device, const Call& call) {
  // The statement returns a row only when it inserted one, so a single query both adds the install
  // and tells whether it was new.
  return service.database
      .First("INSERT OR IGNORE INTO installs VALUES (?, ?, ?) RETURNING 1",
             {device, call.Number("game_id"), call.Text("bundle_id")})
      .has_value();
}

Json RegisterDevice(Service& service, const Call& call) {
  const std::string token = RandomSecret();
  // Only the token's fingerprint stays here. `Service::Verify` takes the fingerprint of the token
  // in a later call to find this row.
  const int64_t device =
      service.database.Number("INSERT INTO devices (token, name, model, system) VALUES (?, ?, ?, ?) RETURNING id",
                              {Fingerprint(token), call.Text("name"), call.Text("model"), call.Text("systemName")});
  // The game that registers the device counts as installed from here on, so its own
  // `register_install` would be a duplicate.
  AddInstall(service, device, call);
  return {{"device_token", token}};
}

Json RegisterInstall(Service& service, const Call& call) {
  if (!AddInstall(service, call.device, call)) throw Refusal("Duplicate install");
  return {};
}

std::string ListDevices(Service& service, int64_t user) {
  std::string list;
  // `IN` lists a device once, however many sessions the user has on it.
  for (const auto& device : service.database.Run(
           "SELECT name, model FROM devices WHERE id IN (SELECT device FROM sessions WHERE user = ?)", {user})) {
    list += fmt::format("  - {} ({})\n", device.Text(0), device.Text(1));
  }
  return list;
}

Json SendManageDevicesEmail(Service& service, const Call& call) {
  // The comparison comes back as a number: a mail sent 599 seconds ago gives 1 and a refusal, one
  // sent 600 seconds ago gives 0. An anonymous user gives no row at all.
  const auto account = service.database.First(
      "SELECT email, devices_mailed_at > unixepoch() - ? FROM users WHERE id = ? AND email NOT NULL",
      {SECONDS_BETWEEN_DEVICE_MAILS, call.user});
  if (!account) throw Refusal("Not signed up");
  if (account->Number(1)) throw Refusal("TOO_MANY_FREQUENT_UPDATES");

  service.mailbox.Send({.to = account->Text(0),
                        .subject = "Your devices",
                        .body = fmt::format("These devices are signed in to your account:\n\n{}\n"
                                            "To add one, open the parents' area on it and choose \"Sign in\".\n"
                                            "To remove one, choose \"Log out\" there.",
                                            ListDevices(service, call.user))});
  // Noted after the mail is written, so a mail that fails does not start the ten minutes.
  service.database.Run("UPDATE users SET devices_mailed_at = unixepoch() WHERE id = ?", {call.user});
  return {};
}

}  // namespace

void AddDevices(Service& service) {
  service.Add("register_device", Signer::Public, RegisterDevice);
  service.Add("register_install", Signer::Device, RegisterInstall);
  service.Add("send_manage_devices_email", Signer::User, SendManageDevicesEmail);
}

}  // namespace StandIn
