// Tree-file lines and the node tree.
#include "text_controls/tree_lines.h"

#include <span>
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
using platform::TreeNodes;

// The children each parent has in the lines of one kind, in the order of the facts: one run of
// pointers to the facts' child names per parent. The index points into the facts: it lives only
// while the tree is built, over lines that do not change meanwhile.
class ChildIndex {
public:
    ChildIndex(const pagedb::Database& lines, const char* kind) {
        const int number = lines.declared_number(kind);
        // Each parent's count, then the start of its run, then the runs filled in fact order.
        lines.for_each(number, [&](const Term& line) { ++runs_[parent_of(line)].size; });
        std::uint32_t start = 0;
        for (auto& [name, run] : runs_) {
            run.start = start;
            start += run.size;
        }
        children_.resize(start);
        lines.for_each(number, [&](const Term& line) {
            Run& run = runs_.at(parent_of(line));
            children_[run.start + run.filled++] = &line.args()[1].as_string();
        });
    }

    std::span<const std::string* const> of(std::string_view parent) const {
        auto it = runs_.find(parent);
        if (it == runs_.end()) return {};
        return std::span(children_).subspan(it->second.start, it->second.size);
    }
    // Every child name, as many bytes as all the children's names hold.
    std::size_t size() const { return children_.size(); }
    std::size_t name_bytes() const {
        std::size_t bytes = 0;
        for (const std::string* name : children_) bytes += name->size();
        return bytes;
    }

private:
    struct Run {
        std::uint32_t start = 0, size = 0, filled = 0;
    };
    static std::string_view parent_of(const Term& line) { return line.args()[0].as_string(); }

    std::unordered_map<std::string_view, Run> runs_;
    std::vector<const std::string*> children_;
};

struct TreeBuilder {
    const ChildIndex& includes;
    const ChildIndex& gen_from;
    TreeNodes& out;
    pagedb::Database& seen = pagedb::database_seen_node();
    // The names of the `seen_node` facts of this build, so a look-up does not walk them all.
    std::unordered_set<std::string_view> seen_names;

    bool is_seen(std::string_view name) const { return seen_names.count(name) != 0; }
    void mark_seen(std::string_view name) {
        if (!seen_names.emplace(name).second) return;
        seen.add_front(Term::compound("seen_node", {Term::string(std::string(name))}));
    }

    // Gives `node`, named `name`, its children: a node already expanded elsewhere, or on the last
    // level, has none. Its children stand in the reverse order of their expansion: gen_from
    // children in file order, then includes children in file order (the lines of each kind stand
    // in reverse file order).
    void build(TreeNodes::Index node, std::string_view name, int depth) {
        if (is_seen(name) || depth == 1) return;
        const auto first_kind = includes.of(name), second_kind = gen_from.of(name);
        const auto count = static_cast<TreeNodes::Index>(first_kind.size() + second_kind.size());
        if (count == 0) return;
        mark_seen(name);
        const TreeNodes::Index first = out.add_children(node, count);
        TreeNodes::Index expanded = 0;
        for (const auto kind : {first_kind, second_kind}) {
            for (const std::string* child : kind) {
                const TreeNodes::Index at = first + count - 1 - expanded++;
                out.set_label(at, *child);
                build(at, *child, depth - 1);
            }
        }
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

TreeNodes collect_tree(const pagedb::Database& lines, const std::string& name, int depth) {
    const ChildIndex includes(lines, "includes"), gen_from(lines, "gen_from");
    TreeNodes tree(name);
    // Every line gives at most one node (each parent is expanded once): the tree's storage is
    // taken once, at its largest.
    tree.reserve(1 + includes.size() + gen_from.size(), name.size() + includes.name_bytes() + gen_from.name_bytes());
    TreeBuilder b{includes, gen_from, tree, pagedb::database_seen_node(), {}};
    b.seen.remove_all("seen_node");
    b.build(0, name, depth);
    return tree;
}

}  // namespace text_controls
