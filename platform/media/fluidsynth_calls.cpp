/*
 * Looks up the synthesiser's functions by name at run time and hands out one shared table of them.
 * The first call of fluidsynth() runs load(), which opens the library, has take_all fill the table
 * and then mutes the logging. A caller gets either a complete table or nullptr, so it need not
 * test single entries.
 */
#include "platform/media/fluidsynth_calls.h"

#include <dlfcn.h>

#include <initializer_list>

namespace platform {

namespace {

// Call is deduced from the field, so the untyped address gets that field's type. Nothing checks
// that name and field belong together.
template <typename Call>
bool take(void* library, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    return call != nullptr;
}

// The chain stops at the first name not found. A field added to the table needs its line here, or
// it stays null.
bool take_all(void* library, FluidSynthCalls& f) {
    return take(library, "new_fluid_settings", f.new_settings) &&
           take(library, "delete_fluid_settings", f.delete_settings) &&
           take(library, "fluid_settings_setnum", f.settings_setnum) &&
           take(library, "fluid_settings_setstr", f.settings_setstr) &&
           take(library, "fluid_settings_setint", f.settings_setint) && take(library, "new_fluid_synth", f.new_synth) &&
           take(library, "delete_fluid_synth", f.delete_synth) && take(library, "fluid_synth_sfload", f.synth_sfload) &&
           take(library, "fluid_synth_write_s16", f.synth_write_s16) &&
           take(library, "fluid_synth_all_sounds_off", f.synth_all_sounds_off) &&
           take(library, "new_fluid_player", f.new_player) && take(library, "delete_fluid_player", f.delete_player) &&
           take(library, "fluid_player_add", f.player_add) && take(library, "fluid_player_play", f.player_play) &&
           take(library, "fluid_player_stop", f.player_stop) && take(library, "fluid_player_seek", f.player_seek) &&
           take(library, "fluid_player_get_status", f.player_get_status) &&
           take(library, "fluid_is_midifile", f.is_midifile) &&
           take(library, "fluid_set_log_function", f.set_log_function);
}

const FluidSynthCalls* load() {
    // The library stays loaded until the program ends.
    void* library = dlopen(PELAGRIN_FLUIDSYNTH_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    static FluidSynthCalls calls;
    if (!library || !take_all(library, calls)) return nullptr;
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        calls.set_log_function(level, nullptr, nullptr);
    return &calls;
}

}  // namespace

const FluidSynthCalls* fluidsynth() {
    // Initialised once, so a failed load is remembered too and not tried again.
    static const FluidSynthCalls* const calls = load();
    return calls;
}

}  // namespace platform
