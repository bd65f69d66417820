#pragma once

#include "tools/cloud/Service.h"

namespace StandIn {

// Each of these has a file of its own in this folder.
void AddDevices(Service& service);
void AddAccounts(Service& service);
void AddMessages(Service& service);
void AddSaves(Service& service);
void AddAnalytics(Service& service);
void AddCatalogue(Service& service);
void AddPromotions(Service& service);

/// Everything that the service answers.
inline void AddOperations(Service& service) {
  AddDevices(service);
  AddAccounts(service);
  AddMessages(service);
  AddSaves(service);
  AddAnalytics(service);
  AddCatalogue(service);
  AddPromotions(service);
}

}  // namespace StandIn
