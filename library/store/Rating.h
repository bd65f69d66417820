#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace OrvikCore::Utils {

/// Opens the rating window, whose reports go to `onFinish`. While the store is reviewing this build it skips the
/// window, rates directly and reports true. A closed gate, or a window that cannot open, reports false.
void RateApp(bool withParentalGate = true, std::function<void(bool)> onFinish = {});

/// Shows the store's own review sheet where there is one, and otherwise opens this game's store page.
Engine::Routine RateAppDirect();

/// Lets the rating window and the parents' area, which lie below this folder, reach these two.
void ConnectRatingFlow();

}  // namespace OrvikCore::Utils
