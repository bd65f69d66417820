/*
 * Answers events that ask for creatives with the promotions of one scene. AddPromotions hooks
 * AddToReply into the event repliers, and AddToReply builds a Campaign for each event it accepts,
 * from the service's options and the event's local info. Every creative starts from Widget, gains
 * further fields by merging, and is wrapped by Item before it enters a list. Captions are given as
 * keys, so each needs its text in the base data that Creatives sends.
 */
#include <fmt/format.h>

#include "tools/cloud/Resources.h"
#include "tools/cloud/operations/Operations.h"

namespace StandIn {
namespace {

// Goes out as a number in each widget and as text in the base data. Creatives compares that text
// with the date the event reports, so a new value here makes it send the texts again.
constexpr int64_t PUBLISHED = 1767225600;
// Both are in seconds, DAY being 24 * 60 * 60 = 86400, unlike the card interval below.
constexpr int MINUTE = 60, DAY = 24 * 60 * MINUTE;
constexpr int CARD_MILLISECONDS = 3000;

struct Game {
  int id;
  const char* slug;
};
constexpr Game DINO{6, "dino"}, BAKERY{7, "bakery"}, ROBOT{10, "robot"}, OWL{13, "owl"}, FARM{11, "farm"};
constexpr Game BUNDLE{1000001, "adventures"};

/// A record travels as a text inside its list.
Json Item(const char* type, const Json& record) { return {{"type", type}, {"data", record.dump()}}; }

/// Writes the replies to one event that asks for creatives.
class Campaign final {
 public:
  Campaign(const Service& service, const Json& localInfo)
      : _address(service.address), _sendsAll(service.options.allPromotions), _localInfo(localInfo) {}

  /// Null for a scene that has none.
  Json Creatives(const std::string& scene) const {
    // Home has a list under either option, Snapshot only with all promotions, and every other
    // scene falls through to null.
    const Json list = scene == "Home" ? ForHome() : scene == "Snapshot" && _sendsAll ? ForSessionEnd() : Json();
    if (list.is_null()) return nullptr;

    Json root = {{"sceneName", scene}, {"list", list}, {"maxAutoPopsAmount", _sendsAll ? 1 : 0}};
    // A missing date reads as null and so differs. The date must come as text, since a JSON number
    // never equals a string.
    const bool hasBaseData = _localInfo.value("base_data_date_modified", Json()) == std::to_string(PUBLISHED);
    // The mere presence of did_user_change_settings brings the texts again, even if its value is
    // false.
    if (!hasBaseData || _localInfo.contains("did_user_change_settings")) {
      root["baseData"] = BaseData("creativeVersion", {{"play", "Play!"},
                                                      {"get", "Get them all!"},
                                                      {"rate", "Rate us"},
                                                      {"rate_body", "Do you like our games?\nTell the world!"},
                                                      {"more", "More games"},
                                                      {"read", "Read on"}});
      root["baseData"]["conversionPeriods"] = {{{"creativeType", "CrossPromotion"}, {"period", DAY}}};
    }
    return root;
  }

  Json Cards() const {
    Json games = Json::array();
    for (const Game& game : {DINO, BAKERY, ROBOT, OWL, FARM}) {
      const std::string cover = fmt::format("{}/media/library/{}_cover.png", _address, game.slug);
      // The size is read before the push, so local ids count from 1: DINO gets 1 and FARM gets 5.
      games.push_back(
          {{"localId", games.size() + 1}, {"gameId", game.id}, {"assets", {{"snapshotCardCoverPhoto", cover}}}});
    }
    const Json card = {
        {"id", 21}, {"games", games}, {"numOfCards", 4}, {"rotationInterval", DAY}, {"audioUrl", Sound()}};
    return {{"id", 20},
            {"cards", Json::array({Item("CrossPromotion", card)})},
            {"baseData", BaseData("snapshotVersion", {{"headline", "More games to play"}})},
            {"snapshotCardsInterval", CARD_MILLISECONDS},
            {"snapshotBottomSectionTitleKey", "headline"}};
  }

 private:
  Json ForHome() const {
    Json games = GameCreative(1, "BottomLeft", 1, {DINO, BAKERY});
    games.update(Popup("play"));
    games.update({{"ctaType", "Popup"}, {"badgeUrl", Picture("badge")}, {"filter", "Uninstalled"}});
    if (!_sendsAll) return Json::array({Item("CrossPromotion", games)});
    games.update({{"offerDuration", 10 * MINUTE}, {"audioUrl", Sound()}});

    // Slots stay distinct within a corner: on the left the games take 1 and the bundle 2, on the
    // right the library takes 1 and the rating 2.
    Json bundle = BundleCreative(2, "BottomLeft", 2);
    bundle.update(Popup("get"));
    bundle["ctaType"] = "Popup";

    Json rating = PictureCreative(3, "BottomRight", 2, "rating", "rate");
    rating.update({{"widgetTextKey", "rate"}, {"popupTextKey", "rate_body"}});

    // A braced list becomes a JSON object only if each element is a two-element array that begins
    // with a string. These elements are objects, so the result is an array.
    return {Item("CrossPromotion", games), Item("BundleCrossPromotion", bundle), Item("RateUs", rating),
            Item("LibraryScene", PictureCreative(4, "BottomRight", 1, "library", "more"))};
  }

  /// The link pops up by itself after a game; the other two lead to catalogue pages.
  Json ForSessionEnd() const {
    Json link = PictureCreative(5, "BottomRight", 2, "news", "read");
    link.update({{"url", "https://www.orvikgames.example/news"},
                 {"showPopupFirst", true},
                 {"autoPopSources", Json::array({"GamePlay"})},
                 {"autoPopCooldown", MINUTE}});
    return {Item("CustomUrl", link), Item("CrossPromotion", GameCreative(6, "BottomLeft", 2, {ROBOT, OWL})),
            Item("BundleCrossPromotion", BundleCreative(7, "BottomRight", 1))};
  }

  static Json Widget(int id, const char* corner, int slot) {
    return {{"id", id},
            {"timestamp", PUBLISHED},
            {"hasWidget", true},
            {"widgetAreaType", corner},
            {"widgetAreaTypeOrder", slot}};
  }

  Json Popup(const char* captionKey) const {
    return {{"hasPopup", true},
            {"ctaButtonImageUrl", Picture("button")},
            {"closeButtonImageUrl", Picture("close")},
            {"popupCTATextKey", captionKey}};
  }

  Json GameCreative(int id, const char* corner, int slot, std::initializer_list<Game> games) const {
    Json creative = Widget(id, corner, slot);
    creative.update({{"rotationInterval", DAY}, {"showLogo", true}});
    // The first push turns the absent entry into an array; with no games the key would not appear
    // at all.
    for (const Game& game : games) creative["games"].push_back({{"gameId", game.id}, {"assets", Assets(game.slug)}});
    return creative;
  }

  Json BundleCreative(int id, const char* corner, int slot) const {
    Json creative = Widget(id, corner, slot);
    creative["bundles"].push_back({{"bundleId", BUNDLE.id}, {"assets", Assets(BUNDLE.slug)}});
    return creative;
  }

  Json PictureCreative(int id, const char* corner, int slot, const std::string& name, const char* captionKey) const {
    Json creative = Widget(id, corner, slot);
    creative.update(Popup(captionKey));
    creative.update({{"widgetFrameUrl", Picture(name + "_widget")}, {"popupFrameUrl", Picture(name + "_popup")}});
    return creative;
  }

  /// The texts are in English, whatever was asked for.
  Json BaseData(const char* versionKey, const std::map<std::string, std::string>& texts) const {
    Json baseData = {{versionKey, 1},
                     {"dateModified", std::to_string(PUBLISHED)},
                     {"languageCode", "en"},
                     {"requestedLanguageCode", _localInfo.value("language_code", Json())}};
    // The map is sorted by key, so "get" is written first and "read" last, whatever order the
    // caller used.
    for (const auto& [key, text] : texts) baseData["localizationTexts"].push_back({{"key", key}, {"value", text}});
    return baseData;
  }

  Json Assets(const std::string& name) const {
    return {{"widget", Picture(name + "_widget")}, {"popup", Picture(name + "_popup")}};
  }
  std::string Picture(const std::string& name) const {
    return fmt::format("{}/media/promotions/{}.png", _address, name);
  }
  // Relies on the /sounds folder that AddPromotions maps, so the two paths must change together.
  std::string Sound() const { return _address + "/sounds/06_LogoBells.wav"; }

  const std::string _address;
  const bool _sendsAll;
  const Json _localInfo;
};

void AddToReply(Service& service, const Call& call, Json& reply) {
  const Json& event = call.Object("analytics_data");
  const Json localInfo = event.value("local_info", Json());
  // The second name serves only when scene_name is absent; a scene_name that is present but null
  // ends the reply below.
  const Json scene = event.value("scene_name", event.value("scene_name_for_creative_fetching_only", Json()));
  // The flag must be the text "1"; the number 1 or true does not pass.
  if (event.value("can_have_creative", Json()) != "1" || !localInfo.is_object() || !scene.is_string()) return;

  const Campaign campaign(service, localInfo);
  // The reply holds text, and each record's data is text again inside it, so a reader has to parse
  // twice.
  if (const Json creatives = campaign.Creatives(scene); !creatives.is_null()) reply["creative_data"] = creatives.dump();
  if (scene == "Snapshot" && service.options.allPromotions) reply["snapshot_data"] = campaign.Cards().dump();
}

}  // namespace

void AddPromotions(Service& service) {
  service.eventRepliers.push_back(AddToReply);
  service.folders["/sounds"] = ResourceFolder() / "sounds/OrvikCore/Sound";
}

}  // namespace StandIn
