#include "shell/layout/ExpandBg.h"

#include "engine/render/Image.h"
#include "framework/utils/Screen.h"

namespace {

using Engine::Vec2;

/// Stretches the node over its parent, and gives the size at which its picture covers that; none without a picture.
std::optional<Vec2> StretchAndMeasureCover(Engine::Node& node) {
  const auto* image = node.Get<Engine::Image>();
  if (!image || !image->GetSprite()) return std::nullopt;
  node.Stretch();

  const float screen = OrvikCore::Utils::GetScreenAspectRatio();
  const float picture = image->NativeSize().x / image->NativeSize().y;
  return node.Size() * (screen < picture ? Vec2(picture / screen, 1) : Vec2(1, screen / picture));
}

}  // namespace

void ExpandBgBySizeDelta::OnFirstFrame() {
  Engine::Node& node = GetNode();
  node.SetPivot(Vec2(0.5f));
  const auto cover = StretchAndMeasureCover(node);
  if (!cover) return;
  node.SetSize(*cover);
  node.SetLocalScale(1);
}

void ExpandBgByScale::OnFirstFrame() {
  Engine::Node& node = GetNode();
  const auto cover = StretchAndMeasureCover(node);
  if (!cover) return;
  const int grownAxis = cover->x > node.Size().x ? 0 : 1;
  node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  node.Get<Engine::Image>()->SetNativeSize();
  node.SetLocalScale((*cover)[grownAxis] / node.Size()[grownAxis]);
}
