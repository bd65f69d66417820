// The input as a text that is reordered for a right-to-left language, and laid out. Its first byte sets the options.
#include "engine/ui/text/Text.h"
#include "shell/localization/rtl/RTLUtils.h"
#include "tests/fuzz/Fuzz.h"

using namespace Engine;
using OrvikCore::RTLUtils;

void Fuzz::Feed(const std::string& input) {
  if (input.empty()) return;
  static Text* const label = Node::Create("Label", Game().Find("Canvas/Screen"))->Add<Text>();

  const auto isSet = [&input](int bit) { return (input[0] >> bit & 1) != 0; };
  label->GetNode().SetSize({isSet(0) ? 1 : 300, 100});
  label->SetBestFit(isSet(1));
  const RTLUtils::RTLData options{
      .lines = isSet(2), .removeLines = isSet(3), .align = isSet(4), .forceRTL = isSet(5), .forceLTR = isSet(6)};
  RTLUtils::SetRTLText(input.substr(1), options, label);
  if (IsToBeShown(input, 64)) Look();
}
