/*
 * Opens the pop-up of a creative and works out the template paths, picture addresses and record
 * names that the views and log lines need. The two picture getters share one helper, which asks
 * the record for its chosen entry and so may trigger the choice itself.
 */
#include "library/creative/CreativeUtils.h"

#include "library/creative/popups/CreativePopupBase.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore::Creative::CreativeUtils {
namespace {

using Serializable::RotatingData;

// The member pointer selects the widget or the pop-up picture of the same entry. An empty address
// is logged but still returned, and CreativeView::RequestTexture destroys its node when given one.
std::string GetAssetUrl(RotatingData& data, std::string RotatingData::Assets::* asset, const char* urlName) {
  const RotatingData::Candidate* chosen = data.GetCandidateToShow();
  if (!chosen) {
    Utils::SystemLogError("{} is null!", data.CandidateName());
    return "";
  }
  const std::string& url = chosen->assets.*asset;
  if (url.empty()) Utils::SystemLogError("{} is null or empty! {}Id[{}]", urlName, data.CandidateName(), chosen->id);
  return url;
}

}  // namespace

// The cast also gives null when no window was opened. Init can doom the node, for instance through
// a picture without an address, so the node is checked again before the pop-up is handed out.
CreativePopupBase* OpenPopup(const CreativeModelPtr& model) {
  Window* window = WindowManager::Instance->OpenWindowFromPath(GetTemplatePath("Popup", model->creativeType), false);
  auto* popup = dynamic_cast<CreativePopupBase*>(window);
  if (!popup) {
    Utils::SystemLogError("window is not of type {}", Utils::FullTypeName(typeid(CreativePopupBase)));
    return nullptr;
  }
  popup->Init(model);
  return popup->GetNode().IsDoomed() ? nullptr : popup;
}

std::string GetTemplatePath(std::string_view view, CreativeType creativeType) {
  const std::string kind = creativeType == CreativeType::CustomUrl ? "Generic" : Engine::EnumName(creativeType);
  return fmt::format("OrvikCore/Creative/Creative{}{}", view, kind);
}

// Keeps what follows the last dot: "A.B.RateUsData" gives "RateUsData". Without a dot, rfind gives
// npos, adding 1 wraps to 0, and the whole name is kept.
std::string GetRecordName(const std::type_info& type) {
  const std::string fullName = Utils::FullTypeName(type);
  return fullName.substr(fullName.rfind('.') + 1);
}

std::string GetWidgetUrl(RotatingData& data) { return GetAssetUrl(data, &RotatingData::Assets::widget, "widgetUrl"); }

std::string GetPopupUrl(RotatingData& data) { return GetAssetUrl(data, &RotatingData::Assets::popup, "popupUrl"); }

bool LeadsToPage(const CreativeModel& model) {
  const auto* data = model.DataAs<RotatingData>();
  return data && data->GetCTAType() == RotatingData::CTAType::LibraryGamePage;
}

}  // namespace OrvikCore::Creative::CreativeUtils
