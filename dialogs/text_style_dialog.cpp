// The text style dialog.
#include "dialogs/text_style_dialog.h"

#include <array>
#include <vector>

#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/field_numbers.h"
#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "text_controls/text_style.h"

namespace dialogs {

namespace {

using platform::Event;
using platform::Window;

// The numbers jump from 11 to 15, so lookups compare the stored number and not the position. Five
// of these effects (8, 9, 10, 11 and 15) are absent from kOffered: they have a name, but a style
// that uses one cannot open the dialog.
const std::vector<std::pair<int, const char*>> kEffects{
    {0, "bidimensionale"}, {1, "inset leggero"},      {2, "inset pesante"},      {3, "raised leggero"},
    {4, "raised pesante"}, {5, "ombreggiato"},        {6, "ombre a blocchi"},    {7, "outline"},
    {8, "inset extraleggero"}, {9, "inset extrapesante"}, {10, "raised extraleggero"}, {11, "raised extrapesante"},
    {15, "mask"}};
// The effects offered, in the list's order.
const std::vector<std::string> kOffered{"inset leggero",   "inset pesante", "raised leggero", "raised pesante",
                                        "ombreggiato",     "ombre a blocchi", "outline",      "bidimensionale"};
// Each alignment button with the number it stores. text_style_apertura accepts the same three
// numbers, so a new alignment has to be added in both places.
const std::array<std::pair<int, int>, 3> kAlignments{{{kFontLeft, 0}, {kFontCentre, 16}, {kFontRight, 32}}};

std::string style() {
    auto f = pagedb::database_stato().first(pagedb::Pattern::any("allineamento"));
    return f ? f->args()[0].as_string() : std::string();
}
void set_style(const std::string& s) { shell::set_single(pagedb::database_stato(), shell::str_fact("allineamento", s)); }

// Writes the numbers in the order that ok() also composes. Effect 5, alignment 16, depths 3 and 4,
// colours 0 and 255 and angle 90 give "5 16 3 4 0 255 90".
std::string style_text(const text_controls::Specifica& s) {
    return std::to_string(s.style) + " " + std::to_string(s.align) + " " + std::to_string(s.depth_x) + " " +
           std::to_string(s.depth_y) + " " + std::to_string(s.shadow) + " " + std::to_string(s.highlight) + " " +
           std::to_string(s.angle);
}

// The open dialog's starting style, put back unless "&OK" stored a new one.
struct TextStyleApertura {
    std::string style;
    // The effect is kept as a zero-based position in kOffered, not as the effect's number.
    int effect_index = 0, align = 0;
    std::array<std::string, 5> texts;  // angle, shadow X, shadow Y, shadow colour, contour colour
};
// Holds a value only while the dialog is open and nothing new was stored. An empty value tells
// dlg_configura_font_Create to leave the style alone.
std::optional<std::string>& to_restore() {
    static std::optional<std::string> s;
    return s;
}

void choose_colour(Window d, int field) {
    if (auto c = platform::dlg_ChooseColor(0)) platform::ctl_SetText(d, field, std::to_string(*c));
}

// Changes the alignment inside the stored style and keeps its other six numbers. What is typed in
// the dialog is not read here; ok() later takes the alignment from the stored style.
void align(int value) {
    auto s = text_controls::separa_align(style());
    if (!s) return;
    s->align = value;
    set_style(style_text(*s));
}

// "&OK": the style of the effect, the stored alignment and the five fields as typed, when it
// reads back as a style.
void ok(Window d) {
    const Window list = platform::win_GetCtlHandle(d, kFontEffect);
    const int index = platform::lbox_GetSelIndex(list);
    // The effect is found by the item's name, because list positions differ from effect numbers:
    // "inset leggero" is item 0 but effect 1.
    const auto effect = index < 0 ? std::nullopt : numero_effetto(platform::lbox_GetItem(list, index));
    const auto stored = text_controls::separa_align(style());
    std::string composed = effect && stored ? std::to_string(*effect) + " " + std::to_string(stored->align) : "";
    bool fine = effect && stored;
    // The fields are read in the style's own order, with the angle last. The opening texts keep
    // the angle first, so the two orders must not be mixed.
    for (int id : {kFontShadowX, kFontShadowY, kFontShadowColour, kFontContourColour, kFontAngle}) {
        const std::string t = senza_spazi(platform::ctl_GetText(d, id));
        // An empty field or one with a space inside would change how many numbers the composed
        // text holds.
        fine = fine && !t.empty() && t.find(' ') == std::string::npos;
        composed += " " + t;
    }
    if (!fine || !text_controls::separa_align(composed)) {
        platform::dlg_Note(kNoteDatiNonCompleti);
        return;
    }
    set_style(composed);
    // This must come before the dialog goes: once the modal call returns, a value still held here
    // would overwrite the new style.
    to_restore().reset();
    platform::win_Destroy(d);
}

std::optional<TextStyleApertura> text_style_apertura() {
    const std::string current = style();
    const auto s = text_controls::separa_align(current);
    if (!s) return std::nullopt;
    const auto name = nome_effetto(s->style);
    // The position found counts from one and the list from zero, hence the subtraction below.
    // Effect 5, "ombreggiato", is fifth in kOffered and becomes index 4.
    const auto position = name ? cerca_il_numero(*name, kOffered) : std::nullopt;
    if (!position || (s->align != 0 && s->align != 16 && s->align != 32)) return std::nullopt;
    return TextStyleApertura{current, *position - 1, s->align,
                    {std::to_string(s->angle), std::to_string(s->depth_x), std::to_string(s->depth_y),
                     std::to_string(s->shadow), std::to_string(s->highlight)}};
}

void fill_text_style(Window d, const TextStyleApertura& a) {
    const Window list = platform::win_GetCtlHandle(d, kFontEffect);
    for (const std::string& name : kOffered) platform::lbox_Add(list, -1, name);
    platform::lbox_SetSel(list, a.effect_index);
    // The order must match that of the texts in TextStyleApertura, as both are walked with one
    // index.
    const int fields[] = {kFontAngle, kFontShadowX, kFontShadowY, kFontShadowColour, kFontContourColour};
    for (int i = 0; i < 5; ++i) platform::ctl_SetText(d, fields[i], a.texts[i]);
    for (const auto& [id, value] : kAlignments) platform::ctl_SetChecked(d, id, value == a.align);
}

}  // namespace

std::optional<std::string> nome_effetto(int number) {
    for (const auto& [n, name] : kEffects)
        if (n == number) return name;
    return std::nullopt;
}

std::optional<int> numero_effetto(const std::string& name) {
    for (const auto& [n, effect] : kEffects)
        if (name == effect) return n;
    return std::nullopt;
}

bool dlg_configura_font_Create(Window page) {
    const auto a = text_style_apertura();
    if (!a) return false;
    to_restore() = a->style;
    platform::Handler handler([a = *a](Window d, const Event& e) {
        if (e.kind != platform::e_create) return dlg_configura_font_eh(d, e);
        fill_text_style(d, a);
        return true;
    });
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgConfiguraFont, page, std::move(handler));
    // Cancel, Esc and the close box leave the style as the dialog found it.
    if (to_restore()) set_style(*to_restore());
    to_restore().reset();
    return true;
}

bool dlg_configura_font_eh(Window d, const Event& e) {
    if (clicked(e, 3)) ass(28);
    else if (clicked(e, kFontShadowButton)) choose_colour(d, kFontShadowColour);
    else if (clicked(e, kFontContourButton)) choose_colour(d, kFontContourColour);
    else if (clicked(e, 2)) platform::win_Destroy(d);
    else if (clicked(e, 1)) ok(d);
    else {
        for (const auto& [id, value] : kAlignments)
            if (clicked(e, id)) {
                align(value);
                return true;
            }
        return false;
    }
    return true;
}

}  // namespace dialogs
