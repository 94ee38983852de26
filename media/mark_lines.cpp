// Reading the lines of a mark file.
#include "media/mark_lines.h"

#include <memory>

#include "pagedb/fact_store.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"
#include "pagedb/text_lines.h"

namespace media {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// The `video` fact of one line, read into a scratch store of the mark store's kinds.
std::optional<Term> mark_of_line(pagedb::Database& scratch, std::string_view line,
                                 const std::function<void(int, const std::string&)>& failed) {
    // Blank lines leave before the load, so they are never reported as failures; counting "\r" as
    // blank covers an empty line ended by CR LF.
    if (line.find_first_not_of(" \r") == std::string_view::npos) return std::nullopt;
    // Without this, the fact of an earlier line could be returned for the current one.
    scratch.clear();
    try {
        pagedb::load_text(scratch, line);
    } catch (const pagedb::RunError& error) {
        if (failed) failed(error.code(), error.what());
        return std::nullopt;
    }
    // A line that loads as another kind leaves no `video` fact here, so it is skipped without a
    // call to `failed`.
    return scratch.first(Pattern::any("video"));
}

}  // namespace

std::vector<Term> mark_facts(const pagedb::Type& kinds, std::string_view text, const std::string& video,
                             const std::function<void(int, const std::string&)>& failed) {
    // The scratch store owns its own copy of `kinds`, so clearing it for each line touches no
    // other store.
    pagedb::Database scratch(std::make_unique<pagedb::Type>(kinds));
    std::vector<Term> marks;
    pagedb::for_each_line(text, [&](std::string_view line, std::size_t) {
        if (auto mark = mark_of_line(scratch, line, failed)) {
            // The six arguments of a `video` fact become seven, with the video's name first.
            std::vector<Term> args{Term::string(video)};
            for (const Term& a : mark->args()) args.push_back(a);
            marks.push_back(Term::compound("video_2", std::move(args)));
        }
    });
    return marks;
}

}  // namespace media
