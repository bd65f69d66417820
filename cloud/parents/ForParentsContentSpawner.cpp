/*
 * Chooses the parents' page by screen type and platform and instantiates it as soon as the
 * component is created.
 */
#include "cloud/parents/ForParentsContentSpawner.h"

#include "engine/scene/Template.h"
#include "framework/utils/Platform.h"
#include "framework/utils/Resources.h"
#include "framework/utils/Screen.h"
#include "shell/layout/ScreenTypeExtensionMethods.h"

namespace OrvikCore::ForParents {
namespace {

// Landscape is tested first, so a landscape tablet gets the ordinary landscape page; only portrait
// has a tablet page of its own.
std::string PagePath(ScreenType screen) {
  if (ScreenTypeExtensionMethods::IsLandscape(screen)) return "OrvikCore/ForParents/ForParents_Landscape";
  if (screen == ScreenType::PortraitTablet) return "OrvikCore/ForParents/ForParents_Portrait_IPad";
  return "OrvikCore/ForParents/ForParents_Portrait";
}

}  // namespace

void ForParentsContentSpawner::OnCreate() {
  // A portrait tablet on Android, for example, ends in "ForParents_Portrait_IPad_Android". If
  // nothing loads from the path, the scene simply stays without a page.
  const std::string path = PagePath(Utils::GetScreenType()) + (Utils::IsAndroid() ? "_Android" : "");
  if (const auto page = Utils::LoadFromResources<Engine::Template>(path)) page->Instantiate();
}

}  // namespace OrvikCore::ForParents
