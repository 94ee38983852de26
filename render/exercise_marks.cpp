// The red and green frames of a scored answer, the right answer of a completion exercise, and the
// score of a scored link added under the page's name.
#include "render/exercise_marks.h"

#include <charconv>
#include <cmath>

#include "pagedb/databases.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/window.h"
#include "render/loading_steps.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/mode_switch.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Colour;
using platform::Rct;

constexpr Colour kRed = 255, kGreen = 65280, kBlue = 16711680;
constexpr int kAnswerPoints = 10;

using pagedb::state;

// A 2-pixel solid frame; the fill is hollow and the window keeps its brush.
void frame(Window w, Colour colour, const Rct& r) {
    platform::win_SetPen(w, platform::Pen{2, platform::ps_Solid, colour});
    const platform::Brush kept = platform::win_GetBrush(w);
    platform::win_SetBrush(w, platform::Brush{platform::pat_Hollow, 0});
    platform::draw_Rect(w, r);
    platform::win_SetBrush(w, kept);
}

std::optional<Rct> right_answer() {
    const auto fact = state().first(Pattern::any("cerca_rct"));
    return fact ? std::optional<Rct>(rct_of(fact->args()[0])) : std::nullopt;
}

std::optional<Rct> chosen_answer(Window w) {
    const auto fact = state().first(Pattern{"quadrato_rosso_per_ese", {shell::window_term(w), {}}});
    return fact ? std::optional<Rct>(rct_of(fact->args()[1])) : std::nullopt;
}

// The colour value that the first blank-separated token of `text` reads as.
std::optional<Colour> mark_colour_of(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    text = text.substr(0, text.find(' '));
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<Colour>(std::llround(value));
}

// The window text of the page's rich-text control (its shown page); nothing when there is none or it is gone.
std::optional<std::string> rich_text_name() {
    const auto fact = state().first(Pattern::any("finestra_bella_rtf"));
    if (!fact) return std::nullopt;
    return shell::trap([&] { return platform::win_GetText(shell::window_of(fact->args()[0])); });
}

// Whether the page window `w` holds the edit field whose right answer is `answer` at `rect`: the
// right answer names no window, and only the window of its field shows it.
bool holds_answer_field(Window w, const Term& answer, const Term& rect) {
    const Pattern field{"miei_controlli", {shell::window_term(w), Term::string("edit"), answer, {}, rect, {}}};
    return pagedb::database_pagina().first(field).has_value();
}

}  // namespace

void introduci_quad(Window w, const std::string& action, const Rct& rect) {
    if (action.find('|') == std::string::npos) return;
    shell::set_single(state(), Term::compound("quadrato_rosso_per_ese", {shell::window_term(w), rct_term(rect)}));
    frame(w, kRed, rect);
    if (const auto right = right_answer()) frame(w, kGreen, *right);
}

std::optional<bool> azione_con_colore(Window w, const std::string& action, platform::Pnt point, const Rct& rect) {
    const std::size_t semicolon = action.find(';');
    if (semicolon == std::string::npos) return std::nullopt;
    const auto colour = mark_colour_of(std::string_view(action).substr(0, semicolon));
    if (!colour) return std::nullopt;
    if (platform::win_GetPixel(w, point) != *colour) return true;
    introduci_quad(w, action, rect);
    return shell::mode_switch_services().azione_ipertestuale(w, action.substr(semicolon + 1));
}

void disegna_rct_ese1(Window w) {
    if (const auto chosen = chosen_answer(w)) frame(w, kRed, *chosen);
}

void disegna_rct_ese2(Window w) {
    if (!chosen_answer(w)) return;
    if (const auto right = right_answer()) frame(w, kGreen, *right);
}

void disegna_rct_ese3(Window w) {
    const auto fact = state().first(Pattern::any("giusto_per_completamento"));
    if (!fact || !holds_answer_field(w, fact->args()[0], fact->args()[1])) return;
    const Rct field = rct_of(fact->args()[1]);
    const Rct below{field.left, field.bottom + 4, field.right, field.bottom + 4 + (field.bottom - field.top)};
    platform::win_SetForeColor(w, kBlue);
    platform::win_SetFont(w, platform::font_Create(platform::ff_Times, 0, kAnswerPoints));
    platform::draw_TextInRect(w, below, "Risposta giusta : " + fact->args()[0].as_string(), -1, platform::dt_Left);
}

bool per_accumulazione(Window w, double score) {
    std::string name = platform::win_GetText(w);
    if (const auto shown = rich_text_name()) name += " | " + *shown;
    return accumulazione(name, score);
}

}  // namespace render
