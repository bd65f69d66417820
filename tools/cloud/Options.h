#pragma once

#include <string>

namespace StandIn {

/// What the service is told at start.
struct Options {
  std::string dataFolder;
  int port = 0;  ///< 0 takes any free port.
  std::string publicKey;
  std::string deviceKey;
  bool inReview = false;
  bool refuseAnalytics = false;
  bool allPromotions = false;
  bool controls = false;
};

}  // namespace StandIn
