#include "shell/buttons/SceneButtonsCanvasBase.h"

#include "engine/scene/Template.h"
#include "framework/utils/Resources.h"
#include "shell/layout/ScreenTypeExtensionMethods.h"

namespace OrvikCore {
namespace {

constexpr float PORTRAIT_TABLET_MATCH = 0.745f;
constexpr float LANDSCAPE_TABLET_MATCH = 0.5f;
constexpr float LONG_SCREEN_SPREAD = 60;

}  // namespace

void SceneButtonsCanvasBase::SetVisible(bool visible) {
  if (_canvas) _canvas->SetEnabled(visible);
}

void SceneButtonsCanvasBase::FitCanvasScalerToScreen(bool changeMatchWidthOrHeightForIpad) {
  using namespace ScreenTypeExtensionMethods;
  _canvas = GetNode().Get<Engine::Canvas>();
  auto* scaler = GetNode().GetOrAdd<Engine::CanvasScaler>();

  const ScreenType type = Utils::GetScreenType();
  const bool fitsTablet = changeMatchWidthOrHeightForIpad && IsTablet(type);
  if (IsPortrait(type)) {
    scaler->SetMatch(fitsTablet ? PORTRAIT_TABLET_MATCH : 0);
  } else {
    const Engine::Vec2 portrait = scaler->ReferenceResolution();
    scaler->SetMatch(fitsTablet ? LANDSCAPE_TABLET_MATCH : 1);
    scaler->SetReferenceResolution({portrait.y, portrait.x});
  }
  _canvas->Fit();
}

void SceneButtonsCanvasBase::FitButtonsToScreen(ScreenType screenType) {
  if (screenType != ScreenType::VeryWide && screenType != ScreenType::VeryTall) return;
  const int axis = screenType == ScreenType::VeryWide ? 0 : 1;
  for (Engine::Node* button : GetNode().Children()) {
    Engine::Vec2 position = button->AnchoredPosition();
    position[axis] += position[axis] < 0 ? -LONG_SCREEN_SPREAD : LONG_SCREEN_SPREAD;
    button->SetAnchoredPosition(position);
  }
}

Engine::Node* SceneButtonsCanvasBase::CreateButton(const std::string& prefabName) {
  const auto prefab = Utils::LoadFromResources<Engine::Template>("OrvikCore/Prefabs/" + prefabName);
  return prefab ? prefab->Instantiate(&GetNode()) : nullptr;
}

void SceneButtonsCanvasBase::DestroyButtonIfExists(Engine::Ref<Engine::Node>& button) {
  if (button) button->Destroy();
  button = nullptr;
}

}  // namespace OrvikCore
