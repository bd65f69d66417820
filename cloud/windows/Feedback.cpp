/*
 * Checks the feedback and mails it once the gate lets the action run; `MessageForm::Finish`
 * handles the reply.
 */
#include "cloud/windows/Feedback.h"

#include "cloud/identity/Blank.h"

namespace OrvikCore {

void Feedback::OnSubmitButtonClick() {
  PerformUserAction([this] { SendFeedback(); });
}

void Feedback::SendFeedback() {
  // The first check that fails ends the attempt, so one error shows at a time and no request is
  // made.
  if (IsBlank(Message())) return ShowError("But how can we improve from an empty feedback?\n\n(Your message is empty)");
  if (IsBlank(Name())) return ShowError(NAME_IS_MISSING);
  Cloud().SendFeedbackEmail(Name(), Email(), Message(), BlockUntilReply(this, OnReply));
}

void Feedback::OnReply(Feedback* form, const OrvikCloud::Response& reply) { Finish(form, reply, "Feedback sent!"); }

}  // namespace OrvikCore
