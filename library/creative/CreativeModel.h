#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cloud/analytics/EventType.h"
#include "framework/textures/RemoteTexturesManager.h"
#include "library/creative/CreativeCTA.h"
#include "library/creative/data/CreativeDataBase.h"
#include "library/creative/data/CreativeType.h"
#include "library/creative/widgets/CreativeWidgetArea.h"

namespace OrvikCore::Creative {

class CreativeView;

/// One creative of a reply. Its views, the auto-pop queue and every answer that it waits for share it.
class CreativeModel final : public std::enable_shared_from_this<CreativeModel> {
 public:
  CreativeModel(std::string sceneName, CreativeType creativeType, std::unique_ptr<Serializable::CreativeDataBase> data);
  CreativeModel(const CreativeModel&) = delete;
  CreativeModel& operator=(const CreativeModel&) = delete;

  /// Each type of event is reported once.
  void SendAnalyticsEventIfNeeded(Analytics::CreativeEventType eventType);

  bool HasTimer() const { return offerDuration > 0; }
  /// Whole seconds until the offer ends.
  int64_t GetTimeLeft() const;

  /// The record, when it is of that class.
  template <class Data>
  Data* DataAs() const {
    return dynamic_cast<Data*>(data.get());
  }

  const std::unique_ptr<Serializable::CreativeDataBase> data;
  const CreativeType creativeType;
  const std::string sceneName;
  const int id = data->id;
  const int64_t timestamp = data->timestamp;
  const bool hasWidget = data->hasWidget;
  const bool hasPopup = data->hasPopup;
  const int64_t offerDuration = data->offerDuration;
  /// Whole real seconds since the app started.
  const int64_t timeOfCreation;

  /// False once the creative is cleared or has expired.
  bool isRelevant = true;
  CreativeCTA creativeCTA{*this};
  CreativeWidgetArea::Key WidgetAreaKey{CreativeWidgetArea::Type::BottomLeft, 0};
  Engine::Ref<CreativeView> widgetView, popupView;
  /// The downloads that the manager started for it.
  std::vector<RemoteTexturesManager::RequestPtr> textureRequests;

 private:
  std::set<Analytics::CreativeEventType> _sentEvents;
};

using CreativeModelPtr = std::shared_ptr<CreativeModel>;

}  // namespace OrvikCore::Creative
