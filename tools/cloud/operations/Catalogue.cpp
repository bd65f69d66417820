/*
 * Offers the game's packaged catalogue with its addresses turned towards this service, and
 * registers the folders that those addresses lead to. The catalogue is built for each request,
 * because it contains the service's address, which is known only once the port is bound. A game
 * sends the date of the copy it holds and gets the whole catalogue only when that differs.
 */
#include <fmt/format.h>

#include <fstream>

#include "tools/cloud/Resources.h"
#include "tools/cloud/operations/Operations.h"

namespace StandIn {
namespace {

constexpr const char* PACKAGED_CATALOGUE = "data/OrvikCore/Library/DefaultData/LibraryDefaultJson.json";
constexpr std::string_view PACKAGED_ADDRESS = "https://media.orvikgames.example";
constexpr std::string_view NAME_KEY_START = "game_";

// Goes down through arrays and objects and changes strings in place. Only the packaged start is
// swapped, so what follows it, such as "/a.png", is kept; strings that begin otherwise stay as
// they are.
void MoveAddresses(Json& json, const std::string& address) {
  if (json.is_structured()) {
    for (Json& inner : json) MoveAddresses(inner, address);
  } else if (json.is_string() && json.get<std::string>().starts_with(PACKAGED_ADDRESS)) {
    json = address + json.get<std::string>().substr(PACKAGED_ADDRESS.size());
  }
}

/// The game's packaged catalogue with its pictures served from here, and with the trailers that there are.
Json MakeCatalogue(const Service& service) {
  Json catalogue = Json::parse(std::ifstream(ResourceFolder() / PACKAGED_CATALOGUE));
  MoveAddresses(catalogue, service.address + "/media");
  for (Json& game : catalogue["games"]) {
    // The key "game_pizza" gives "pizza.mp4". The start is cut by length without being compared,
    // so every key has to begin with it. A game without such a file keeps the video address it
    // had.
    const std::string file = game["displayNameKey"].get<std::string>().substr(NAME_KEY_START.size()) + ".mp4";
    if (std::filesystem::exists(ResourceFolder() / "videos/trailers" / file)) {
      game["videoUrl"] = service.address + "/trailers/" + file;
    }
  }
  // A catalogue that a game has kept from a service on another port is out of date too.
  catalogue["dateModified"] = fmt::format("{} at {}", catalogue["dateModified"].get<std::string>(), service.address);
  return catalogue;
}

Json GetLibrary(Service& service, const Call& call) {
  const Json catalogue = MakeCatalogue(service);
  // A missing date reads as null, which equals no string, so a game without a catalogue gets the
  // whole one.
  const bool isUpToDate = call.Object("library_data").value("date_modified", Json()) == catalogue["dateModified"];
  return {{"is_game_in_review", service.options.inReview ? "1" : "0"},
          {"should_send_analytics_events", service.options.refuseAnalytics ? "0" : "1"},
          {"library_json", isUpToDate ? "ALREADY_UP_TO_DATE" : catalogue.dump()}};
}

}  // namespace

void AddCatalogue(Service& service) {
  service.Add("get_library", Signer::User, GetLibrary);
  // These two paths must match the ones that `MakeCatalogue` writes into the addresses.
  service.folders["/media"] = ResourceFolder() / "files/media";
  service.folders["/trailers"] = ResourceFolder() / "videos/trailers";
}

}  // namespace StandIn
