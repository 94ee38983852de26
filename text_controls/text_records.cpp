// The text records of the registry: made, found and removed.
#include "text_controls/text_records.h"

#include <string>

#include "pagedb/databases.h"
#include "render/registry.h"
#include "shell/handles.h"

namespace text_controls {

namespace {

using pagedb::Pattern;
using pagedb::Term;

const char* const kKind = "testo semplice";

using pagedb::state;

// A colour's record holds its 32-bit value in decimal digits, which read back unchanged.
std::string colour_text(pagedb::Color c) { return std::to_string(platform::Colour(c)); }

platform::Rct rect_of(const pagedb::TestoSem& t) { return {t.rect.left, t.rect.top, t.rect.right, t.rect.bottom}; }

bool is_text_record_of(const Term& fact, const Term& window) {
    const auto& a = fact.args();
    return a[0] == window && a[1].as_string() == kKind;
}

// Whether `fact` is the record registra_testo makes of `t` on `window` (the registry keeps to its
// declared types: window, four strings, rct, string list, font).
bool is_record_of(const Term& fact, const Term& window, const pagedb::TestoSem& t) {
    if (!is_text_record_of(fact, window)) return false;
    const auto& a = fact.args();
    const auto& strings = a[6].items();
    return a[2].as_string() == t.text && a[3].as_string() == colour_text(t.color) && a[4].as_string() == t.layout &&
           render::rct_of(a[5]) == rect_of(t) && strings.size() == 3 && strings[0].as_string() == t.movement &&
           strings[1].as_string() == t.link && strings[2].as_string() == t.link_colour &&
           a[7].as_binary() == t.font.bytes;
}

}  // namespace

void registra_testo(platform::Window w, const pagedb::TestoSem& t) {
    std::vector<std::string> strings;  // filled one by one: a braced list would copy them twice
    strings.reserve(3);
    strings.push_back(t.movement);
    strings.push_back(t.link);
    strings.push_back(t.link_colour);
    render::registra({w, kKind, t.text, colour_text(t.color), t.layout, rect_of(t), std::move(strings),
                      Term::binary(t.font.bytes)});
}

void forget_texts_of(platform::Window w) {
    const Pattern texts{"struttura_unica", {shell::window_term(w), Term::string(kKind), {}, {}, {}, {}, {}, {}}};
    while (state().remove_first(texts)) {
    }
}

bool texts_registered(platform::Window w, const std::vector<pagedb::TestoSemP>& texts, std::size_t count) {
    const Term window = shell::window_term(w);
    std::size_t seen = 0;
    bool same = true;
    state().for_each(Pattern::any("struttura_unica"), [&](const Term& fact) {
        same = seen < count ? is_record_of(fact, window, texts[count - 1 - seen].text) : !is_text_record_of(fact, window);
        ++seen;
        return same;
    });
    return same && seen >= count;
}

void drop_first_records(std::size_t count) {
    for (; count > 0; --count) state().remove_first(Pattern::any("struttura_unica"));
}

}  // namespace text_controls
