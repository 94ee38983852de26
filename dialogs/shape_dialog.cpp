// The shapes dialog.
#include "dialogs/shape_dialog.h"

#include <array>

#include "dialogs/colour_swatches.h"
#include "dialogs/dialog_closing.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/field_numbers.h"
#include "dialogs/object_lists.h"
#include "dialogs/shape_preview.h"
#include "editing/list_primitives.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/facts.h"

namespace dialogs {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;
using Table = std::vector<std::pair<std::string, int>>;

// An entry's place is its place in the list box, its number the code put into the shape record,
// and the two differ: "opaco" is item 0 with code 1, and "quadretti" in the fill table is item 4
// with code 6. Translation therefore goes by name. The places of "immagine" and "immag. trasl."
// must stay 3 and 4, because kImageItem and kTranslucentImageItem count on them.
const Table kBackground{{"opaco", 1}, {"trasparente", 0}, {"translucido", 2}, {"immagine", 3}, {"immag. trasl.", 4}};
const Table kFill{{"solido", 0}, {"trasparente", 1}, {"orizzontale", 2}, {"verticale", 3}, {"quadretti", 6}};
const Table kBorder{{"solido", 1}, {"trasparente", 0}, {"punti", 2}};
const Table kBevel{{"nessuno", 0}, {"inset", 1}, {"raised", 2}};

// The index of the "immagine" and "immag. trasl." items, and the prefix of a chosen picture.
constexpr int kImageItem = 3, kTranslucentImageItem = 4;
// Taken off each side of the preview box: a client area of 0, 0, 200, 150 leaves the shape 20, 20,
// 180, 130.
constexpr int kPreviewMargin = 20;

// Exact, case-sensitive match. An unknown text gives nothing rather than 0, since 0 is a valid
// code in each of the tables.
std::optional<int> code_of(const Table& table, const std::string& text) {
    for (const auto& [name, code] : table)
        if (name == text) return code;
    return std::nullopt;
}

std::vector<std::string> names_of(const Table& table) {
    std::vector<std::string> names;
    for (const auto& entry : table) names.push_back(entry.first);
    return names;
}

std::string text(Window d, int id) { return platform::ctl_GetText(d, id); }

// No selection gives nothing, which is different from an empty item text; compose() refuses the
// shape on it.
std::optional<std::string> selected(Window d, int id) {
    const Window list = platform::win_GetCtlHandle(d, id);
    const int index = platform::lbox_GetSelIndex(list);
    if (index < 0) return std::nullopt;
    return platform::lbox_GetItem(list, index);
}

// Carries a missing selection through as a missing code, so compose() needs only one test for both
// failures.
std::optional<int> code(const std::optional<std::string>& item, std::optional<int> (*table)(const std::string&)) {
    return item ? table(*item) : std::nullopt;
}

// The first argument of a `forma` record is its family and the third its name. Compose() looks the
// record up again by these two, so the list texts must stay exactly as the catalogue has them.
std::vector<std::string> shape_names(const std::string& family) {
    std::vector<std::string> names;
    for (const Term& f : pagedb::database_forme().all(Pattern{"forma", {Term::string(family), {}, {}}}))
        names.push_back(f.args()[2].as_string());
    return names;
}

// A selection outside the items is skipped: for a family without shapes, selection 0 fails the
// test 0 < 0 and the list stays empty and unselected.
void fill_list(Window d, int id, const std::vector<std::string>& items, int selection) {
    const Window list = platform::win_GetCtlHandle(d, id);
    platform::lbox_Clear(list);
    for (const std::string& item : items) platform::lbox_Add(list, -1, item);
    if (selection >= 0 && selection < static_cast<int>(items.size())) platform::lbox_SetSel(list, selection);
}

// The shape list of a family, its first item selected.
void build(Window d, const std::string& family) { fill_list(d, kShapeNames, shape_names(family), 0); }

// What the dialog opens with: the family, the list items and their selections, the field texts.
struct ShapeApertura {
    // Without the "idc_" prefix of the defaults record, as famiglie_di_forme() spells it.
    std::string family;
    std::vector<std::string> shapes, backgrounds;
    std::array<int, 6> positions{};        // shape, background, fill, border, inner, outer
    // Kept as text and shown as they are; whether they are numbers is tested only when compose()
    // reads the fields back.
    std::array<std::string, 5> widths;     // border, inner, outer, shadow X, shadow Y
    pagedb::Rct rect;
};

// The background selection that a cancelled picture choice goes back to.
int& previous_background() {
    // Outlives the dialog, so fill_shape() sets it again at each opening. It is negative after a
    // selection change that left nothing selected.
    static int index = 0;
    return index;
}

// The picture that an image item names.
std::string picture_of_item(const std::string& item) { return item.size() > 4 ? item.substr(4) : std::string(); }

// Exactly eight arguments are required, because compose() indexes 0 to 7 without a further test.
std::optional<std::vector<Term>> colours() {
    auto record = pagedb::database_stato().first(Pattern::any("c_forme"));
    if (!record || record->args().size() != 8) return std::nullopt;
    return record->args();
}

// The composed shape as a preview record `pari_passo`; nothing when a name, a style or a number
// does not read. A picture that cannot be read leaves the shape without a background picture.
std::optional<Term> compose(Window d) {
    const platform::Rct box = platform::win_GetClientRect(platform::win_GetCtlHandle(d, kShapePreview));
    const platform::Rct preview{box.left + kPreviewMargin, box.top + kPreviewMargin, box.right - kPreviewMargin,
                                box.bottom - kPreviewMargin};
    const auto name = selected(d, kShapeNames);
    // The family comes from the state record and not from the radio buttons; together with the
    // selected name it finds the catalogue entry, so the same name in another family is not
    // mistaken for it.
    const auto family = pagedb::database_stato().first(Pattern::any("idc_selezionato_ora"));
    if (!name || !family) return std::nullopt;
    const auto entry =
        pagedb::database_forme().first(Pattern{"forma", {family->args()[0], {}, Term::string(*name)}});
    const auto c = colours();
    const auto background_item = selected(d, kBackgroundStyles);
    std::optional<int> background;
    // Unlike the other styles, this one keeps its item text as well, because the picture's path is
    // part of it.
    if (background_item) background = associa_st1(*background_item);
    const auto fill = code(selected(d, kFillStyles), associa_st2);
    const auto border = code(selected(d, kBorderStyle), associa_st3);
    const auto inner = code(selected(d, kInnerStyle), associa_st4);
    const auto outer = code(selected(d, kOuterStyle), associa_st4);
    std::array<std::optional<int>, 5> n;
    const int fields[] = {kBorderWidth, kInnerWidth, kOuterWidth, kShadowX, kShadowY};
    for (int i = 0; i < 5; ++i) n[i] = intero(text(d, fields[i]));
    if (!entry || !c || !background || !fill || !border || !inner || !outer) return std::nullopt;
    for (const auto& v : n)
        if (!v) return std::nullopt;
    std::string file;
    pagedb::Rct picture_rect{};
    platform::FileInfo info;
    // Only a non-solid fill with background 3 or 4 takes a picture, the same condition that
    // analizza_mem() tests. In the other cases, and when the file information cannot be read, the
    // name stays empty and the rectangle zero, the pair that analizza_mem() accepts as "no
    // picture".
    if (*fill != 0 && (*background == 3 || *background == 4) &&
        shell::trap([&] { platform::L_FileInfo(picture_of_item(*background_item), info); })) {
        file = picture_of_item(*background_item);
        picture_rect = {0, 0, info.Width, info.Height};
    }
    const auto i = [](int v) { return Term::integer(v); };
    const auto& k = *c;
    // The 22 arguments must keep the order that dal_pari_passo() reads: the shape rectangle at
    // index 2, the picture rectangle at 4. The colours are spread between the styles and do not
    // follow their own order, since k[1] stands before k[0].
    return Term::compound(
        "pari_passo",
        {Term::string(file), entry->args()[1], pagedb::to_term(pagedb::Rct{preview.left, preview.top, preview.right,
                                                                          preview.bottom}),
         k[1], pagedb::to_term(picture_rect), i(*background), k[0], i(*fill), k[2], i(*border), i(*n[0]), k[3], k[4],
         i(*inner), i(*n[1]), k[5], k[6], i(*outer), i(*n[2]), i(*n[3]), i(*n[4]), k[7]});
}

// The older records go first, so that the one just composed is the one that the preview and the
// next opening of the dialog find.
void record_preview(const Term& composed) {
    auto& state = pagedb::database_stato();
    state.remove_all("pari_passo");
    state.add_front(composed);
}

// When the controls do not compose, the earlier record and drawing stay. The record has to be
// stored before the box is invalidated, because the redraw reads it from the state database and
// not from the controls.
void anteprima(Window d) {
    if (auto composed = compose(d)) {
        record_preview(*composed);
        platform::win_Invalidate(platform::win_GetCtlHandle(d, kShapePreview));
    }
}

// "&Applica": the shape as the controls compose it, with the rectangle of the four fields.
bool store_shape(Window d) {
    // Composes afresh, so changes made since the last "Anteprima" are included.
    const auto composed = compose(d);
    const auto l = intero(text(d, kShapeLeft)), t = intero(text(d, kShapeTop));
    const auto r = intero(text(d, kShapeRight)), b = intero(text(d, kShapeBottom));
    if (!composed || !l || !t || !r || !b) return false;
    auto preview = dal_pari_passo(*composed);
    // All tests come before the first write: a refused shape changes neither the preview record
    // nor the page's list.
    if (!preview || !conditio_forme()) return false;
    record_preview(*composed);
    pagedb::FormaL shape = preview->shape;
    // Up to here the rectangle is that of the preview box; the page's shape needs the one typed in
    // the fields.
    shape.rect = {*l, *t, *r, *b};
    editing::metti_lista("forme_l", editing::unisci(shape, prendi_forme()));
    return true;
}

// A picture for an image style: the chosen file replaces the item; a cancelled choice goes back
// to the selection before.
void scegli_immagine(Window d) {
    // The list's own changes below report selections too; they choose nothing.
    static bool changing = false;
    if (changing) return;
    // Clears the flag on every way out, including the early returns and an exception; left set, it
    // would stop all later picture choices.
    struct Guard {
        Guard() { changing = true; }
        ~Guard() { changing = false; }
    } guard;
    const Window list = platform::win_GetCtlHandle(d, kBackgroundStyles);
    const int index = platform::lbox_GetSelIndex(list);
    const std::string item = index < 0 ? std::string() : platform::lbox_GetItem(list, index);
    // An item that already names a picture, such as "IMG foto.bmp", counts as an ordinary style
    // here: selecting it again keeps its picture without asking for a file.
    if (item != "immagine" && item != "immag. trasl.") {
        previous_background() = index;
        return;
    }
    const auto chosen = immagine_scelta("Immagini", "Scegli l'immagine", platform::fd_Multiple, false);
    if (!chosen) {
        // The refused image item must not stay selected, as it names no picture.
        platform::lbox_SetSel(list, previous_background());
        return;
    }
    const int at = item == "immagine" ? kImageItem : kTranslucentImageItem;
    // Deleting and adding at the same index keeps the other items in place. With "foto.bmp"
    // chosen, "immagine" becomes "IMG foto.bmp", which associa_st1() reads as 3 and
    // picture_of_item() cuts after four characters. The selection is set again because its item
    // was deleted.
    platform::lbox_Delete(list, at);
    platform::lbox_Add(list, at, (at == kImageItem ? "IMG " : "ITL ") + *chosen);
    platform::lbox_SetSel(list, at);
    previous_background() = at;
}

std::optional<ShapeApertura> shape_apertura() {
    const auto defaults = pagedb::database_forme().first(Pattern::any("default_per_forme"));
    const auto rect = editing::rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    if (!defaults || defaults->args().size() < 12 || !rect) return std::nullopt;
    std::array<std::string, 12> s;
    // Layout of the defaults: 0 is the family, 1 to 6 the names for the six lists, 7 to 11 the
    // widths and offsets.
    for (std::size_t i = 0; i < 12; ++i) s[i] = defaults->args()[i].as_string();
    if (s[0].size() < 4 || s[0].substr(0, 4) != "idc_") return std::nullopt;
    ShapeApertura a;
    a.family = s[0].substr(4);
    a.shapes = shape_names(a.family);
    a.backgrounds = names_of(kBackground);
    // A shape that shows a picture keeps it: its image item names the picture.
    const auto preview = pagedb::database_stato().first(Pattern::any("pari_passo"));
    const std::string picture = preview && !preview->args().empty() ? preview->args()[0].as_string() : "";
    // Looked up before the image item is renamed, since the plain name is no longer in the list
    // afterwards. The result counts from 1: "immagine" gives 4, hence index 3.
    const auto style = cerca_il_numero(s[2], a.backgrounds);
    if (!picture.empty() && style && (*style - 1 == kImageItem || *style - 1 == kTranslucentImageItem))
        a.backgrounds[*style - 1] = (*style - 1 == kImageItem ? "IMG " : "ITL ") + picture;
    const std::vector<std::string>* lists[] = {&a.shapes, &a.backgrounds};
    const std::vector<std::string> others[] = {names_of(kFill), names_of(kBorder), names_of(kBevel), names_of(kBevel)};
    for (int i = 0; i < 6; ++i) {
        const auto& list = i < 2 ? *lists[i] : others[i - 2];
        std::string wanted = s[1 + i];
        // The list now holds the renamed item, so the search needs its new text instead of the
        // default's name.
        if (i == 1 && style) wanted = a.backgrounds[*style - 1];
        const auto at = cerca_il_numero(wanted, list);
        // One name missing from its list stops the opening; a family without shapes ends here too.
        if (!at) return std::nullopt;
        a.positions[i] = *at - 1;
    }
    for (int i = 0; i < 5; ++i) a.widths[i] = s[7 + i];
    a.rect = editing::from_rct(*rect);
    // The family must also have a radio button, or the dialog would open with none checked.
    for (const auto& [id, family] : famiglie_di_forme())
        if (family == a.family) return a;
    return std::nullopt;
}

void fill_shape(Window d, const ShapeApertura& a) {
    for (const auto& [id, family] : famiglie_di_forme()) platform::ctl_SetChecked(d, id, family == a.family);
    fill_list(d, kShapeNames, a.shapes, a.positions[0]);
    fill_list(d, kBackgroundStyles, a.backgrounds, a.positions[1]);
    fill_list(d, kFillStyles, names_of(kFill), a.positions[2]);
    fill_list(d, kBorderStyle, names_of(kBorder), a.positions[3]);
    fill_list(d, kInnerStyle, names_of(kBevel), a.positions[4]);
    fill_list(d, kOuterStyle, names_of(kBevel), a.positions[5]);
    // Gives a cancelled picture choice a valid selection to return to, even when it is the first
    // action in the dialog.
    previous_background() = a.positions[1];
    const int fields[] = {kBorderWidth, kInnerWidth, kOuterWidth, kShadowX, kShadowY};
    for (int i = 0; i < 5; ++i) platform::ctl_SetText(d, fields[i], a.widths[i]);
    const int values[] = {a.rect.left, a.rect.top, a.rect.right, a.rect.bottom};
    const int coords[] = {kShapeLeft, kShapeTop, kShapeRight, kShapeBottom};
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, coords[i], std::to_string(values[i]));
}

}  // namespace

std::optional<int> associa_st1(const std::string& text) {
    // The prefixes are tested first because an item with a path is not in the table.
    if (text.starts_with("IMG ")) return 3;
    if (text.starts_with("ITL ")) return 4;
    return code_of(kBackground, text);
}
std::optional<int> associa_st2(const std::string& text) { return code_of(kFill, text); }
std::optional<int> associa_st3(const std::string& text) { return code_of(kBorder, text); }
std::optional<int> associa_st4(const std::string& text) { return code_of(kBevel, text); }

const std::vector<std::pair<int, std::string>>& famiglie_di_forme() {
    // The ids do not ascend with the order (10244 stands fourth, 10240 last), so a button's family
    // must be looked up here and not computed from its id.
    static const std::vector<std::pair<int, std::string>> families{
        {10237, "rettangoli"}, {10238, "parallelogrammi"}, {10239, "trapezoidi"}, {10244, "triangoli"},
        {10241, "cerchi"},     {10242, "stelle"},          {10243, "frecce"},     {10240, "altri"}};
    return families;
}

bool analizza_mem(int background_style, int fill_style, const platform::Rct& background_rect, const std::string& file,
                  const std::string& item, platform::BitmapHandle& picture) {
    // Both must be empty: a rectangle without a name, or a name without a rectangle, does not
    // count as "no picture".
    const bool none = file.empty() && background_rect == platform::Rct{};
    // Without a picture style the record may not carry a picture either: style 1 with a file name
    // gives false. A picture style without a picture gives true and leaves the handle empty.
    if (fill_style == 0 || (background_style != 3 && background_style != 4) || none) return none;
    // After another picture is chosen in the list, the old record no longer agrees with it, so a
    // redraw shows only the grey until "Anteprima" composes again.
    if (picture_of_item(item) != file) return false;
    if (!shell::trap([&] { platform::L_LoadBitmap(file, picture, 24, 4); })) return false;
    // Compares with the size recorded by compose(), so a file that has changed its size since is
    // refused, though already loaded.
    return background_rect == platform::Rct{0, 0, picture.width(), picture.height()};
}

bool dlg_forme_Create(Window page) {
    // The window classes must exist before the dialog with their controls is created.
    forme_register();
    colori_register();
    auto& catalogue = pagedb::database_forme();
    // The catalogue is read again at each opening; without this the shapes would be listed twice
    // the second time.
    catalogue.remove_all("forma");
    if (!shell::trap([&] { pagedb::load_text(catalogue, platform::read_text(platform::program_folder() + "forme.lst")); }))
        return false;
    const auto a = shape_apertura();
    if (!a) return false;
    xx(a->family);
    // The handler holds its own copy of the opening values and uses it only for the creation
    // event; the other events go to dlg_forme_eh().
    platform::Handler handler([a = *a](Window d, const Event& e) {
        if (e.kind != platform::e_create) return dlg_forme_eh(d, e);
        fill_shape(d, a);
        return true;
    });
    platform::win_CreateResDialog(platform::w_ModalDialog, kDlgForme, page, std::move(handler));
    // Tells that the dialog was opened, not that a shape was applied.
    return true;
}

bool dlg_forme_eh(Window d, const Event& e) {
    for (const auto& [id, family] : famiglie_di_forme()) {
        if (!clicked(e, id)) continue;
        xx(family);
        // Refills the list with its first shape selected, so the controls can compose again at
        // once. The preview itself waits for "Anteprima".
        build(d, family);
        return true;
    }
    if (e.kind == platform::e_control && e.id == kBackgroundStyles && e.notification == platform::cn_SelChanged) {
        scegli_immagine(d);
        return true;
    }
    if (clicked(e, kAnteprima)) {
        anteprima(d);
        return true;
    }
    // The events not handled above end here, with store_shape() passed along as the action that
    // applies the shape.
    return clausole_di_chiusura(d, e, *chiusura_di(kDlgForme), [d](Window) { return store_shape(d); });
}

}  // namespace dialogs
