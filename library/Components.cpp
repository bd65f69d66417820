#include "library/Components.h"

#include "engine/scene/Registry.h"
#include "library/buttons/MoreGamesButton.h"
#include "library/catalogue/LibraryDataManager.h"
#include "library/pages/BundleMembers.h"
#include "library/pages/CreativeLibraryGameBundleWindow.h"
#include "library/pages/CreativeLibraryGameWindow.h"
#include "library/pages/LibraryGameBundleWindow.h"
#include "library/pages/LibraryGameWindow.h"
#include "library/pages/LibrarySkillItem.h"
#include "library/promotion/Components.h"
#include "library/scene/LibraryManager.h"
#include "library/sections/LibraryGameBadge.h"
#include "library/sections/LibraryGameItem.h"
#include "library/sections/LibraryGamesScroll.h"
#include "library/sections/LibraryNumberedComponent.h"
#include "library/sections/LibraryRegularFeaturedSection.h"

namespace OrvikCore {

void RegisterLibraryComponents() {
  using namespace Library;
  Engine::Registry::Add<LibraryDataManager, LibraryManager, MoreGamesButton>();
  Engine::Registry::Add<LibraryTextureComponent, LibraryVideoComponent>();
  Engine::Registry::Add<LibraryRegularFeaturedSection, LibraryGamesScroll, LibraryGameItem, LibraryGameBadge,
                        LibraryNumberedComponent>();
  Engine::Registry::Add<LibraryGameWindow, LibraryGameBundleWindow, LibrarySkillItem, LibraryGameBundleGameItem>();
  Engine::Registry::Add<Creative::CreativeLibraryGameWindow, Creative::CreativeLibraryGameBundleWindow,
                        Creative::CreativeLibraryGameBundleGameItem>();
  RegisterPromotionComponents();
}

}  // namespace OrvikCore
