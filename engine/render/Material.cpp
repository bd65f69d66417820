/*
 * Lets callers reach a material's plain members by property and keyword names. Each accessor first
 * passes its name to Require, which throws std::invalid_argument for an unknown one, so a failed
 * call changes nothing. Describe lists the same names for the fields.
 */
#include "engine/render/Material.h"

namespace Engine {
namespace {

void Require(bool isKnown, std::string_view property) {
  if (!isKnown) throw std::invalid_argument("a material has no such property as " + std::string(property));
}

}  // namespace

TexturePtr Material::GetTexture(std::string_view property) const {
  Require(property == "_MainTex", property);
  return texture;
}

void Material::SetTexture(std::string_view property, TexturePtr value) {
  Require(property == "_MainTex", property);
  texture = std::move(value);
}

void Material::SetColor(std::string_view property, Color value) {
  Require(property == "_Color", property);
  color = value;
}

void Material::SetVector(std::string_view property, Vec4 value) {
  Require(property == "_HSLAAdjust", property);
  hslaAdjust = value;
}

void Material::SetFloat(std::string_view property, float value) {
  const bool isBond = property == "_BondPatternOffset";
  // Past this check a name other than the bond one must be the height one, so a single test picks
  // the member.
  Require(isBond || property == "_HeightXOffset", property);
  (isBond ? bondPatternOffset : heightXOffset) = value;
}

void Material::SetKeyword(std::string_view keyword, bool isEnabled) {
  const bool isBond = keyword == "USE_BOND_PATTERN_OFFSET";
  // Switching a keyword leaves its offset untouched, so the two may be set in either order.
  Require(isBond || keyword == "USE_HEIGHT_X_OFFSET", keyword);
  (isBond ? usesBondPatternOffset : usesHeightXOffset) = isEnabled;
}

void Material::Describe(Fields& fields) {
  fields("_MainTex", texture);
  fields("_Color", color);
  fields("_HSLAAdjust", hslaAdjust);
  fields("_BondPatternOffset", bondPatternOffset);
  fields("USE_BOND_PATTERN_OFFSET", usesBondPatternOffset);
  fields("_HeightXOffset", heightXOffset);
  fields("USE_HEIGHT_X_OFFSET", usesHeightXOffset);
  // The mask numbers have no setter by name; they are reached here or directly.
  fields("writesMask", writesMask);
  fields("readsMask", readsMask);
}

}  // namespace Engine
