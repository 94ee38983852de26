// Tree-file lines and the node tree.
#include "text_controls/tree_lines.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/term_reader.h"
#include "pagedb/text_lines.h"

namespace text_controls {

namespace {

using pagedb::Term;
using platform::TreeNode;

// The children each parent has in the lines of one kind, in the order of the facts. The names
// are views of the facts' strings: the index lives only while the tree is built, over lines that
// do not change meanwhile.
using Children = std::unordered_map<std::string_view, std::vector<std::string_view>>;

Children children_of(const pagedb::Database& lines, const char* kind) {
    Children out;
    lines.for_each(lines.declared_number(kind), [&](const Term& line) {
        out[line.args()[0].as_string()].push_back(line.args()[1].as_string());
    });
    return out;
}

struct TreeBuilder {
    Children includes, gen_from;
    pagedb::Database& seen = pagedb::database_seen_node();
    // The names of the `seen_node` facts of this build, so a look-up does not walk them all.
    std::unordered_set<std::string_view> seen_names;

    bool is_seen(std::string_view name) const { return seen_names.count(name) != 0; }
    void mark_seen(std::string_view name) {
        if (!seen_names.emplace(name).second) return;
        seen.add_front(Term::compound("seen_node", {Term::string(std::string(name))}));
    }

    TreeNode build(std::string_view name, int depth) {
        TreeNode node{std::string(name), false, {}};
        if (is_seen(name) || depth == 1) return node;
        for (const Children* kind : {&includes, &gen_from}) {
            auto it = kind->find(name);
            if (it == kind->end()) continue;
            node.children.reserve(node.children.size() + it->second.size());
            for (std::string_view child : it->second) {
                mark_seen(name);
                node.children.push_back(build(child, depth - 1));
            }
        }
        // Children stand in the reverse order of their expansion: gen_from children in file
        // order, then includes children in file order.
        std::reverse(node.children.begin(), node.children.end());
        return node;
    }
};

}  // namespace

void read_tree_text(pagedb::Database& lines, std::string_view text) {
    pagedb::for_each_line(text, [&](std::string_view line, std::size_t) {
        try {
            int kind = 0;
            pagedb::TermReader reader(line);
            Term fact = reader.read_compound(lines.kinds(), kind);
            if (fact.functor() == "gen_from" || fact.functor() == "includes") lines.add_front(std::move(fact));
        } catch (const pagedb::RunError&) {
            // a line that is no term of the tree file is skipped
        }
    });
}

TreeNode collect_tree(const pagedb::Database& lines, const std::string& name, int depth) {
    TreeBuilder b{children_of(lines, "includes"), children_of(lines, "gen_from"), pagedb::database_seen_node(), {}};
    b.seen.remove_all("seen_node");
    return b.build(name, depth);
}

}  // namespace text_controls
