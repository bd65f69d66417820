#pragma once

#include "cloud/windows/CloudWindow.h"
#include "engine/ui/controls/InputField.h"

namespace OrvikCore {

/// The base of the forms in which a parent writes to the maker.
class MessageForm : public CloudWindow {
 public:
  virtual void OnSubmitButtonClick() = 0;
  void Describe(Engine::Fields& fields) override;

 protected:
  static constexpr const char* NAME_IS_MISSING = "Please enter your name.";

  std::string Name() const { return _nameInputField->GetText(); }
  std::string Email() const { return _emailInputField->GetText(); }
  std::string Message() const { return _messageInputField->GetText(); }

  /// After a failure the form stays open with what was typed.
  static void Finish(MessageForm* form, const OrvikCloud::Response& reply, const std::string& successMessage);

 private:
  Engine::Ref<Engine::InputField> _nameInputField, _emailInputField, _messageInputField;
};

}  // namespace OrvikCore
