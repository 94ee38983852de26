// Tree files and the tree controls of a page.
#include "text_controls/trees.h"

#include <map>
#include <memory>

#include "pagedb/databases.h"
#include "pagedb/file_bytes.h"
#include "pagedb/state_resets.h"
#include "platform/gui/font.h"
#include "platform/gui/too_large_files.h"
#include "platform/gui/toolbar.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/services.h"
#include "text_controls/mouse_hand_over.h"
#include "text_controls/tree_package.h"

namespace text_controls {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using pagedb::page;

constexpr platform::TooLargeNote kTooLarge{"dell'albero", "l'albero non viene mostrato"};

// Reads every line of the file that is a fact of the lines' kinds. A file over the size of fact
// files is not read, and the user is told which.
void read_lines(pagedb::Database& lines, const std::string& file) {
    // A missing file ends here with `lines` untouched, so disegna_albero then finds no gen_from
    // fact and gives up on the tree.
    if (!shell::trap([&] { return platform::file_exists(file); })) return;
    const auto text = shell::trap([&] { return platform::read_text_or_tell(file, pagedb::kMaxFactFileBytes, kTooLarge); });
    if (text) read_tree_text(lines, *text);
}

void set_flag(const char* kind, const char* value) {
    shell::set_single(pagedb::database_stato(), shell::str_fact(kind, value));
}

}  // namespace

// Adds to whatever `lines` already holds, without emptying it first; a caller that wants the facts
// of one file alone must pass an empty store.
void vedere(pagedb::Database& lines, const std::string& file) { read_lines(lines, file); }

int orientamento(const std::string& word) {
    static const std::pair<const char*, int> kCodes[] = {{"destra", platform::td_Right},
                                                         {"sinistra", platform::td_Left},
                                                         {"basso", platform::td_Down},
                                                         {"alto", platform::td_Up}};
    for (const auto& [name, code] : kCodes)
        if (word == name) return code;
    // No valid code is negative, so disegna_albero can test for a value below 0 to refuse the
    // tree.
    return -1;
}

// Runs as the callback clause of TREE_CREATE, ahead of tree_handler. Returning false passes the
// event on: a left press in reader mode falls through here so that tree_handler can run the node's
// action.
bool win_project_tree_eh(Window tree, const platform::Event& e) {
    using namespace platform;
    const bool left = e.button == mb_Left;
    switch (e.kind) {
    case e_mouseup:
    case e_mousedbl: return left && pagedb::al() && hand_over(tree, e);
    case e_mousemove: return pagedb::al() && hand_over(tree, e);
    case e_mousedown:
        if (left && pagedb::al()) {
            note_press_for_dragging();
            return hand_over(tree, e);
        }
        if (e.button == mb_Right && pagedb::il()) {
            tree_OpenCloseNode(tree);
            return true;
        }
        return false;
    case e_size: toolbar_resize(tree); return true;
    case e_menu: win_SendEvent(win_GetParent(tree), e); return true;
    default: return false;
    }
}

bool disegna_albero(Window w, const std::string& file, const platform::Rct& rect, int font_height,
                    const std::string& direction) {
    // The lines are read once, into the store the tree window keeps for its node clicks; the
    // shared tree-file store is only emptied, so no second copy of a large file is held.
    pagedb::Database& shared_lines = pagedb::database_alberi();
    // collect_tree empties these facts too, but the early returns below never reach it.
    pagedb::database_seen_node().remove_all("seen_node");
    shared_lines.clear();
    // Must be stored before TREE_CREATE, which reads the label size from this fact and raises
    // kErrTreeCreate without it.
    shell::set_single(page(), Term::compound("grandezza_fonte", {Term::integer(font_height)}));
    auto found = render::trova_file(file);
    if (!found) return false;
    // The private store declares the same kinds as the shared one, because the line reader and the
    // child index look kinds up in the store they are given.
    auto own = std::make_unique<pagedb::Database>(std::make_unique<pagedb::Type>(shared_lines.kinds()));
    read_lines(*own, *found);
    // Lines are added at the front, so this is the last gen_from line of the file. With gen_from
    // lines for parents "A" and then "C", the root is "C".
    auto root = own->first(Pattern::any("gen_from"));
    const int code = orientamento(direction);
    if (!root || code < 0) return false;
    // Must come before `own` is moved into the window. The root is built with depth 9 and each
    // level takes one off, so nodes of the ninth level get depth 1 and no children.
    platform::TreeNodes tree = collect_tree(*own, root->args()[0].as_string(), kTreeDepth);
    const platform::FontBytes font = platform::font_Create(platform::ff_Times, 0, font_height);
    auto made = shell::trap([&] {
        return TREE_CREATE(platform::w_Child, rect, "Project Tree", w, {1, 18, 17}, win_project_tree_eh, std::move(tree), font,
                           code, std::move(own));
    });
    if (!made) return false;
    // Recorded only once the window exists, since page teardown destroys the windows named by
    // these facts.
    page().add_front(Term::compound("albero_da_ricordare", {shell::window_term(*made), render::rct_term(rect)}));
    return true;
}

bool disegna_controllo_albero(Window w, const std::vector<pagedb::Albero>& trees) {
    if (!shell::holds(pagedb::database_stato(), "prima_volta_per_albero", "vero")) return false;
    for (const pagedb::Albero& t : trees) {
        const platform::Rct rect = render::to_rct(t.rect);
        // Registered before the attempt to draw, so a tree that fails to appear is registered as
        // well.
        render::registra({w, "albero", t.file, std::to_string(t.font_height), t.type, rect, {}});
        disegna_albero(w, t.file, rect, t.font_height, t.type);
    }
    // Set after the loop whatever each tree returned; the check at the top then turns later passes
    // away.
    set_flag("prima_volta_per_albero", "falso");
    if (pagedb::al()) {
        platform::win_Invalidate(w);
    } else if (pagedb::il()) {
        set_flag("pagine_proibite", "proibite");
    }
    return true;
}

void install_trees() { shell::services().disegna_controllo_albero = disegna_controllo_albero; }

}  // namespace text_controls
