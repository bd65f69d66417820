#include "device/desktop/DesktopReview.h"

namespace Device {

std::shared_ptr<const ReviewOperation> DesktopReview::RequestReviewFlow() {
  return EndLater(HasStore() ? ReviewErrorCode::NoError : ReviewErrorCode::PlayStoreNotFound);
}

std::shared_ptr<const ReviewOperation> DesktopReview::LaunchReviewFlow(const ReviewInfo& info) {
  return EndLater(HasStore() && info.package == _ownPackage ? ReviewErrorCode::NoError
                                                            : ReviewErrorCode::ErrorLaunchingFlow);
}

bool DesktopReview::HasStore() const { return _packages.IsInstalled(STORE_PACKAGE); }

std::shared_ptr<const ReviewOperation> DesktopReview::EndLater(ReviewErrorCode error) {
  auto operation = std::make_shared<ReviewOperation>();
  _jobs.Post([this, operation, error] { *operation = {.isDone = true, .error = error, .result = {_ownPackage}}; });
  return operation;
}

}  // namespace Device
