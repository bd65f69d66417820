#include "tools/cloud/operations/Operations.h"

namespace StandIn {
namespace {

Json GetLibrary(Service& service, const Call& call) {
  call.Object("library_data");
  return {{"is_game_in_review", service.options.inReview ? "1" : "0"},
          {"should_send_analytics_events", service.options.refuseAnalytics ? "0" : "1"},
          {"library_json", "ALREADY_UP_TO_DATE"}};
}

}  // namespace

void AddCatalogue(Service& service) { service.Add("get_library", Signer::User, GetLibrary); }

}  // namespace StandIn
