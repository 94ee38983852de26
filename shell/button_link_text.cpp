// The texts the linked-page window rewrites: a button's action and the page file's button line;
// and finding the button a registry entry was drawn from.
#include <algorithm>
#include <array>
#include <cctype>

#include "shell/file_location.h"
#include "shell/linked_page_window.h"
#include "shell/text_case.h"

namespace shell {

namespace {

const char* const kPageExt = ".pag";
const char* const kButtonLine = "pulsanti([";

// The position just behind `count` blank-separated integers that start at `pos`; nothing when
// they are not there.
std::optional<std::size_t> skip_integers(const std::string& text, std::size_t pos, int count) {
    // Blanks before an integer are optional, so "12-3" counts as two. The digits are never
    // converted, so their size doesn't matter.
    for (int i = 0; i < count; ++i) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos < text.size() && text[pos] == '-') ++pos;
        const std::size_t digits = pos;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) ++pos;
        // A lone minus sign or the end of the text ends up here, since neither supplies a digit.
        if (pos == digits) return std::nullopt;
    }
    return pos;
}

// The order is part of the comparison: five strings per state, in the order down, up, move_in,
// move_out. The up action, for example, is at 5 + 1 = 6, which is entry 10 of the registered
// strings once the four link numbers are counted.
std::array<std::string, 20> state_strings(const pagedb::Pulsante& b) {
    std::array<std::string, 20> out;
    std::size_t i = 0;
    for (const pagedb::ButtonState* s : {&b.down, &b.up, &b.move_in, &b.move_out})
        for (const std::string* field : {&s->look, &s->action, &s->cursor, &s->sound, &s->text}) out[i++] = *field;
    return out;
}

// Needs at least 24 strings, which the caller checks. Numbers are compared as decimal text, so
// "07" does not match 7.
bool same_strings(const pagedb::Pulsante& b, const std::vector<std::string>& strings) {
    const pagedb::Rct& l = b.link_rect;
    const std::array<int, 4> link{l.left, l.top, l.right, l.bottom};
    for (std::size_t i = 0; i < link.size(); ++i)
        if (std::to_string(link[i]) != strings[i]) return false;
    const auto states = state_strings(b);
    return std::equal(states.begin(), states.end(), strings.begin() + 4);
}

}  // namespace

std::optional<std::string> scelta_d(const std::string& kind, const std::string& down, const std::string& up,
                                    const std::string& movein) {
    // The match is exact and case-sensitive; any other kind, "moveout" included, gives nothing.
    if (kind == "down") return down;
    if (kind == "up") return up;
    if (kind == "movein") return movein;
    return std::nullopt;
}

std::optional<std::string> relink_action(const std::string& old_action, const std::string& title,
                                         const platform::Rct& r) {
    // The search runs on a lower-case copy so ".PAG" is found too, while the offset is applied to
    // the original text.
    const std::size_t at = lower_case(old_action).find(kPageExt);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t behind = at + 4;
    // The + 1 steps over one separator, whatever character it is. With title "b.pag" and rectangle
    // 5 6 7 8, "*a.pag 1 2 3 4 x" becomes "*b.pag 5 6 7 8 x". Without four integers there,
    // everything behind the extension is dropped.
    const auto rect_end = behind < old_action.size() ? skip_integers(old_action, behind + 1, 4) : std::nullopt;
    const std::string kept = rect_end ? old_action.substr(*rect_end) : std::string();
    return old_action.substr(0, 1) + title + " " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
           std::to_string(r.right) + " " + std::to_string(r.bottom) + kept;
}

std::optional<std::string> replace_button_line(const std::string& page_text, const std::string& list_text) {
    // Only a match at the start of the text or right behind a newline counts; matches inside a
    // line are passed over.
    std::size_t at = page_text.find(kButtonLine);
    while (at != std::string::npos && at > 0 && page_text[at - 1] != '\n') at = page_text.find(kButtonLine, at + 1);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t line_end = page_text.find('\n', at);
    if (line_end == std::string::npos) return std::nullopt;
    // The new line goes to the end of the page, not to the old one's place. list_text must bring
    // its own square brackets, because only the round ones are added here.
    return page_text.substr(0, at) + page_text.substr(line_end + 1) + "pulsanti(" + list_text + ")\n";
}

std::optional<std::size_t> find_registered_button(const std::vector<pagedb::Pulsante>& buttons,
                                                  const std::string& name, const pagedb::Rct& rect,
                                                  const std::vector<std::string>& strings) {
    // Four link numbers plus twenty state strings; same_strings indexes without checking, so this
    // test must come first.
    if (strings.size() != 24) return std::nullopt;
    // When several buttons match, the lowest index wins.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].rect == rect && same_strings(buttons[i], strings) && nome_registrato(buttons[i].picture, name))
            return i;
    return std::nullopt;
}

}  // namespace shell
