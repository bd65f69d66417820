#pragma once

#include <memory>

namespace OrvikCore::Creative {

class CreativeModel;

/// A window that shows a creative. When one is destroyed, the creative manager opens the next pop-up that is due.
class ICreativePopup {
 public:
  virtual std::shared_ptr<CreativeModel> MyCreativeModel() const = 0;

 protected:
  ~ICreativePopup() = default;
};

}  // namespace OrvikCore::Creative
