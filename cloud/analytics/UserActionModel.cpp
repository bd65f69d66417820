/*
 * Builds the record of a user's action and prints it as text, one field to a line, with
 * enumerations by name.
 */
#include "cloud/analytics/UserActionModel.h"

#include <fmt/core.h>

#include "cloud/Catalogue.h"
#include "engine/core/Enum.h"

namespace OrvikCore::Library {

UserActionModel::UserActionModel(UserActionType userActionType, int sectionId, int targetGameId,
                                 std::optional<LibraryType> libraryType)
    : userActionType(userActionType),
      sectionId(sectionId),
      targetGameId(targetGameId),
      libraryType(libraryType.value_or(OrvikCloud::Catalogue::CurrentLibraryType())) {}

std::string UserActionModel::GetInfoAsString() const {
  return fmt::format("userActionType: {}\nsectionId: {}\ntargetGameId: {}\nlibraryType: {}\n",
                     Engine::EnumName(userActionType), sectionId, targetGameId, Engine::EnumName(libraryType));
}

}  // namespace OrvikCore::Library
