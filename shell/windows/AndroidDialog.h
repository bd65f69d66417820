#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace OrvikCore {

/// Asks, in the device's own dialog, whether to leave the app. Its texts are read once, on its first frame.
class AndroidDialog final : public Engine::Component {
 public:
  void ShowDialog() const;

 private:
  struct PositiveButtonListner {
    void operator()() const;
  };
  /// The dialog closes itself.
  struct NegativeButtonListner {
    void operator()() const {}
  };

  void OnFirstFrame() override;

  std::string mTitle, mMessage, mYes, mNo;
};

}  // namespace OrvikCore
