// Tree files and the tree controls of a page.
#include "text_controls/trees.h"

#include <map>
#include <memory>

#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_reader.h"
#include "platform/gui/font.h"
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
using platform::TreeNode;

using pagedb::page;

// The children each parent has in the lines of one kind, in the order of the facts.
using Children = std::map<std::string, std::vector<std::string>>;

Children children_of(const pagedb::Database& lines, const char* kind) {
    Children out;
    lines.for_each(Pattern::any(kind), [&](const Term& line) {
        out[line.args()[0].as_string()].push_back(line.args()[1].as_string());
    });
    return out;
}

struct Builder {
    Children includes, gen_from;
    pagedb::Database& seen = pagedb::database_seen_node();

    bool is_seen(const std::string& name) const {
        return seen.contains(Pattern{"seen_node", {Term::string(name)}});
    }

    TreeNode build(const std::string& name, int depth) {
        TreeNode node{name, false, {}};
        if (is_seen(name) || depth == 1) return node;
        for (const Children* kind : {&includes, &gen_from}) {
            auto it = kind->find(name);
            if (it == kind->end()) continue;
            for (const std::string& child : it->second) {
                if (!is_seen(name)) seen.add_front(Term::compound("seen_node", {Term::string(name)}));
                node.children.push_back(build(child, depth - 1));
            }
        }
        // Children stand in the reverse order of their expansion: gen_from children in file
        // order, then includes children in file order.
        std::reverse(node.children.begin(), node.children.end());
        return node;
    }
};

// Reads every line of the file that is a fact of the lines' kinds.
void read_lines(pagedb::Database& lines, const std::string& file) {
    if (!shell::trap([&] { return platform::file_exists(file); })) return;
    std::string text;
    if (!shell::trap([&] { text = platform::read_text(file); })) return;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        try {
            int kind = 0;
            pagedb::TermReader reader(std::string_view(text).substr(start, end - start));
            Term fact = reader.read_compound(lines.kinds(), kind);
            if (fact.functor() == "gen_from" || fact.functor() == "includes") lines.add_front(std::move(fact));
        } catch (const pagedb::RunError&) {
            // a line that is no term of the tree file is skipped
        }
        start = end + 1;
    }
}

void set_flag(const char* kind, const char* value) {
    shell::set_single(pagedb::database_stato(), shell::str_fact(kind, value));
}

}  // namespace

void vedere(pagedb::Database& lines, const std::string& file) { read_lines(lines, file); }

TreeNode collect_tree(const pagedb::Database& lines, const std::string& name, int depth) {
    Builder b{children_of(lines, "includes"), children_of(lines, "gen_from")};
    b.seen.remove_all("seen_node");
    return b.build(name, depth);
}

int orientamento(const std::string& word) {
    static const std::pair<const char*, int> kCodes[] = {{"destra", platform::td_Right},
                                                         {"sinistra", platform::td_Left},
                                                         {"basso", platform::td_Down},
                                                         {"alto", platform::td_Up}};
    for (const auto& [name, code] : kCodes)
        if (word == name) return code;
    return -1;
}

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
    pagedb::Database& lines = pagedb::database_alberi();
    pagedb::database_seen_node().remove_all("seen_node");
    lines.clear();
    shell::set_single(page(), Term::compound("grandezza_fonte", {Term::integer(font_height)}));
    auto found = render::trova_file(file);
    if (!found) return false;
    auto own = std::make_unique<pagedb::Database>(std::make_unique<pagedb::Type>(lines.kinds()));
    read_lines(*own, *found);
    own->for_each(own->declared_number("gen_from"), [&](const Term& l) { lines.add_end(l); });
    own->for_each(own->declared_number("includes"), [&](const Term& l) { lines.add_end(l); });
    auto root = own->first(Pattern::any("gen_from"));
    const int code = orientamento(direction);
    if (!root || code < 0) return false;
    const TreeNode tree = collect_tree(*own, root->args()[0].as_string(), kTreeDepth);
    const platform::FontBytes font = platform::font_Create(platform::ff_Times, 0, font_height);
    auto made = shell::trap([&] {
        return TREE_CREATE(platform::w_Child, rect, "Project Tree", w, {1, 18, 17}, win_project_tree_eh, tree, font,
                           code, std::move(own));
    });
    if (!made) return false;
    page().add_front(Term::compound("albero_da_ricordare", {shell::window_term(*made), render::rct_term(rect)}));
    return true;
}

bool disegna_controllo_albero(Window w, const std::vector<pagedb::Albero>& trees) {
    if (!shell::holds(pagedb::database_stato(), "prima_volta_per_albero", "vero")) return false;
    for (const pagedb::Albero& t : trees) {
        const platform::Rct rect = render::to_rct(t.rect);
        render::registra({w, "albero", t.file, std::to_string(t.font_height), t.type, rect, {}});
        disegna_albero(w, t.file, rect, t.font_height, t.type);
    }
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
