#pragma once

#include "cloud/windows/MessageForm.h"

namespace OrvikCore {

/// The feedback form. It expects no answer, so it takes any address or none.
class Feedback final : public MessageForm {
 public:
  void OnSubmitButtonClick() override;

 private:
  void SendFeedback();
  static void OnReply(Feedback* form, const OrvikCloud::Response& reply);
};

}  // namespace OrvikCore
