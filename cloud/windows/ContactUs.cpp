/*
 * Fills in the topic list in the user's language, then checks the form and sends it to support.
 * `_topics` and the options on show are built in the same order, so the index of the chosen option
 * also finds the text to send. Until the user chooses, the caption holds a hint in a colour of its
 * own.
 */
#include "cloud/windows/ContactUs.h"

#include "cloud/identity/Blank.h"
#include "cloud/identity/User.h"
#include "engine/ui/text/Text.h"
#include "framework/utils/Timers.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/rtl/RTLUtils.h"

namespace OrvikCore {
namespace {

constexpr Engine::Color HINT_COLOR{50 / 255.f, 50 / 255.f, 50 / 255.f, 128 / 255.f};
constexpr const char* HINT_KEY = "contact_topic_hint";

std::string Translated(const std::string& key) {
  return LocalizationManager::Instance->GetLocalizedSentence(key).sentence;
}

std::string InShownOrder(const std::string& text) {
  return LocalizationManager::IsRightToLeft() ? RTLUtils::GetRTLText(text) : text;
}

}  // namespace

void ContactUs::Describe(Engine::Fields& fields) {
  MessageForm::Describe(fields);
  fields("topicDropdown", _topicDropdown);
  fields.Operation("OnTopicDropdownValueChange", this, &ContactUs::OnTopicDropdownValueChange);
}

void ContactUs::OnFirstFrame() {
  LocalizeTopics();
  Utils::ExecuteAfterEndOfFrame(this, [this] { ShowTopicHint(); });
}

// Meant to run once: it reads the options as localisation keys, replaces them with the shown texts
// and appends to `_topics`.
void ContactUs::LocalizeTopics() {
  for (Engine::Text* label : _topicDropdown->GetNode().GetAllInChildren<Engine::Text>(/*includeInactive=*/true)) {
    RTLUtils::Aligned(!LocalizationManager::IsRightToLeft(), label);
  }
  std::vector<std::string> shown;
  for (const std::string& key : _topicDropdown->Options()) {
    // `_topics` keeps the plain translation, and only the copy for the list is reordered for
    // right-to-left languages.
    shown.push_back(InShownOrder(_topics.emplace_back(Translated(key))));
  }
  _topicDropdown->SetOptions(std::move(shown));
}

void ContactUs::ShowTopicHint() {
  Engine::Text& caption = *_topicDropdown->Caption();
  caption.SetText(InShownOrder(Translated(HINT_KEY)));
  // Saved before the hint's colour replaces it, for the first choice to restore.
  _originalTopicDropdownTextColor = caption.GetColor();
  caption.SetColor(HINT_COLOR);
}

void ContactUs::OnTopicDropdownValueChange(int) {
  // `std::exchange` returns the old value, so only the first change restores the colour.
  if (!std::exchange(_didUserChooseTopic, true)) _topicDropdown->Caption()->SetColor(_originalTopicDropdownTextColor);
}

void ContactUs::OnSubmitButtonClick() {
  PerformUserAction([this] { SendContactUs(); });
}

void ContactUs::SendContactUs() {
  const int topic = _topicDropdown->Value();
  if (IsBlank(Message())) return ShowError("We can't solve a problem we don't know about.\n(Your message is empty)");
  if (!OrvikCloud::User::IsValidEmail(Email())) return ShowError("Please enter a valid email address.");
  if (IsBlank(Name())) return ShowError(NAME_IS_MISSING);
  // A negative value means that no topic is chosen. It must be turned away before `at`, which
  // would throw on it.
  if (topic < 0) return ShowError("Please choose a topic.");
  Cloud().SendContactUsEmail(Name(), Email(), _topics.at(topic), Message(), BlockUntilReply(this, OnReply));
}

void ContactUs::OnReply(ContactUs* form, const OrvikCloud::Response& reply) {
  Finish(form, reply, "We've received your message and we'll get back to you shortly.");
}

}  // namespace OrvikCore
