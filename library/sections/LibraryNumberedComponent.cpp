/*
 * Picks a number picture by the node's place among its siblings, where index 0 gives picture 1.
 * The picture does not follow later moves, so a changed order needs another call.
 */
#include "library/sections/LibraryNumberedComponent.h"

#include "framework/utils/Resources.h"

namespace OrvikCore::Library {

void LibraryNumberedComponent::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("number", _number);
}

void LibraryNumberedComponent::SetProperNumber() {
  const std::string path = fmt::format("OrvikCore/Library/Numbers/{}", GetNode().SiblingIndex() + 1);
  _number->SetSprite(Utils::LoadFromResources<Engine::Sprite>(path));
  _number->SetNativeSize();
}

}  // namespace OrvikCore::Library
