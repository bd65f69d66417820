#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// Makes its node's rectangle touchable and draws nothing: cheaper than a transparent image.
class TouchArea : public Graphic {
 public:
  void Draw(Painter&) final {}
};

}  // namespace Engine
