#include "cloud/windows/LegalWindows.h"

#include "framework/utils/Resources.h"

namespace OrvikCore {

void LegalWindow::Describe(Engine::Fields& fields) {
  CloudWindow::Describe(fields);
  fields("text", _text);
}

void LegalWindow::OnFirstFrame() {
  if (const auto document = Utils::LoadFromResources<TextAsset>(_resourcePath)) _text->SetText(document->text);
}

}  // namespace OrvikCore
