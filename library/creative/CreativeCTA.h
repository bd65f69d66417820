#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"

namespace OrvikCore::Creative {

class CreativeModel;
namespace Serializable {
class RotatingData;
}

/// A creative's call to action. It is a member of its model, which it keeps alive until the outcome is reported.
class CreativeCTA final {
 public:
  using OnFinish = std::function<void(bool)>;

  static inline Engine::Event<CreativeCTA&> OnCTAExecutedAction;

  explicit CreativeCTA(CreativeModel& creativeModel) : _creativeModel(creativeModel) {}

  /// Reports true when the action was carried out, false when it was refused or failed; possibly much later.
  void Execute(OnFinish onFinish = {});
  /// The user completed the action on the creative's game page.
  void OnCTAExecutedByOutsideBehaviour();
  bool DidActionExecuted() const { return _didActionExecuted; }

  /// The promoted game or bundle, for conversion tracking.
  std::vector<int> ExtraParamsForTracking;

 private:
  void Promote(Serializable::RotatingData& data, const OnFinish& onFinish);
  void OpenGame(int gameId, const OnFinish& onFinish);
  /// After a right answer runs `action`, which reports the outcome.
  void ExecuteWithParentalGate(std::function<void()> action, const OnFinish& onFinish);
  void OnCTAExecuted();

  CreativeModel& _creativeModel;
  bool _didActionExecuted = false;
};

}  // namespace OrvikCore::Creative
