/*
 * Declares the card types and the records a reply's cards are read into. Each Describe override
 * here calls its parent's first, so a derived record also carries the inherited fields.
 */
#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace OrvikCore::EndSession {

/// Travels by name. Only cross-promotion cards are built.
enum class CardsModelType { None = -1, CrossPromotion = 0, RateUs = 1 };

namespace Serializable {

class CardsDataBase {
 public:
  // The base is polymorphic, so records can be destroyed through it and DownloadMedia can tell
  // their kinds by dynamic_cast.
  virtual ~CardsDataBase() = default;
  virtual void Describe(Engine::Fields& fields) { fields("id", id); }

  int id = 0;
};

class CardsDataSimpleBase : public CardsDataBase {
 public:
  void Describe(Engine::Fields& fields) override {
    CardsDataBase::Describe(fields);
    fields("imageUrl", imageUrl);
    fields("audioUrl", audioUrl);
  }

  std::string imageUrl, audioUrl;
};

class RateUsData final : public CardsDataSimpleBase {};

class LibrarySceneData final : public CardsDataSimpleBase {};

class CustomUrlData final : public CardsDataSimpleBase {
 public:
  void Describe(Engine::Fields& fields) override {
    CardsDataSimpleBase::Describe(fields);
    fields("url", url);
  }

  std::string url;
};

}  // namespace Serializable
}  // namespace OrvikCore::EndSession
