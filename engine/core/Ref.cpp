/*
 * The object's end marks the shared lifeline dead, and whichever holder lets go last, object or
 * handle, frees it.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace Engine {

Object::~Object() {
  _lifeline->isAlive = false;
  if (--_lifeline->holders == 0) delete _lifeline;
}

RefBase::~RefBase() {
  if (_lifeline && --_lifeline->holders == 0) delete _lifeline;
}

void RefBase::ThrowGone() { throw std::logic_error("an object is used that was never set or is destroyed"); }

}  // namespace Engine
