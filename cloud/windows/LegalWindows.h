#pragma once

#include "cloud/windows/CloudWindow.h"
#include "shell/localization/LocalizedText.h"

namespace OrvikCore {

/// Shows a packaged document in a scrolling text. A translation stands beside the English one, and its name ends as
/// that of the language's text file does: "privacy_he" for "localizedText_he".
class LegalWindow : public CloudWindow {
 public:
  void Describe(Engine::Fields& fields) override;

 protected:
  explicit LegalWindow(const char* resourcePath) : _resourcePath(resourcePath) {}

 private:
  void OnFirstFrame() override;

  const char* _resourcePath;
  Engine::Ref<LocalizedText> _text;
};

class PrivacyPolicy final : public LegalWindow {
 public:
  PrivacyPolicy() : LegalWindow("OrvikCore/Text/privacy") {}
};

class TermsOfUse final : public LegalWindow {
 public:
  TermsOfUse() : LegalWindow("OrvikCore/Text/tou") {}
};

}  // namespace OrvikCore
