// Tokens and deep links: the input as a token, as a link, and as the payload of a link that is properly signed.
#include "cloud/identity/User.h"
#include "engine/core/Application.h"
#include "engine/net/Url.h"
#include "framework/tokens/JWTService.h"
#include "tests/fuzz/Fuzz.h"

using namespace OrvikCore;

void Fuzz::Feed(const std::string& input) {
  const std::string key = OrvikCloud::User::GetDeviceToken();
  try {
    JWTService::Decode(input);
    JWTService::Decode(input, key, true);
    Require(false, "A token that nobody signed was accepted");
  } catch (const InvalidTokenException&) {
  }

  const std::string token = JWTService::GenerateToken(std::string_view(input), key);
  Require(JWTService::Decode(token, key, true) == input, "A payload came back changed");

  Engine::Url::IsWeb(input);
  Engine::Url::IsLoopback(input);
  Engine::Application::OnDeepLink(input);
  Engine::Application::OnDeepLink("orvikpizzeria://?" + token);
}
