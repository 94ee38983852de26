// The off-screen close and the link-target check.
#include "render/link_check.h"

#include "pagedb/databases.h"
#include "platform/gui/picture.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/handles.h"
#include "shell/services.h"

namespace render {

namespace {

using pagedb::Term;

constexpr int kAnimatedButtonPeriod = 400;

// The animated-button timer on `w`, recorded as the only `timervr1`; a timer that cannot be
// started is not recorded.
void starttimervr1(Window w) {
    const auto id = shell::trap([&] { return platform::timer_Set(w, kAnimatedButtonPeriod); });
    if (!id) return;
    auto& page = pagedb::database_pagina();
    page.remove_all("timervr1");
    page.add_front(Term::compound("timervr1", {shell::window_term(w), Term::integer(*id)}));
}

}  // namespace

void eventuale_chiusura_pict_open(Window recording) {
    if (pagedb::database_pagina().contains(pagedb::Pattern::any("animazione_sfondo"))) return;
    platform::pict_Destroy(platform::pict_Close(recording));
}

bool se_esiste_si(const std::string& file) {
    if (!file.empty() && shell::trap([&] { return platform::file_exists(file); })) return true;
    const Window active = platform::win_GetActiveWindow();
    shell::services().killtimervr1(active);
    if (active) starttimervr1(active);
    return false;
}

}  // namespace render
