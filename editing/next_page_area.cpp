// Link rectangles, the plain look of a text box and the next-page hot spot.
#include "editing/next_page_area.h"

#include <cctype>

#include "editing/list_primitives.h"
#include "pagedb/databases.h"
#include "pagedb/whole_number.h"
#include "platform/gui/draw.h"
#include "render/registry.h"
#include "shell/facts.h"

namespace editing {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// The cast matters because std::isdigit is undefined for a negative char, which accented letters
// can be.
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The next token after white space: a run of digits, a name, or one other character.
std::string_view next_token(std::string_view& text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    if (text.empty()) return {};
    // Starting at 1 makes a character that is neither digit nor letter a token of its own, so
    // "-10" yields "-" first.
    std::size_t end = 1;
    if (is_digit(text.front()))
        while (end < text.size() && is_digit(text[end])) ++end;
    else if (is_letter(text.front()))
        while (end < text.size() && (is_letter(text[end]) || is_digit(text[end]))) ++end;
    const std::string_view token = text.substr(0, end);
    // The caller's view is advanced, so repeated calls walk through the text.
    text.remove_prefix(end);
    return token;
}

}  // namespace

// "10 20 300 200" gives three tokens, leaves " 200" for the trimming, and returns left 10, top 20,
// right 300, bottom 200.
std::optional<platform::Rct> dammi_il_rettangolo(std::string_view text) {
    int v[4];
    for (int i = 0; i < 3; ++i) {
        const std::string_view token = next_token(text);
        // An empty token means the text ended early; a sign or a name is refused here too, which
        // keeps the first three numbers unsigned.
        if (token.empty() || !is_digit(token.front())) return std::nullopt;
        const auto n = pagedb::whole_number(token);
        if (!n) return std::nullopt;
        v[i] = *n;
    }
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // A minus must touch its digit: "-5" passes, "-" and "- 5" do not.
    if (!text.empty() && text.front() == '-' && (text.size() < 2 || !is_digit(text[1]))) return std::nullopt;
    if (!text.empty() && text.front() != '-' && !is_digit(text.front())) return std::nullopt;
    const auto last = pagedb::whole_number(text);
    if (!last) return std::nullopt;
    v[3] = *last;
    return platform::Rct{v[0], v[1], v[2], v[3]};
}

void riscrivi(platform::Window w) {
    const auto fact = pagedb::database_pagina().first(pagedb::Pattern::any("rettangolo_testo_penultimo"));
    if (!fact) return;
    const platform::Rct r = render::rct_of(fact->args()[0]);
    const std::string text = fact->args()[1].as_string();
    constexpr platform::Colour kLightGrey = 12632256, kDarkGrey = 4210752, kWhite = 16777215;
    // Pen and brush share one colour so that the box shows no outline.
    platform::win_SetPen(w, {1, platform::ps_Solid, kLightGrey});
    platform::win_SetBrush(w, {platform::pat_Solid, kLightGrey});
    platform::draw_Rect(w, r);
    platform::win_SetForeColor(w, kDarkGrey);
    platform::draw_TextInRect(w, {r.left, r.top + 4, r.right, r.bottom}, text, -1, platform::dt_Center);
    platform::win_SetPen(w, {1, platform::ps_Solid, kWhite});
    // Drawn last, over the grey fill, and left open on the right: for (10, 20, 110, 60) it passes
    // (110, 59), (10, 59), (10, 24) and (110, 24).
    platform::draw_Polyline(w, {{r.right, r.bottom - 1}, {r.left, r.bottom - 1}, {r.left, r.top + 4}, {r.right, r.top + 4}});
}

void metti_coordinate() {
    const pagedb::Coord next_page{{-10, -10, -1, -1}, "<pag.successiva>", "crea pagina con up"};
    const auto fact = pagedb::database_pagina().first(pagedb::Pattern::any("coordinate"));
    // A missing fact and one that does not convert both count as an empty list, so the list
    // written back then holds the hot spot alone.
    auto list = fact ? pagedb::from_list_fact<pagedb::Coord>(*fact).value_or(std::vector<pagedb::Coord>{})
                     : std::vector<pagedb::Coord>{};
    metti_lista("coordinate", unisci(next_page, list));
}

void metti_timer() {
    const auto delay = pagedb::database_stato().first(pagedb::Pattern::any("ritardo_per_up"));
    // Leaving here keeps a timer the page already has.
    if (!delay) return;
    const int ms = static_cast<int>(delay->args()[0].as_integer());
    shell::set_single(pagedb::database_pagina(),
                      pagedb::to_term(pagedb::TimerPagina{ms, {-100, -100, -80, -80}, {-5, -5}, 64, 3}));
}

}  // namespace editing
