/*
 * Makes each root canvas cover the screen and converts between world, screen and node coordinates.
 * The space of a node follows from its topmost canvas: an overlay uses pixels as they are, and
 * anything else goes through the main camera. Fit combines that map with the factor from
 * CanvasScaler, and runs on creation, on field changes and for every canvas in FitAll. CanvasGroup
 * answers separately whether the nodes above allow interaction.
 */
#include "engine/render/Canvas.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

std::vector<Ref<Canvas>> canvases;

}  // namespace

Canvas* Canvas::RootOf(const Node& node) {
  // The search goes up to the root first, so a canvas on the node itself counts only when no
  // ancestor has one.
  Canvas* above = node.Parent() ? RootOf(*node.Parent()) : nullptr;
  return above ? above : node.Get<Canvas>();
}

Affine Canvas::WorldToScreen(const Node& node) {
  const Canvas* root = RootOf(node);
  const Camera* camera = root && root->_renderMode == RenderMode::Overlay ? nullptr : Camera::Main();
  // The identity serves overlays, and also camera space while no camera is running.
  return camera ? camera->WorldToScreen() : Affine();
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 screen) {
  return node.ToLocal(WorldToScreen(node).Inverse().Point(screen));
}

void Canvas::SetRenderMode(RenderMode mode) {
  _renderMode = mode;
  Fit();
}

float Canvas::ScaleFactor() const {
  const auto* scaler = RootOf(GetNode())->GetNode().Get<CanvasScaler>();
  return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
}

void Canvas::Fit() {
  Node& node = GetNode();
  if (RootOf(node) != this) return;
  const Affine toWorld = WorldToScreen(node).Inverse();
  const Vec2 outerScale = node.Parent() ? node.Parent()->WorldScale() : Vec2(1);
  // A parent scaled to zero cannot be compensated by any local scale, so the node keeps its former
  // size and place.
  if (outerScale.x == 0 || outerScale.y == 0) return;
  node.SetSize(Screen::Size() / ScaleFactor());
  // Dividing by the parent's scale cancels it. For an overlay on a 1024 by 768 screen with a
  // factor of 0.5, the size becomes 2048 by 1536 and the world scale 0.5.
  node.SetLocalScale(toWorld.x.x * ScaleFactor() / outerScale);
  node.SetPosition(toWorld.Point(Screen::Size() * node.Pivot()));
}

void Canvas::FitAll() {
  std::erase(canvases, nullptr);
  for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->Fit();
}

void Canvas::Describe(Fields& fields) {
  Component::Describe(fields);
  DescribeSorting(fields);
  fields("renderMode", _renderMode);
  fields("overrideSorting", _overridesSorting);
}

void Canvas::OnFieldsChanged() {
  Fit();
  LookUpSortingLayer();
}

void Canvas::OnCreate() {
  canvases.emplace_back(this);
  Fit();
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
  _referenceResolution = resolution;
  OnFieldsChanged();
}

void CanvasScaler::SetMatch(float match) {
  _match = match;
  OnFieldsChanged();
}

float CanvasScaler::ScaleFactor() const {
  const Vec2 ratio = Screen::Size() / _referenceResolution;
  // A zero in the reference resolution makes the ratio infinite or undefined, and the canvas then
  // stays unscaled.
  if (!IsFinite(ratio)) return 1;
  // Ratios of 2 and 0.5 at match 0.5 have logarithms 1 and -1, which average to 0 and give a
  // factor of 1; a plain average would give 1.25.
  return _expands ? std::min(ratio.x, ratio.y) : std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), _match));
}

void CanvasScaler::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("referenceResolution", _referenceResolution);
  fields("match", _match);
  fields("expand", _expands);
}

void CanvasScaler::OnFieldsChanged() {
  if (auto* canvas = GetNode().Get<Canvas>()) canvas->Fit();
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
  const auto* group = node.Get<CanvasGroup>();
  if (group && group->IsEnabled() && !group->interactable) return false;
  return !node.Parent() || AllowsInteraction(*node.Parent());
}

void CanvasGroup::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("alpha", alpha);
  fields("interactable", interactable);
  fields("blocksRaycasts", blocksRaycasts);
}

}  // namespace Engine
