/*
 * Supplies the OnInit of each kind of widget. The two cross-promotion kinds only fetch their
 * record and share RotatingWidget::Fill, while the others request the frame from the record
 * themselves. A false result makes CreativeWidgetBase::Init destroy the widget.
 */
#include "library/creative/widgets/CreativeWidgets.h"

#include "library/creative/CreativeUtils.h"
#include "library/creative/data/BundleCrossPromotionData.h"
#include "library/creative/data/CrossPromotionData.h"

namespace OrvikCore::Creative {

using namespace Serializable;

void RotatingWidget::Describe(Engine::Fields& fields) {
  CreativeWidgetBase::Describe(fields);
  fields("logo", _logo);
}

bool RotatingWidget::Fill(RotatingData* data) {
  // Accepts a null record, which lets the subclasses pass on what GetRecord returns without a
  // check; it gives an empty url and so false.
  const std::string widgetUrl = data ? CreativeUtils::GetWidgetUrl(*data) : "";
  if (widgetUrl.empty()) return false;
  _creativeView->RequestTexture(_frame, widgetUrl);
  RemoteTexturesManager& textures = *RemoteTexturesManager::Instance;
  // Has to come after RequestTexture, because only a request that is already in the queue can be
  // moved to its top.
  textures.PutOnTopOfTheDownloadRequestsQueueIfInQueue(textures.GetTextureNameForUrl(widgetUrl));
  _logo->SetActive(data->showLogo);
  return true;
}

bool CreativeWidgetCrossPromotion::OnInit(CreativeModel& model) {
  return Fill(CreativeUtils::GetRecord<CrossPromotionData>(model));
}

bool CreativeWidgetBundleCrossPromotion::OnInit(CreativeModel& model) {
  return Fill(CreativeUtils::GetRecord<BundleCrossPromotionData>(model));
}

void CreativeWidgetRateUs::Describe(Engine::Fields& fields) {
  CreativeWidgetBase::Describe(fields);
  fields("text", _text);
}

bool CreativeWidgetRateUs::OnInit(CreativeModel& model) {
  const auto* data = CreativeUtils::GetRecord<RateUsData>(model);
  if (!data) return false;
  // The frame is fitted to the node once visible, by the base class, so its size does not matter
  // here.
  _creativeView->RequestTexture(_frame, data->widgetFrameUrl);
  CreativeView::SetText(*_text, data->widgetTextKey, data->widgetTextFallback);
  return true;
}

bool CreativeWidgetGeneric::OnInit(CreativeModel& model) {
  const auto* data = CreativeUtils::GetRecord<CreativeDataSimpleBase>(model);
  if (!data) return false;
  _creativeView->RequestTexture(_frame, data->widgetFrameUrl);
  return true;
}

}  // namespace OrvikCore::Creative
