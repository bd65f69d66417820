#pragma once

#include <map>

#include "framework/media/TextureComponent.h"
#include "library/end_session/CardsModel.h"
#include "shell/buttons/ButtonBase.h"

namespace OrvikCore::EndSession {

/// A large picture of one of the maker's games, which a tap opens. The default card opens the library.
class EndSessionCard final : public ButtonBase {
 public:
  /// Shows the featured game, if there is one, over the card's own picture.
  void InitDefault();
  /// `scrollPosition` is its place among its model's cards, from 1.
  void Init(CardsModelPtr cardsModel, int localId, int scrollPosition);

  void OnClick() override;
  /// A card is reported as seen at most twice.
  void SendAnalyticsEventIfNeeded(Analytics::EndSessionEventType eventType);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  /// None, with an error line, when the model does not have it.
  const Serializable::CrossPromotionData::Game* FindGame() const;

  Engine::Ref<MediaGeneric::TextureComponent> _textureComponent;
  CardsModelPtr _cardsModel;
  int _localId = 0;
  int _scrollPosition = 0;
  bool _isDefaultCard = false;
  /// By local id.
  std::map<int, int> _cardImpressionCounter;
};

}  // namespace OrvikCore::EndSession
