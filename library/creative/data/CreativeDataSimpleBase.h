#pragma once

#include "library/creative/data/CreativeDataBase.h"

namespace OrvikCore::Creative::Serializable {

/// A creative made of pictures, captions and a sound. Each caption is a key of the base data's texts, with the text to
/// show when that key is unknown.
class CreativeDataSimpleBase : public CreativeDataBase {
 public:
  void Describe(Engine::Fields& fields) override;

  std::string widgetFrameUrl, popupFrameUrl, ctaButtonImageUrl, closeButtonImageUrl;
  std::string widgetTextKey, widgetTextFallback;
  std::string popupTextKey, popupTextFallback;
  std::string popupCTATextKey, popupCTATextFallback;
  Engine::Vec2 ctaButtonOffset{0}, closeButtonOffset{0};
  std::string audioUrl;
};

class RateUsData final : public CreativeDataSimpleBase {};

class LibrarySceneData final : public CreativeDataSimpleBase {};

class CustomUrlData final : public CreativeDataSimpleBase {
 public:
  void Describe(Engine::Fields& fields) override;

  std::string url;
};

}  // namespace OrvikCore::Creative::Serializable
