/*
 * Keeps players' saves in the database, one handler writing and one reading, both looking them up
 * by user, game and data version.
 */
#include "tools/cloud/Crypto.h"
#include "tools/cloud/operations/Operations.h"

namespace StandIn {
namespace {

Json SetGameData(Service& service, const Call& call) {
  const std::string data = call.Text("game_data");
  // Decoding serves only as a check; the text is stored still encoded and is given back unchanged.
  if (data.empty() || !DecodeBase64(data)) throw Refusal("Invalid game data");
  service.database.Run("REPLACE INTO saves VALUES (?, ?, ?, ?)",
                       {call.user, call.Number("game_id"), call.Number("game_data_version"), data});
  return {};
}

Json GetGameData(Service& service, const Call& call) {
  const auto save = service.database.First("SELECT data FROM saves WHERE user = ? AND game = ? AND version = ?",
                                           {call.user, call.Number("game_id"), call.Number("game_data_version")});
  // A save that does not exist is an ordinary reply with a marker, not a refusal.
  return {{"game_data", save ? save->Text(0) : "NO_DATA"}};
}

}  // namespace

void AddSaves(Service& service) {
  service.Add("set_game_data", Signer::User, SetGameData);
  service.Add("get_game_data", Signer::User, GetGameData);
}

}  // namespace StandIn
