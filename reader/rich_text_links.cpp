// Links inside rich-text boxes.
#include "reader/rich_text_links.h"

#include <charconv>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "pagedb/tokens.h"
#include "platform/gui/window.h"
#include "platform/richtext/ter.h"
#include "reader/action_interpreter.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/media_calls.h"
#include "shell/page_window.h"
#include "shell/program_operations.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr int kNativeClauses = 36;

bool holds(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Accepts the window text only when from_chars consumes all of it: "12" gives 12, while "", "12a"
// and " 12" give nothing. A number too large for int is refused through the error code.
std::optional<int> shown_page(Window control) {
    const std::string text = platform::win_GetText(control);
    int page = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), page);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return page;
}

bool turn_to(Window control, int page) {
    // Checked before anything is stored, so a refused turn leaves the facts, the box and its text
    // as they were.
    if (page < 0) return false;
    auto& stato = pagedb::database_stato();
    shell::set_single(stato, Term::compound("pagina_ipertesto_te", {Term::integer(page)}));
    shell::set_single(stato, shell::str_fact("disattiva_pulsante_esercizio", "si"));
    platform::TerPosPage(control, page);
    // shown_page reads this text back at the next turn, so it has to change together with the
    // box's position; otherwise turn_by would count from the old page.
    platform::win_SetText(control, std::to_string(page));
    return true;
}

bool turn_by(Window control, int delta) {
    const auto page = shown_page(control);
    // From "0" a step of -1 asks for page -1, which turn_to refuses; from "4" a step of +1 goes to
    // 5.
    return page && turn_to(control, *page + delta);
}

// The page link runs on the main page windows in turn, up to the first on which it succeeds.
bool on_main_window(const std::string& link) {
    bool done = false;
    pagedb::database_finestre_prime().for_each(Pattern::any("finestra_prima_a"), [&](const Term& fact) {
        // The callback returns false after a success, which ends the walk; with no recorded window
        // the result stays false.
        done = azione_del_programma(shell::window_of(fact.args()[0]), link);
        return !done;
    });
    return done;
}

}  // namespace

bool scegli_azione_per_BUF(Window control, const std::string& link) {
    const std::string l = pagedb::fold_case(link);
    // The name tests look for a part anywhere in the link and the first match wins, so a link
    // holding both ".rtf" and ".pag" is loaded into the box.
    if (holds(l, ".rtf") || holds(l, ".sse")) {
        platform::ReadTerFile(control, l);
        return true;
    }
    if (holds(l, ".wav")) {
        // Flag 1 is SND_ASYNC in the Windows call of this name: the sound plays on while the
        // reader continues.
        shell::sndPlaySoundA(l, 1);
        return true;
    }
    if (l == "pagina successiva") return turn_by(control, +1);
    if (l == "pagina precedente") return turn_by(control, -1);
    if (l == "indice") return turn_to(control, 0);
    return holds(l, ".pag") && on_main_window(l);
}

bool messaggio_collegamento_rtf(Window, const platform::Event& e) {
    if (e.kind != platform::e_native || e.message != platform::kTerHypertextMessage || !pagedb::il()) return false;
    const Window control{static_cast<std::uint32_t>(e.lparam)};
    // A message from a box that no longer exists still counts as taken, but no link is run.
    if (!platform::win_Exists(control)) return true;
    std::string text, code;
    platform::TerGetHypertext2(control, -1, -1, text, code, 0);
    // The result of either step is dropped: the message is taken even when the link code fits no
    // case.
    if (const auto& own = shell::program().scegli_azione_per_BUF)
        own(control, code);
    else
        scegli_azione_per_BUF(control, code);
    return true;
}

void install_rich_text_links() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    shell::page_clauses(kNativeClauses).push_back(messaggio_collegamento_rtf);
}

}  // namespace reader
