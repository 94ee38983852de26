#pragma once
// FluidSynth's calls, taken from its shared library the first time a MIDI file is opened: the
// programs start without loading the synthesiser and the many sound libraries it brings along.
// Internal to the media devices.
#include <fluidsynth.h>

namespace platform {

struct FluidSynthCalls {
    decltype(&new_fluid_settings) new_settings;
    decltype(&delete_fluid_settings) delete_settings;
    decltype(&fluid_settings_setnum) settings_setnum;
    decltype(&fluid_settings_setstr) settings_setstr;
    decltype(&fluid_settings_setint) settings_setint;
    decltype(&new_fluid_synth) new_synth;
    decltype(&delete_fluid_synth) delete_synth;
    decltype(&fluid_synth_sfload) synth_sfload;
    decltype(&fluid_synth_write_s16) synth_write_s16;
    decltype(&fluid_synth_all_sounds_off) synth_all_sounds_off;
    decltype(&new_fluid_player) new_player;
    decltype(&delete_fluid_player) delete_player;
    decltype(&fluid_player_add) player_add;
    decltype(&fluid_player_play) player_play;
    decltype(&fluid_player_stop) player_stop;
    decltype(&fluid_player_seek) player_seek;
    decltype(&fluid_player_get_status) player_get_status;
    decltype(&fluid_is_midifile) is_midifile;
    decltype(&fluid_set_log_function) set_log_function;
};

// The calls, with FluidSynth's own logging silenced; nullptr when its library cannot be loaded
// (no MIDI file plays then, as without a sound font).
const FluidSynthCalls* fluidsynth();

}  // namespace platform
