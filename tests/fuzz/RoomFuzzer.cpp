// The input as each of the decorating mode's stored records. Whatever is restored from it must be fit to save again.
#include "BackgroundMaker/BackgroundMakerConstants.h"
#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/items/ItemData.h"
#include "engine/storage/Settings.h"
#include "tests/fuzz/Fuzz.h"

using namespace BackgroundMaker;
using namespace BackgroundMaker::BackgroundMakerConstants;

void Fuzz::Feed(const std::string& input) {
  ItemDataList::Parse(input);
  if (!IsToBeShown(input, 8)) return;

  for (const char* key : {ITEMS_DATA_KEY, BACKGROUND_DATA_KEY, NEW_BADGE_DATA_KEY})
    Engine::Settings::SetString(key, input);
  Game().Load("BackgroundMaker");
  Run(2);
  TapAll("Item");
  Look();
  BackgroundMakerManager::Instance->SaveSceneState();
}
