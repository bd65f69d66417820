#pragma once

#include "cloud/windows/CloudWindow.h"
#include "engine/ui/text/Text.h"

namespace OrvikCore {

/// Shows a packaged document in a scrolling text.
class LegalWindow : public CloudWindow {
 public:
  void Describe(Engine::Fields& fields) override;

 protected:
  explicit LegalWindow(const char* resourcePath) : _resourcePath(resourcePath) {}

 private:
  void OnFirstFrame() override;

  const char* _resourcePath;
  Engine::Ref<Engine::Text> _text;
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
