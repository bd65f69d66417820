#pragma once

#include "engine/scene/Node.h"

namespace OrvikCore::EndSession {

/// The page dots under the cards. Its children are the dots, and the first child of each is its selected mark.
class EndSessionCardsDots final : public Engine::Component {
 public:
  /// Copies the first dot until there are that many.
  void Init(int count) const;
  void SetSelected(int index) const;
  void Show() const { GetNode().SetActive(true); }
  void Hide() const { GetNode().SetActive(false); }
};

}  // namespace OrvikCore::EndSession
