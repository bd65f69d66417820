// The input as the service's reply to each operation.
#include "cloud/analytics/AnalyticsResponse.h"
#include "cloud/protocol/Responses.h"
#include "library/catalogue/LibraryResponse.h"
#include "tests/fuzz/Fuzz.h"

using namespace OrvikCore;
using namespace OrvikCore::OrvikCloud;

namespace {

// The comma fold builds a temporary of each type from the same text, from left to right, and calls
// Log on it before going on to the next, so each reply is used as well as read.
template <class... Replies>
void ReadAs(const std::string& text) {
  (Replies(text).Log(), ...);
}

}  // namespace

void Fuzz::Feed(const std::string& input) {
  ReadAs<RegisterDeviceResponse, SignupAnonResponse, RegisteInstallResponse, LoginResponse, SignupLinkResponse,
         SendResetPasswordLinkResponse, GetGameDataResponse, Analytics::AnalyticsResponse, Library::LibraryResponse>(
      input);
}
