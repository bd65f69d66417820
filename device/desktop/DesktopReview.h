#pragma once

#include "device/InAppReview.h"
#include "device/PackageManager.h"
#include "device/desktop/JobQueue.h"

namespace Device {

/// The review flow succeeds when the store app counts as installed. Like a store that has asked recently, it then shows
/// nothing.
class DesktopReview final : public InAppReview {
 public:
  DesktopReview(std::string ownPackage, const PackageManager& packages, JobQueue& jobs)
      : _ownPackage(std::move(ownPackage)), _packages(packages), _jobs(jobs) {}

  std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
  std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

 private:
  bool HasStore() const;
  std::shared_ptr<const ReviewOperation> EndLater(ReviewErrorCode error);

  std::string _ownPackage;
  const PackageManager& _packages;
  JobQueue& _jobs;
};

}  // namespace Device
