#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/render/Texture.h"

namespace Engine {

/// How something is shaded. It is a value: every drawable has its own.
///
///     { "_MainTex": "Room/bricks", "_Color": "#FFD9A0", "readsMask": 2 }
struct Material final {
  // The same properties by name. An unknown name is an error.
  TexturePtr GetTexture(std::string_view property) const;
  void SetTexture(std::string_view property, TexturePtr value);
  void SetColor(std::string_view property, Color value);
  void SetVector(std::string_view property, Vec4 value);
  void SetFloat(std::string_view property, float value);
  void SetKeyword(std::string_view keyword, bool isEnabled);

  void Describe(Fields& fields);

  /// "_MainTex": the picture of a mesh or a trail.
  TexturePtr texture;
  /// "_Color": multiplies the picture.
  Color color;
  /// "_HSLAAdjust": added to the hue (a whole turn is 1), saturation, lightness and alpha.
  Vec4 hslaAdjust{0};
  /// "_BondPatternOffset" under "USE_BOND_PATTERN_OFFSET": shifts every other row of a mesh's repeats, like bricks.
  float bondPatternOffset = 0;
  bool usesBondPatternOffset = false;
  /// "_HeightXOffset" under "USE_HEIGHT_X_OFFSET": shears a mesh's picture sideways with its height.
  float heightXOffset = 0;
  bool usesHeightXOffset = false;
  /// What has `writesMask` n is not seen itself; what has `readsMask` n is seen only where those cover the screen.
  int writesMask = 0;
  int readsMask = 0;
};

}  // namespace Engine
