// The input as the promotions for the home screen, whose widgets and pop-ups are then tapped.
#include "cloud/analytics/Promotions.h"
#include "tests/fuzz/Fuzz.h"

void Fuzz::Feed(const std::string& input) {
  OrvikCore::Analytics::Promotions::OnCreativeData(WithServiceAddress(input));
  if (IsToBeShown(input, 4)) {
    Run(12);
    TapAll("Widget");
    Look();
    TapAll("WindowManager");
  }
  Game().Load("Home");
}
