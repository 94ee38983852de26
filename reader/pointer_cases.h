#pragma once
// The reader's pointer cases that come after the hover feedback and the page series: panorama
// drags and hot areas, the drag-and-drop exercise and the table tabs.
namespace reader {

// Group 36 takes the moves (panorama first, then the held item) and the item's pick-up; group 37
// the releases, in the order tab, dropped item, panorama.
void install_pointer_cases();

}  // namespace reader
