#pragma once
// Steps of the page rebuild that draw one kind of page object each (the advance bar, the automatic
// navigation bar, the 3-D shapes and the picture buttons), and small operations on state facts:
// the score accumulator, the list delete of files and the movement timer. Each step takes the
// records of its fact in order until one is drawn and always succeeds: a page without the object,
// or whose drawing fails, is simply left without it.
#include <functional>
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"
#include "platform/imaging/device_context.h"

namespace render {

using platform::Window;

// Drawing operations that the steps call: the navigation bar starts as a stand-in that draws
// nothing and fails, until the timed presentation puts its own in; the shapes are drawn here.
struct LoadingStepServices {
    // The automatic navigation bar (timed presentation).
    std::function<bool(Window, const pagedb::AutomaticTollbar&)> disegna_il_tollbar_atomatico;
    // The 3-D shapes of a page, on a device context of the window (render/shapes_3d.h).
    std::function<bool(Window, const std::vector<pagedb::FormaL>&, platform::Hdc)> disegna_le_forme;
};
LoadingStepServices& loading_step_services();

bool carica_avanzamento(Window w);
bool carica_il_toolbar(Window w);
// The shapes and the buttons draw on a device context that is released after the call, also
// when the call fails.
bool carica_le_forme(Window w);
bool carica_i_pulsanti_1(Window w);

// Adds `value` to the accumulator (name, count, sum) under `name`: a name equal to the recorded
// one changes nothing (a page's score counts once); another name becomes the record with count + 1
// and sum + value. False when there is no accumulator.
bool accumulazione(const std::string& name, double value);

// Deletes the files in list order. A missing file is skipped; any other failure raises the
// run-time error, and the later files are not deleted.
void cancella_la_lista(const std::vector<std::string>& files);

// Stops the movement timer of `w`: its `timermove` record is removed, then the timer killed.
// False when there is no record, or the timer cannot be killed (the record is gone either way).
bool killtimermove(Window w);

// Puts the steps into the services table.
void install_loading_steps();

}  // namespace render
