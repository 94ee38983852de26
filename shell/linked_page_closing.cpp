// Closing the linked-page window with its close box: the button's action of the edited mouse
// state is pointed at the page the window shows and at the window's rectangle, and the button
// line of the owning page file is written again. Everything is worked out before anything is
// changed, so a step that fails leaves the stores and the file as they were.
#include "pagedb/databases.h"
#include "pagedb/term_text.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/handles.h"
#include "shell/linked_page_window.h"
#include "shell/page_saving.h"
#include "shell/services.h"

namespace shell {

namespace {

using pagedb::Pattern;
using pagedb::Pulsante;
using pagedb::Term;

using pagedb::state;
using pagedb::page;

// The selected button of the page window: its registry entry.
struct Selected {
    std::string name;
    pagedb::Rct rect;
    std::vector<std::string> strings;
};

std::optional<Selected> selected_button(Window parent) {
    Pattern pattern{"struttura_unica_sel", {window_term(parent), Term::string("pulsanti")}};
    pattern.args.resize(8);
    auto entry = state().first(pattern);
    if (!entry) return std::nullopt;
    Selected s{entry->args()[2].as_string(), *pagedb::from_term<pagedb::Rct>(entry->args()[5]), {}};
    for (const Term& t : entry->args()[6].items()) s.strings.push_back(t.as_string());
    if (s.strings.size() != 24) return std::nullopt;
    return s;
}

// The owning page's buttons as the window remembered them when it opened.
std::optional<std::vector<Pulsante>> remembered_buttons() {
    auto saved = state().first(Pattern::any("ricorda_stringa_pulsanti"));
    if (!saved) return std::nullopt;
    auto list = trap([&] { return pagedb::string_to_term(saved->args()[0].as_string(), pagedb::type_named("[pulsante]")); });
    if (!list) return std::nullopt;
    return pagedb::from_list_fact<Pulsante>(Term::compound("pulsanti", {*list}));
}

std::string& action_of(Pulsante& b, const std::string& kind) {
    return kind == "down" ? b.down.action : kind == "up" ? b.up.action : b.move_in.action;
}

// The window's client rectangle in the parent's client coordinates.
platform::Rct rect_in_parent(Window w, Window parent) {
    const platform::Rct r = platform::win_GetClientRect(w);
    const auto c = platform::win_MapPoints(w, parent, {{r.left, r.top}, {r.right, r.bottom}});
    return {c[0].x, c[0].y, c[1].x, c[1].y};
}

// The parent's button list with the edited button rewritten and moved to its front.
std::optional<std::vector<Pulsante>> relinked_buttons(Window w, Window parent) {
    const auto selected = selected_button(parent);
    auto buttons = remembered_buttons();
    auto kind = state().first(Pattern::any("arrivo_da_"));
    if (!selected || !buttons || !kind) return std::nullopt;
    const std::string& k = kind->args()[0].as_string();
    const auto& s = selected->strings;
    const auto old_action = scelta_d(k, s[5], s[10], s[15]);
    if (!old_action) return std::nullopt;
    const platform::Rct link = rect_in_parent(w, parent);
    const auto action = relink_action(*old_action, platform::win_GetText(w), link);
    const auto at = find_registered_button(*buttons, selected->name, selected->rect, s);
    if (!action || !at) return std::nullopt;
    Pulsante edited = (*buttons)[*at];
    action_of(edited, k) = *action;
    edited.link_rect = {link.left, link.top, link.right, link.bottom};
    buttons->erase(buttons->begin() + static_cast<std::ptrdiff_t>(*at));
    buttons->insert(buttons->begin(), edited);
    return buttons;
}

}  // namespace

bool write_link_back(Window w) {
    const Window parent = platform::win_GetParent(w);
    const auto buttons = relinked_buttons(w, parent);
    if (!buttons) return false;
    const Term fact = pagedb::list_fact("pulsanti", *buttons);
    const std::string page_file = platform::win_GetText(parent);
    services().se_temporanea(page_file);
    const auto text = replace_button_line(platform::read_text(page_file), pagedb::term_to_string(fact.args()[0]));
    if (!text) return false;
    // The file first: when it cannot be written, the page in memory stays the page on disk.
    services().se_temporanea(page_file);
    platform::write_text(page_file, *text);
    state().remove_all("struttura_unica");
    page().remove_all("pulsanti");
    page().add_front(fact);
    page_file_rewritten(page_file);
    state().remove_all("struttura_unica_sel");
    state().remove_all("zona_selezionata");
    platform::win_Destroy(w);
    platform::win_Invalidate(parent);
    return true;
}

}  // namespace shell
