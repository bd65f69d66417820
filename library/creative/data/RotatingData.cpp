/*
 * Supplies the parts of the rotation that do not depend on the entry type, chiefly the step to the
 * next index.
 */
#include "library/creative/data/RotatingData.h"

#include "framework/utils/Enums.h"
#include "library/common/Elapsed.h"

namespace OrvikCore::Creative::Serializable {

void RotatingData::Describe(Engine::Fields& fields) {
  CreativeDataSimpleBase::Describe(fields);
  fields("rotationInterval", rotationInterval);
  fields("ctaType", ctaType);
  fields("showLogo", showLogo);
  fields("filter", filter);
}

// The first call may make the choice and store the rotation.
int RotatingData::GetIdToShow() {
  const Candidate* candidate = GetCandidateToShow();
  return candidate ? candidate->id : 0;
}

RotatingData::CTAType RotatingData::GetCTAType() const {
  return Utils::GetEnumFromString(ctaType, CTAType::LibraryGamePage);
}

// The count must not be zero. From index 2 of 3, a finished interval leads to 0. Before that the
// index and its time stay as they are, and the remainder fits a list that has shrunk: index 4 of 3
// gives 1.
size_t RotatingData::Advance(Rotation& rotation, bool isStored, size_t count) const {
  const int64_t now = Engine::Time::UtcSeconds();
  if (!isStored || rotation.index < 0) {
    rotation = {0, now};
  } else if (SecondsSince(rotation.setTime) >= static_cast<double>(rotationInterval)) {
    rotation = {static_cast<int>((static_cast<size_t>(rotation.index) + 1) % count), now};
  }
  return static_cast<size_t>(rotation.index) % count;
}

}  // namespace OrvikCore::Creative::Serializable
