#include "game/state/ThemedPicture.h"

#include "engine/render/Image.h"
#include "framework/utils/Resources.h"
#include "game/state/CharacterKind.h"
#include "game/state/GameConstants.h"
#include "game/state/GamePlayBackground.h"

void ThemedPicture::OnCreate() {
  const int theme = GamePlayBackground::Theme();
  // A card that is no chef, like the decorated room's, leaves the picture as it is.
  if (theme == static_cast<int>(CharacterKind::Regular) || theme < 0 || theme >= GameConstants::NUMBER_OF_CHEFS) return;
  auto* image = GetNode().Get<Engine::Image>();
  if (!image || !image->GetSprite()) return;
  // A missing variant is logged, and the scene's own picture is better than none.
  const auto variant =
      OrvikCore::Utils::LoadFromResources<Engine::Sprite>(fmt::format("Themes/{}/{}", theme, image->GetSprite()->path));
  if (variant) image->SetSprite(variant);
}
