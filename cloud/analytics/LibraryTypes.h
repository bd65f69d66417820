#pragma once

// The library's words for what a user did, declared here because analytics rows are made of them.
namespace OrvikCore::Library {

enum class LibraryType { Regular = 1 };

enum class UserActionType { CrossPromotion = 0, BundleCrossPromotion = 1, OpenScene = 3, ContinuePlaying = 4 };

}  // namespace OrvikCore::Library
