/*
 * Looks up the name of a chef's card by enum value.
 */
#include "game/state/CharacterKind.h"

#include "engine/core/Enum.h"

std::string ToString(CharacterKind kind) { return Engine::EnumName(kind); }
