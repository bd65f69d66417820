#pragma once

#include "cloud/protocol/Response.h"

namespace OrvikCore::Analytics {

/// The reply to an event. Beyond acknowledging it, it can bring a session interval, creatives and end-session cards.
class AnalyticsResponse final : public OrvikCloud::Response {
 public:
  AnalyticsResponse();
  explicit AnalyticsResponse(const std::string& responseText);

  void ExecuteCreativeIfAny() const;
  /// Also without cards, since the carousel then shows its default one.
  void ExecuteEndSessionIfAny() const;

  /// The service wants no more events of this kind.
  bool isBadVersion = false;
  /// Seconds; 0 when the reply has no usable value.
  float intervalOverride = 0;

 private:
  std::string _creativeDataString;
  std::string _endSessionDataString;
};

}  // namespace OrvikCore::Analytics
