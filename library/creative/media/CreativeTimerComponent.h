#pragma once

#include "engine/ui/text/Text.h"
#include "library/creative/CreativeModel.h"

namespace OrvikCore::Creative {

/// Shows the time left of a limited offer in the text on its node, and takes the creative away when it runs out.
class CreativeTimerComponent final : public Engine::Component {
 public:
  void Init(CreativeModelPtr model);

  CreativeModelPtr MyModel;

 private:
  void OnCreate() override;
  Engine::Routine CountDown();
  void EndOffer() const;

  Engine::Ref<Engine::Text> _timer;
  /// Seconds.
  int64_t _timeLeftTimeSpan = 0;
};

}  // namespace OrvikCore::Creative
