/*
 * Moves a shine across the placeholder's box while its node is active, and measures the path at
 * the first Show.
 */
#include "framework/media/TextureLoading.h"

#include "engine/core/Time.h"

namespace OrvikCore {

void TextureLoading::Show() {
  if (GetNode().IsActiveSelf()) return;
  if (!_isInited) Init();
  GetNode().SetActive(true);
}

void TextureLoading::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("shine", _shine);
}

void TextureLoading::OnUpdate() {
  const Engine::Vec2 position = _shine->AnchoredPosition() + Engine::Vec2(_speed * Engine::Time::Delta(), 0);
  _shine->SetAnchoredPosition(position.x >= _shineEndPosition.x ? _shineStartPosition : position);
}

void TextureLoading::Init() {
  _isInited = true;
  _width = GetNode().Size().x;
  // At the ends the shine is just outside the box: for a box of 200 and a shine of 100, x runs
  // from -150 to 150.
  _shineEndPosition = {(_shine->Size().x + _width) / 2, 0};
  _shineStartPosition = -_shineEndPosition;
  // The whole distance as units per second makes one sweep last a second, here 300.
  _speed = Engine::Distance(_shineStartPosition, _shineEndPosition);
}

}  // namespace OrvikCore
