#pragma once

#include "framework/utils/Logging.h"
#include "framework/utils/TypeName.h"
#include "library/creative/CreativeModel.h"
#include "library/creative/data/RotatingData.h"

namespace OrvikCore::Creative {

class CreativePopupBase;

namespace CreativeUtils {

/// None when the pop-up could not be opened or has nothing to show.
CreativePopupBase* OpenPopup(const CreativeModelPtr& model);

/// The packaged template of a creative's "Popup" or "Widget".
std::string GetTemplatePath(std::string_view view, CreativeType creativeType);

/// The class name of a record, for log lines.
std::string GetRecordName(const std::type_info& type);

/// The model's record; none, with an error line, when it is of another class.
template <class Data>
Data* GetRecord(const CreativeModel& model) {
  Data* data = model.DataAs<Data>();
  if (!data) Utils::SystemLogError("data is not {}!", GetRecordName(typeid(Data)));
  return data;
}

/// A picture of the chosen game or bundle; empty, with an error line, when there is none.
std::string GetWidgetUrl(Serializable::RotatingData& data);
std::string GetPopupUrl(Serializable::RotatingData& data);

/// The creative's action is the page of its game or bundle.
bool LeadsToPage(const CreativeModel& model);

}  // namespace CreativeUtils
}  // namespace OrvikCore::Creative
