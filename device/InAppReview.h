#pragma once

#include <memory>
#include <string>

namespace Device {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

/// The store's permission to show its review sheet once.
struct ReviewInfo {
  std::string package;
};

/// A step of the review flow, which ends on a later frame.
struct ReviewOperation {
  bool isDone = false;
  ReviewErrorCode error = ReviewErrorCode::NoError;
  /// What a successful request gives.
  ReviewInfo result;
};

/// The store's sheet for rating the app without leaving it.
class InAppReview {
 public:
  /// The store app that shows the sheet.
  static constexpr const char* STORE_PACKAGE = "com.android.vending";

  virtual ~InAppReview() = default;

  virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
  virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace Device
