#pragma once
// The text of a mark file ("*.str") read into marks. Free of Qt, so that the reader of mark files
// is fuzzed on its own.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pagedb/term.h"
#include "pagedb/types.h"

namespace media {

// The `video_2` marks of a mark file's text for the video `video`: every line that reads as a
// `video`(position, item, x, y, text, action) fact of the mark store's `kinds` gives the same
// arguments with the video in front, in the order of the lines. Blank lines and lines of the
// store's other kinds are skipped; a line that is no fact of them is handed to `failed` (its
// error code and message) and skipped.
std::vector<pagedb::Term> mark_facts(const pagedb::Type& kinds, std::string_view text, const std::string& video,
                                     const std::function<void(int, const std::string&)>& failed);

}  // namespace media
