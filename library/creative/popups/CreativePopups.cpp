/*
 * Supplies the OnInit of each kind of pop-up: it fetches the record of its type from the model,
 * hands the shared parts to Fill and adds its own badge or text. Returning false makes
 * CreativePopupBase::Init destroy the window, so the checks come before anything is requested.
 */
#include "library/creative/popups/CreativePopups.h"

#include "library/creative/CreativeUtils.h"
#include "library/creative/data/BundleCrossPromotionData.h"
#include "library/creative/data/CrossPromotionData.h"

namespace OrvikCore::Creative {

using namespace Serializable;

void CreativePopupCrossPromotion::Describe(Engine::Fields& fields) {
  CreativePopupBase::Describe(fields);
  fields("badge", _badge);
}

bool CreativePopupCrossPromotion::OnInit(CreativeModel& model) {
  auto* data = CreativeUtils::GetRecord<CrossPromotionData>(model);
  // A missing record gives an empty url, so the one test below covers both a missing record and a
  // missing picture.
  const std::string popupUrl = data ? CreativeUtils::GetPopupUrl(*data) : "";
  if (popupUrl.empty()) return false;
  Fill(*data, popupUrl);
  // The badge's node is switched off when there is no url, so no empty image stays on the frame.
  _badge->GetNode().SetActive(!data->badgeUrl.empty());
  if (!data->badgeUrl.empty()) _creativeView->RequestTexture(_badge, data->badgeUrl);
  return true;
}

bool CreativePopupBundleCrossPromotion::OnInit(CreativeModel& model) {
  auto* data = CreativeUtils::GetRecord<BundleCrossPromotionData>(model);
  const std::string popupUrl = data ? CreativeUtils::GetPopupUrl(*data) : "";
  if (popupUrl.empty()) return false;
  Fill(*data, popupUrl);
  return true;
}

void CreativePopupRateUs::Describe(Engine::Fields& fields) {
  CreativePopupBase::Describe(fields);
  fields("popupText", _popupText);
}

bool CreativePopupRateUs::OnInit(CreativeModel& model) {
  const auto* data = CreativeUtils::GetRecord<RateUsData>(model);
  if (!data) return false;
  // The frame comes straight from the record here, with no url to be chosen first, so a record is
  // all this kind asks for.
  Fill(*data, data->popupFrameUrl);
  CreativeView::SetText(*_popupText, data->popupTextKey, data->popupTextFallback);
  return true;
}

bool CreativePopupGeneric::OnInit(CreativeModel& model) {
  const auto* data = CreativeUtils::GetRecord<CreativeDataSimpleBase>(model);
  if (!data) return false;
  Fill(*data, data->popupFrameUrl);
  return true;
}

}  // namespace OrvikCore::Creative
