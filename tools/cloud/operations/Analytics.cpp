/*
 * Stores each analytics event with its time, user, device and game, then builds the reply from
 * what the registered repliers add.
 */
#include "tools/cloud/operations/Operations.h"

namespace StandIn {
namespace {

constexpr int64_t OLDEST_FRAMEWORK_VERSION = 34;

Json AnalyticsEvent(Service& service, const Call& call) {
  if (call.Number("orvikcore_version") < OLDEST_FRAMEWORK_VERSION) throw Refusal("BAD_VERSION");
  // Wrapped in a `Call` so that the inner object is read through the same methods as the payload.
  const Call event{.fields = call.Object("analytics_data")};
  service.database.Run("INSERT INTO events (time, user, device, game, name, data) VALUES (unixepoch(), ?, ?, ?, ?, ?)",
                       {call.user, call.device, call.Number("game_id"), event.Text("event_name"), event.fields.dump()});

  Json reply = Json::object();
  // The event is stored by now, so a replier can count it in the database. They run in the order
  // they were added, on one shared reply.
  for (const auto& addTo : service.eventRepliers) addTo(service, call, reply);
  return reply;
}

}  // namespace

void AddAnalytics(Service& service) { service.Add("analytics_event", Signer::User, AnalyticsEvent); }

}  // namespace StandIn
