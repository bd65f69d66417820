#pragma once

#include <optional>
#include <string>

#include "cloud/analytics/LibraryTypes.h"

namespace OrvikCore::Library {

/// One thing that a user did in the library or on the way into it.
struct UserActionModel {
  /// Without a `libraryType` it takes that of the library now in use.
  UserActionModel(UserActionType userActionType, int sectionId, int targetGameId,
                  std::optional<LibraryType> libraryType = {});

  std::string GetInfoAsString() const;

  UserActionType userActionType;
  /// -1 is the featured section.
  int sectionId;
  int targetGameId;
  LibraryType libraryType;
};

}  // namespace OrvikCore::Library
