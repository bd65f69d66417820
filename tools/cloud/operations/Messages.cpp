/*
 * Passes feedback and contact forms on to the support address and keeps a list of newsletter
 * subscribers.
 */
#include <fmt/format.h>

#include "tools/cloud/operations/Operations.h"

namespace StandIn {
namespace {

constexpr const char* SUPPORT_ADDRESS = "support@orvikgames.example";

/// Passes on a form whose fields begin with `prefix`.
void MailSupport(Service& service, const Call& call, const std::string& prefix, const std::string& subject) {
  // With the prefix "feedback_" this reads "feedback_message", "feedback_name" and
  // "feedback_email", while the game's own fields have no prefix. A `Mail` has no field for a
  // sender, so the player's name and address go into the body.
  service.mailbox.Send({.to = SUPPORT_ADDRESS,
                        .subject = subject,
                        .body = fmt::format("{}\n\n-- \n{} <{}>\nGame {}, version {}; installed games: {}",
                                            call.Text(prefix + "message"), call.Text(prefix + "name"),
                                            call.Text(prefix + "email"), call.Number("game_id"), call.Text("version"),
                                            call.Field("installed_games", Json::value_t::array).dump())});
}

Json SendFeedbackEmail(Service& service, const Call& call) {
  MailSupport(service, call, "feedback_", "Feedback");
  return {};
}

Json SendContactUsEmail(Service& service, const Call& call) {
  MailSupport(service, call, "contactus_", "Contact: " + call.Text("contactus_topic"));
  return {};
}

Json SubscribeToNewsletter(Service& service, const Call& call) {
  if (!IsMailAddress(call.Text("email"))) throw Refusal("Invalid Email");
  // `OR IGNORE` makes a clash with a row already there a success, so subscribing twice is no error
  // for the game.
  service.database.Run("INSERT OR IGNORE INTO subscribers VALUES (?)", {call.Text("email")});
  return {};
}

}  // namespace

void AddMessages(Service& service) {
  // All three need a user's session, but an anonymous one will do: none of them asks whether the
  // user has an address on record.
  service.Add("send_feedback_email", Signer::User, SendFeedbackEmail);
  service.Add("send_contactus_email", Signer::User, SendContactUsEmail);
  service.Add("subscribe_to_newsletter", Signer::User, SubscribeToNewsletter);
}

}  // namespace StandIn
