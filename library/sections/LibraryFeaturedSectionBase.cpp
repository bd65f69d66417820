/*
 * Settles which video component the section uses: the one from its fields, or else one found on
 * its own node, with an error logged if there is neither.
 */
#include "library/sections/LibraryFeaturedSectionBase.h"

#include "engine/scene/Node.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::Library {

void LibraryFeaturedSectionBase::Describe(Engine::Fields& fields) {
  Component::Describe(fields);
  fields("videoComponent", VideoComponent);
}

void LibraryFeaturedSectionBase::Init() {
  if (!VideoComponent) VideoComponent = GetNode().Get<LibraryVideoComponent>();
  if (!VideoComponent) Utils::SystemLogError("VideoComponent is null!");
}

}  // namespace OrvikCore::Library
