/*
 * Lists the reply fields for the pictures, captions, button offsets and sound of a creative, on
 * top of the common ones.
 */
#include "library/creative/data/CreativeDataSimpleBase.h"

namespace OrvikCore::Creative::Serializable {

void CreativeDataSimpleBase::Describe(Engine::Fields& fields) {
  CreativeDataBase::Describe(fields);
  fields("widgetFrameUrl", widgetFrameUrl);
  fields("popupFrameUrl", popupFrameUrl);
  fields("ctaButtonImageUrl", ctaButtonImageUrl);
  fields("closeButtonImageUrl", closeButtonImageUrl);
  fields("widgetTextKey", widgetTextKey);
  fields("widgetTextFallback", widgetTextFallback);
  fields("popupTextKey", popupTextKey);
  fields("popupTextFallback", popupTextFallback);
  fields("popupCTATextKey", popupCTATextKey);
  fields("popupCTATextFallback", popupCTATextFallback);
  fields("ctaButtonOffset", ctaButtonOffset);
  fields("closeButtonOffset", closeButtonOffset);
  fields("audioUrl", audioUrl);
}

// Each level calls its parent's Describe first; without that call the inherited fields, id and
// timestamp among them, would not be read.
void CustomUrlData::Describe(Engine::Fields& fields) {
  CreativeDataSimpleBase::Describe(fields);
  fields("url", url);
}

}  // namespace OrvikCore::Creative::Serializable
