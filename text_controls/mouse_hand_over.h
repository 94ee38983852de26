#pragma once
// The author-mode mouse hand-over of the child windows that stand for page objects (trees,
// rich-text boxes, form controls): the page window gets the event at the same place on the page,
// so that it selects, moves or resizes the object like any other.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace text_controls {

// Sends the child's parent page window an event of the same kind at the mapped point, with no
// shift keys and the left button (pointer moves with the left button held). Answers true.
bool hand_over(platform::Window child, const platform::Event& e);

// Records the press of a hand-over: `premuto_per_trascina` ("vero", 0, 0) in the page database.
void note_press_for_dragging();

}  // namespace text_controls
