#pragma once

#include "engine/render/Texture.h"

/// Sends atlas pages to the graphics driver on the context thread, ahead of their first drawing.
namespace Engine::PagesAhead {

/// At the end of a frame in which atlas pages were made: hands over those that the next drawing will show, as the
/// world is now, and those that were expected. Pages that are held but not shown are left for the drawing that first
/// shows them, so that nothing takes the driver's memory sooner than it would.
void Send();

/// Counts a page among those that the next drawing will show, though nothing in the world draws with it yet: a scene
/// that is being made tells so of the pictures that its first-frame steps will put on show. The end of the frame
/// forgets it, sent or not.
void Expect(const TexturePtr& page);

}  // namespace Engine::PagesAhead
