#pragma once

namespace OrvikCore {

/// The components of the creatives and of the end-session cards.
void RegisterPromotionComponents();

}  // namespace OrvikCore
