#pragma once

#include <vector>

#include "cloud/windows/MessageForm.h"
#include "engine/ui/controls/Dropdown.h"

namespace OrvikCore {

/// The form for writing to support. The options of its topic list are localisation keys in the template.
class ContactUs final : public MessageForm {
 public:
  void OnSubmitButtonClick() override;
  void OnTopicDropdownValueChange(int index);

  void Describe(Engine::Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void LocalizeTopics();
  void ShowTopicHint();
  void SendContactUs();
  static void OnReply(ContactUs* form, const OrvikCloud::Response& reply);

  Engine::Ref<Engine::Dropdown> _topicDropdown;
  /// As they are sent. The list shows right-to-left ones reordered.
  std::vector<std::string> _topics;
  bool _didUserChooseTopic = false;
  Engine::Color _originalTopicDropdownTextColor;
};

}  // namespace OrvikCore
