// Clean-up of the scrolling pictures and the pop-up page window.
#include "reader/clean_up.h"

#include "pagedb/databases.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/handles.h"
#include "shell/media_calls.h"

namespace reader {

using pagedb::Pattern;
using pagedb::Term;

// Each routine works from the page database's records: it destroys the recorded picture or window
// under an error trap, so a failed destroy does not stop the exit or page change that called it,
// then drops the record.
void cancella_pittura() {
    auto& page = pagedb::database_pagina();
    page.for_each(Pattern::any("pittura"), [](const Term& fact) {
        shell::trap([&] { platform::pict_Destroy(shell::picture_of(fact.args()[2])); });
    });
    page.remove_all("pittura");
}

void chiudi_finestra_tabella() {
    shell::sndPlaySoundA("", 0);
    auto& page = pagedb::database_pagina();
    // Only the first record is taken, so a second pop-up would wait for the next call.
    auto fact = page.first(Pattern::any("finestra_per_tabella"));
    if (!fact) return;
    if (shell::trap([&] { platform::win_Destroy(shell::window_of(fact->args()[0])); })) page.remove_first(*fact);
}

}  // namespace reader
