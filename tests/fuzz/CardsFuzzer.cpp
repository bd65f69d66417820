// The input as the cards of the session's end.
#include "cloud/analytics/Promotions.h"
#include "library/end_session/EndSessionParser.h"
#include "shell/settings/SettingsManager.h"
#include "tests/fuzz/Fuzz.h"

void Fuzz::Feed(const std::string& input) {
  OrvikCore::EndSession::Serializable::EndSessionParser::Parse(input);
  if (!IsToBeShown(input, 8)) return;

  // The setting has to be on before the data arrives, so that the new end of session is what
  // receives it.
  Engine::FromJson(R"({"extraSettings": {"useNewEndSession": true}})", *OrvikCore::SettingsManager::Instance);
  Game().Load("Snapshot");
  OrvikCore::Analytics::Promotions::OnEndSessionData(WithServiceAddress(input));
  // Forty frames of 0.1 seconds give the cards four seconds of game time before the tapping.
  Run(40);
  Look();
  TapAll("Card");
}
