/*
 * Reads the extras of a reply once the base class has parsed it, and passes them to the Promotions
 * events on request. A failed reply keeps the defaults, so its interval is 0 and its texts are
 * empty.
 */
#include "cloud/analytics/AnalyticsResponse.h"

#include <charconv>
#include <cmath>

#include "cloud/analytics/Promotions.h"

namespace OrvikCore::Analytics {
namespace {

constexpr const char* OWN_NAME = "OrvikCore.Analytics.AnalyticsResponse";

// The whole text must be a number: "900" gives 900, "900s" gives 0. Infinity is refused, and a
// value too large for a float leaves the initial 0.
float FiniteNumberOrZero(const std::string& text) {
  float number = 0;
  const char* const end = text.data() + text.size();
  return std::from_chars(text.data(), end, number).ptr == end && std::isfinite(number) ? number : 0;
}

}  // namespace

AnalyticsResponse::AnalyticsResponse() : Response(ClassName{OWN_NAME}) {}

AnalyticsResponse::AnalyticsResponse(const std::string& responseText) : Response(ClassName{OWN_NAME}, responseText) {
  if (!IsResultOk()) {
    isBadVersion = error == "BAD_VERSION";
    return;
  }
  intervalOverride = FiniteNumberOrZero(GetStringFromData("interval_override", false));
  _creativeDataString = GetStringFromData("creative_data", false);
  _endSessionDataString = GetStringFromData("snapshot_data", false);
}

void AnalyticsResponse::ExecuteCreativeIfAny() const {
  // Subscribers rely on a text that is never empty, so this check has to stay.
  if (!_creativeDataString.empty()) Promotions::OnCreativeData(_creativeDataString);
}

void AnalyticsResponse::ExecuteEndSessionIfAny() const { Promotions::OnEndSessionData(_endSessionDataString); }

}  // namespace OrvikCore::Analytics
