#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace OrvikCore::ForParents {

/// The account card, which has one face for an anonymous user and one for a parent who has signed in.
class ForParentsMyAccount final : public Engine::Component {
 public:
  void RefreshView();
  void ManageDevices();

  void Describe(Engine::Fields& fields) override;

 private:
  std::vector<Engine::Ref<Engine::Node>> _acitiveIfSignedUser, _acitiveIfAnonUser;
};

}  // namespace OrvikCore::ForParents
