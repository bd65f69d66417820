#pragma once

/// Sends atlas pages to the graphics driver on the context thread, ahead of their first drawing.
namespace Engine::PagesAhead {

/// At the end of a frame in which atlas pages were made: hands over those that the next drawing will show, as the
/// world is now. Pages that are held but not shown are left for the drawing that first shows them, so that nothing
/// takes the driver's memory sooner than it would.
void Send();

}  // namespace Engine::PagesAhead
