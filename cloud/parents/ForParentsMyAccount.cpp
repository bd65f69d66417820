/*
 * Switches the account card between its two sets of nodes and opens the device window; it listens
 * to no events itself, so its owner has to call RefreshView when the user changes.
 */
#include "cloud/parents/ForParentsMyAccount.h"

#include "cloud/identity/User.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::ForParents {

void ForParentsMyAccount::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("acitiveIfSignedUser", _acitiveIfSignedUser);
  fields("acitiveIfAnonUser", _acitiveIfAnonUser);
  fields.Operation("ManageDevices", this, &ForParentsMyAccount::ManageDevices);
}

void ForParentsMyAccount::RefreshView() {
  const bool isSigned = OrvikCloud::User::IsSignedUser();
  for (const auto& node : _acitiveIfSignedUser) node->SetActive(isSigned);
  // Uses the opposite of isSigned and not IsAnonUser, so the card still shows one face when there
  // is no user yet.
  for (const auto& node : _acitiveIfAnonUser) node->SetActive(!isSigned);
}

void ForParentsMyAccount::ManageDevices() { WindowManager::Instance->OpenWindow("ManageDevices"); }

}  // namespace OrvikCore::ForParents
