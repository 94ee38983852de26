// Tree windows of the pages and their reader-mode node clicks.
#include "text_controls/tree_package.h"

#include <map>
#include <optional>

#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/state_resets.h"
#include "platform/gui/font.h"
#include "platform/gui/window.h"
#include "shell/mode_switch.h"

namespace text_controls {

namespace {

using pagedb::Pattern;
using pagedb::Term;

std::map<std::uint32_t, std::unique_ptr<pagedb::Database>>& all_lines() {
    static std::map<std::uint32_t, std::unique_ptr<pagedb::Database>> lines;
    return lines;
}

// Forgets a destroyed tree window's lines; leaves the event to the next clauses.
bool forget_lines(Window tree, const platform::Event& e) {
    if (e.kind == platform::e_destroy) all_lines().erase(tree.id);
    return false;
}

// Runs, on the tree's parent, the action of each line of `kind` naming `node` as child, in order,
// until one succeeds.
bool run_node_action(Window tree, const char* kind, const std::string& node) {
    const pagedb::Database* lines = tree_lines(tree);
    if (!lines) return false;
    const Window page = platform::win_GetParent(tree);
    for (const Term& line : lines->all(Pattern{kind, {{}, Term::string(node), {}}}))
        if (shell::mode_switch_services().azione_ipertestuale(page, line.args()[2].as_string())) return true;
    return false;
}

std::optional<std::string> selected(Window tree) {
    try {
        return platform::tree_GetSelectedNode(tree);
    } catch (const pagedb::RunError&) {
        return std::nullopt;  // a press beside every node before any was selected
    }
}

}  // namespace

Window TREE_CREATE(int type, const platform::Rct& rect, const std::string& title, Window parent,
                   const platform::StyleFlags& flags, platform::Clause callback, platform::TreeNodes nodes,
                   const platform::FontBytes& font, int direction, std::unique_ptr<pagedb::Database> lines) {
    auto size = pagedb::database_pagina().first(Pattern::any("grandezza_fonte"));
    if (!size) throw pagedb::RunError(kErrTreeCreate, "no font size for the tree");
    const int points = static_cast<int>(size->args()[0].as_integer());
    platform::Handler handler(forget_lines);
    handler.add_clause(std::move(callback));
    handler.add_clause(tree_handler);
    const Window tree = platform::tree_Create(type, rect, title, parent, flags, std::move(nodes),
                                              {platform::font_SetAttrs(font, 0, points), direction}, handler);
    all_lines()[tree.id] = std::move(lines);
    return tree;
}

const pagedb::Database* tree_lines(Window tree) {
    auto it = all_lines().find(tree.id);
    return it == all_lines().end() ? nullptr : it->second.get();
}

bool tree_handler(Window tree, const platform::Event& e) {
    if (e.kind != platform::e_mousedown || !pagedb::il()) return false;
    const bool on_node = platform::tree_SelectAt(tree, e.point);
    if (e.button == platform::mb_Right) {
        platform::tree_OpenCloseNode(tree);
        return true;
    }
    if (e.button != platform::mb_Left) return false;
    // A left press beside every node runs nothing: not the action of the node selected before.
    if (!on_node) return true;
    auto node = selected(tree);
    return node && (run_node_action(tree, "includes", *node) || run_node_action(tree, "gen_from", *node));
}

}  // namespace text_controls
