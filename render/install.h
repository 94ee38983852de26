#pragma once
// Puts the page-drawing operations of this library into the program; the program's entry calls
// install() once, before the first page is shown.
namespace render {

void install();

// The parts of install(): backgrounds, placed images and the page transition; the page timer,
// the hot-spot maps and the page window's timer clause.
void install_backgrounds_and_images();
void install_timers_maps_and_windows();
// The page's drawings, its image and page streams and its drag-and-drop items.
void install_drawings_streams_and_drags();

}  // namespace render
