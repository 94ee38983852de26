/*
 * Finds a page's width and height by searching its text for a background fact, without reading the
 * page into a database. cerca_sfondo tries the colour form and then the image form; each finds its
 * opening marker, cuts the text up to its closing marker at the commas and passes the items to
 * size_at. The markers are matched character for character, and only the first occurrence of each
 * opening one is considered. A failure at any step travels up as an empty result.
 */
#include "media/page_text_size.h"

#include <algorithm>
#include <vector>

#include "pagedb/whole_number.h"

namespace media {

namespace {

using pagedb::whole_number;

// The items of `text` from `begin` up to the next `to`, split at commas.
std::optional<std::vector<std::string>> items_until(const std::string& text, std::size_t begin, const std::string& to) {
    const std::size_t end = text.find(to, begin);
    if (end == std::string::npos) return std::nullopt;
    std::vector<std::string> items;
    for (std::size_t at = begin;;) {
        // Taking the smaller position keeps a comma beyond the end marker from being used; with no
        // comma left, the last item runs up to the marker.
        const std::size_t comma = std::min(text.find(',', at), end);
        items.push_back(text.substr(at, comma - at));
        if (comma == end) return items;
        at = comma + 1;
    }
}

// The position after the quoted string (term text, backslash escapes inside) that starts at or
// after `at`.
std::optional<std::size_t> after_quoted(const std::string& text, std::size_t at) {
    at = text.find('"', at);
    if (at == std::string::npos) return std::nullopt;
    for (++at; at < text.size(); ++at) {
        // Skips the escaped character, so a \" inside the string does not end it.
        if (text[at] == '\\') ++at;
        else if (text[at] == '"') return at + 1;
    }
    return std::nullopt;
}

std::optional<DimensioniPagina> size_at(const std::optional<std::vector<std::string>>& items, std::size_t right) {
    // `right` is an index from 0 and the bottom follows it, so 3 needs at least five items.
    if (!items || items->size() < right + 2) return std::nullopt;
    auto w = whole_number((*items)[right]), h = whole_number((*items)[right + 1]);
    if (!w || !h) return std::nullopt;
    return DimensioniPagina{*w, *h};
}

std::optional<DimensioniPagina> colour_size(const std::string& text) {
    const std::string from = "sfondo([colore(";
    const std::size_t start = text.find(from);
    if (start == std::string::npos) return std::nullopt;
    // "255,0,0,800,600" gives 800 by 600: item 0 is the colour, 1 and 2 are left and top.
    return size_at(items_until(text, start + from.size(), ")],[])"), 3);
}

// After the three quoted strings: ",left,top,right,bottom".
std::optional<DimensioniPagina> image_size(const std::string& text) {
    const std::string from = "sfondo([],[immagine(";
    const std::size_t start = text.find(from);
    if (start == std::string::npos) return std::nullopt;
    std::optional<std::size_t> at = start + from.size();
    for (int i = 0; i < 3 && at; ++i) at = after_quoted(text, *at);
    if (!at) return std::nullopt;
    // The text left after the third string starts with a comma, so ",0,0,640,480" has an empty
    // item 0 and the right is again item 3. Searching for the end marker only from here keeps one
    // inside a quoted string from cutting the list short.
    return size_at(items_until(text, *at, ")])"), 3);
}

}  // namespace

std::optional<DimensioniPagina> cerca_sfondo(const std::string& page_text) {
    // The image form is also tried when a colour form is present but gives no size.
    if (auto size = colour_size(page_text)) return size;
    return image_size(page_text);
}

}  // namespace media
