/*
 * Hands the folder's component types to the engine's registry, in four calls that group managers,
 * windows, the content for parents and buttons. The types are template arguments, so the header of
 * each has to be included here, and a new component must join one of the lists to be registered.
 */
#include "cloud/Components.h"

#include "cloud/analytics/AnalyticsManager.h"
#include "cloud/links/DeepLinkManager.h"
#include "cloud/parents/ForParentsContentSpawner.h"
#include "cloud/parents/OpenForParentsButton.h"
#include "cloud/rating/RateUs.h"
#include "cloud/rating/RateUsButton.h"
#include "cloud/save/OrvikCloudGameDataManager.h"
#include "cloud/windows/ConnectDevices.h"
#include "cloud/windows/ContactUs.h"
#include "cloud/windows/Feedback.h"
#include "cloud/windows/ForgotPassword.h"
#include "cloud/windows/LegalWindows.h"
#include "cloud/windows/ManageDevices.h"
#include "cloud/windows/OpenConnectDevicesButton.h"
#include "cloud/windows/SignIn.h"
#include "cloud/windows/SignUp.h"
#include "engine/scene/Registry.h"

namespace OrvikCore {

void RegisterCloudComponents() {
  using namespace ForParents;
  using Engine::Registry::Add;
  // AnalyticsManager sends through OrvikCloudManager::Instance, so it cannot work without the
  // first type in this list.
  Add<OrvikCloud::OrvikCloudManager, OrvikCloud::OrvikCloudGameDataManager, Analytics::AnalyticsManager,
      DeepLink::DeepLinkManager>();
  Add<SignIn, SignUp, ForgotPassword, ConnectDevices, ManageDevices, Feedback, ContactUs, PrivacyPolicy, TermsOfUse,
      RateUs>();
  Add<ForParentsContentSpawner, ForParentsManager, ForParentsMyAccount>();
  Add<OpenForParentsButton, OpenConnectDevicesButton, RateUsButton>();
}

}  // namespace OrvikCore
