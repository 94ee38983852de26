#pragma once
// The seven movements that animate a simple text in reader mode before it stands at its place:
// "spirale", "alto-basso", "basso-alto", "destra-sinistra" and "sinistra-destra" slide the text
// across the window, "ruota" turns it through 10 to 110 degrees, "lampeggia" draws it at its
// place in seven colours. Each step draws the text, pauses (a blocking pause: nothing else runs
// meanwhile) and, except for "lampeggia", paints back the window pixels it saved under the step's
// rectangle; the final draw puts the text at its own rectangle with its own colour and angle.
#include "text_controls/text_writers.h"

namespace text_controls {

// Runs the steps of the text's movement from its step on, then the final draw. False, with
// nothing drawn, when the movement is not one of the seven.
bool anima_testo(const Scrittura& s);

}  // namespace text_controls
