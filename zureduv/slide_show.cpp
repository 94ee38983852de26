#include "zureduv/slide_show.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "media/slide_show_setup.h"
#include "media/sound_objects.h"
#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/effect_paint.h"
#include "platform/imaging/rotated_text.h"
#include "platform/media/mci.h"
#include "reader/page_links.h"
#include "render/window_entries.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/mode_switch.h"
#include "shell/page_loading.h"
#include "shell/text_case.h"
#include "zureduv/page_window_handler.h"
#include "zureduv/reader_services.h"
#include "zureduv/reader_state.h"

namespace zureduv {

namespace {

using namespace media;
using pagedb::Pattern;
using pagedb::Term;

constexpr platform::Colour kWhite = 16777215, kRed = 255, kBlack = 0, kYellow = 65535, kSubtitleHighlight = 64;
constexpr int kLineHeight = 30, kTitlePoints = 20, kSubtitlePoints = 14;
constexpr std::int64_t kMaxSeconds = platform::kTimerMaximumMs / 1000;

using pagedb::state;
pagedb::Database& store() { return database_lettore(); }

std::optional<std::int64_t> integer_of(pagedb::Database& db, const char* kind) {
    auto f = db.first(Pattern::any(kind));
    return f ? std::optional<std::int64_t>(f->args()[0].as_integer()) : std::nullopt;
}
void set_integer(pagedb::Database& db, const char* kind, std::int64_t v) {
    shell::set_single(db, Term::compound(kind, {Term::integer(v)}));
}
std::string string_of(pagedb::Database& db, const char* kind) {
    auto f = db.first(Pattern::any(kind));
    return f ? f->args()[0].as_string() : "";
}

std::optional<std::string> picture_name(std::int64_t n) {
    auto f = state().first(Pattern{"nomi_file_immagini", {Term::integer(n), std::nullopt}});
    return f ? std::optional<std::string>(f->args()[1].as_string()) : std::nullopt;
}

std::optional<int> whole_number(const std::string& text) {
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(text);
}

struct Parametri {
    std::string sound, title, subtitle;
    std::int64_t effect = 0, ritardo = 0, pixel = 0, seconds = 0;
};

std::optional<Parametri> parametri() {
    auto f = store().first(Pattern::any("parametri_img_da_dir"));
    if (!f) return std::nullopt;
    const auto& a = f->args();
    return Parametri{a[0].as_string(), a[1].as_string(), a[2].as_string(), a[3].as_integer(),
                     a[4].as_integer(), a[5].as_integer(), a[6].as_integer()};
}

// The effect and the three numbers of a show, as its set-up gives them; nothing when one is not
// valid.
std::optional<Parametri> read_parametri(const std::string& sound, const std::string& effect_name,
                                        const std::string& ritardo, const std::string& pixel,
                                        const std::string& seconds, const std::string& title,
                                        const std::string& subtitle) {
    const auto effect = numero_per_effetto(effect_name);
    const auto r = whole_number(ritardo), p = whole_number(pixel), s = whole_number(seconds);
    if (!effect || !r || !p || !s || *s <= 0 || *s > kMaxSeconds) return std::nullopt;
    return Parametri{sound, title, subtitle, *effect, *r, *p, *s};
}

void set_parametri(const Parametri& p) {
    shell::set_single(store(), Term::compound("parametri_img_da_dir",
                                              {Term::string(p.sound), Term::string(p.title), Term::string(p.subtitle),
                                               Term::integer(p.effect), Term::integer(p.ritardo),
                                               Term::integer(p.pixel), Term::integer(p.seconds)}));
}

std::optional<int> slide_timer(Window w) {
    auto f = store().first(Pattern{"timer_dir", {shell::window_term(w), std::nullopt}});
    return f ? std::optional<int>(static_cast<int>(f->args()[1].as_integer())) : std::nullopt;
}

// Forgets the show: its current picture, its list and its folder.
void forget_show() {
    store().remove_all("numero_assegnato_timer_immagini");
    store().remove_all("nome_directory");
    state().remove_all("nomi_file_immagini");
}

// The page the show covers in the window, kept as the show is set up: the window's title names it
// then, and the end loads it again whatever names the window meanwhile. The name is kept whole,
// from the current folder of that moment, the page's own: a page reached by a course's link is
// named from its folder (".\forme.pag"), and "DIR..." makes the pictures' folder current.
Pattern covered_by(Window w) { return Pattern{"pagina_della_presentazione", {shell::window_term(w), std::nullopt}}; }

bool show_on() { return store().contains(Pattern::any("numero_assegnato_timer_immagini")); }

// A show set up over a running one (`covering`) covers the page that one covers.
void cover_page(Window w, bool covering) {
    if (covering && store().contains(covered_by(w))) return;
    while (store().remove_first(covered_by(w))) {
    }
    const std::string title = platform::win_GetText(w);
    store().add_end(Term::compound("pagina_della_presentazione",
                                   {shell::window_term(w), Term::string(shell::full_name(title).value_or(title))}));
}

// The covered page, forgotten; the window's title for a window that covers none.
std::string covered_page(Window w) {
    auto f = store().first(covered_by(w));
    if (!f) return platform::win_GetText(w);
    store().remove_first(*f);
    return f->args()[1].as_string();
}

void clear_page(Window w) {
    shell::cancella_il_cancellabile();
    render::forget_window_objects(w);
}

// Stops any slide timer of the window, clears its page and, advanced by the timer, starts the
// slide timer with the show's period.
void start_timer(Window w, const std::string& advance, std::int64_t seconds) {
    cancella_tim(w);
    clear_page(w);
    if (advance != "timer") return;
    const int id = platform::timer_Set(w, seconds * 1000);
    shell::set_single(store(), Term::compound("timer_dir", {shell::window_term(w), Term::integer(id)}));
}

void repaint(Window w) { platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w))); }

// The end of a show: the slide timer stops, the show is forgotten and the page it covered loads
// again (after a show advanced by the timer, with every device closed).
void fine(Window w, bool by_timer) {
    if (by_timer) platform::mciSendStringA("close all");
    cancella_tim(w);
    forget_show();
    if (by_timer) shell::cancella_il_cancellabile();
    shell::mode_switch_services().azione_ipertestuale(w, std::string("#").append(covered_page(w)));
}

void paint_line(platform::Hdc dc, const std::string& text, const platform::Rct& r, platform::Colour highlight,
                const platform::FontBytes& font) {
    platform::L_EfxDrawRotated3dText(dc, text, r, 0, platform::kTextCentred + platform::ts_RaisedLight, 1, 0, kRed,
                                     kBlack, highlight, font);
}

// Paints the picture file over the window with the show's effect and its two lines. A picture
// that cannot be read (of a format that cannot be shown, which the reading names in its note once,
// or a damaged file) leaves its step white under the two lines: the picture before never stays
// in its place.
void paint_picture(Window w, const std::string& file) {
    const platform::Rct client = platform::win_GetClientRect(w);
    const int cw = client.right - client.left, ch = client.bottom - client.top;
    const Parametri p = parametri().value_or(Parametri{});
    platform::BitmapHandle bitmap;
    platform::FileInfo info;
    const bool read = shell::trap([&] {
        platform::L_FileInfo(file, info);
        platform::L_LoadBitmap(file, bitmap, 24, 4);
    });
    shell::trap([&] {
        const platform::Rct src{0, 0, info.Width, info.Height};
        const Destinazione dest = calcola_dest(cw, ch, info.Width, info.Height);
        if (!read || dest.bianco) platform::win_Clear(w, kWhite);
        const platform::Hdc dc = platform::GetDC(w);
        if (read)
            platform::L_EfxPaintBitmap(dc, bitmap, src, src, dest.rect, dest.rect, static_cast<int>(p.effect),
                                       static_cast<int>(p.ritardo), static_cast<int>(p.pixel), 1, 1, 0, kWhite, 0, 0,
                                       platform::kRopSourceCopy);
        paint_line(dc, p.title, {0, 0, cw, kLineHeight}, kYellow,
                   platform::font_Create(platform::ff_Helvetica, platform::fs_Bold, kTitlePoints));
        paint_line(dc, p.subtitle, {0, ch - kLineHeight, cw, ch}, kSubtitleHighlight,
                   platform::font_Create(platform::ff_Times, platform::fs_Italic, kSubtitlePoints));
        platform::ReleaseDC(w, dc);
    });
    platform::L_FreeBitmap(bitmap);
}

// The first update clause: the current picture of a show instead of the page; a listed picture
// whose file is not there gives way to the page.
bool update(Window w, const platform::Event& e) {
    if (e.kind != platform::e_update) return false;
    const auto n = integer_of(store(), "numero_assegnato_timer_immagini");
    const auto name = n ? picture_name(*n) : std::nullopt;
    if (!name) return false;
    const auto file = shell::tentativi(string_of(store(), "nome_directory") + *name);
    shell::cancella_il_cancellabile();
    if (!file || !shell::trap([&] { return platform::file_exists(*file); })) return false;
    paint_picture(w, *file);
    platform::win_ValidateRect(w, platform::win_GetClientRect(w));
    return true;
}

// A tick of the window's slide timer: the next picture, or after the last one the loop or the end.
bool tick(Window w, const platform::Event& e) {
    if (e.kind != platform::e_timer || slide_timer(w) != e.id) return false;
    const auto n = integer_of(store(), "numero_assegnato_timer_immagini");
    if (!n) {
        cancella_tim(w);
        return true;
    }
    set_integer(store(), "numero_assegnato_timer_immagini", *n + 1);
    if (picture_name(*n + 1)) {
        repaint(w);
        return true;
    }
    if (string_of(store(), "attiva_loop_o_no") != "si") {
        fine(w, true);
        return true;
    }
    set_integer(store(), "numero_assegnato_timer_immagini", 1);
    esegui_file_vocale(parametri().value_or(Parametri{}).sound);
    repaint(w);
    return true;
}

// The show starts on the window: the page is left as a page link leaves it, so nothing of it goes
// on over the pictures (its banners, picture windows, videos, boxes and trees are closed, its
// timers, animations and sounds stopped); the end of the show builds the page afresh. Then the
// page is cleared and picture 1 is current.
void begin(Window w, const std::string& advance, const Parametri& p) {
    reader::lascia_la_pagina(w, platform::win_GetText(w));
    set_parametri(p);
    start_timer(w, advance, p.seconds);
    platform::win_Clear(w, kWhite);
    set_integer(store(), "numero_assegnato_timer_immagini", 1);
}

// ---- the set-up dialog ----

// The listed names in alphabetical order, numbered from 1 again.
void assegna_nuovo() {
    std::vector<std::string> names;
    for (const Term& f : state().all(Pattern::any("nomi_file_immagini"))) names.push_back(f.args()[1].as_string());
    std::sort(names.begin(), names.end());
    state().remove_all("nomi_file_immagini");
    for (std::size_t i = 0; i < names.size(); ++i)
        state().add_end(Term::compound("nomi_file_immagini",
                                       {Term::integer(static_cast<std::int64_t>(i + 1)), Term::string(names[i])}));
}

// "DIR...": a folder dialog closed without a choice lists the folder it started in.
bool choose_folder(Window dialog) {
    mostra_applica(dialog, false);
    state().remove_all("nomi_file_immagini");
    set_integer(state(), "numero_provvisorio_per", 1);
    const std::string start = platform::current_folder();
    const std::string folder = platform::dlg_GetDirectoryName("", start).value_or(start);
    shell::trap([&] { platform::set_current_folder(folder); });
    recupera_da_dir1(folder);
    assegna_nuovo();
    // The folder as chosen: on this host the case of a name tells folders apart.
    platform::ctl_SetText(dialog, kCartella, folder);
    if (!shell::holds(state(), "abilitamus", "si")) return true;
    mostra_applica(dialog, true);
    shell::set_single(store(), shell::str_fact("nome_directory", folder + "\\"));
    return true;
}

bool cancel(Window dialog) {
    const Window page = platform::win_GetParent(dialog);
    forget_show();
    if (page) {
        cancella_tim(page);
        // The covered page comes back, its folder current again as at the end of a show.
        const std::string covered = covered_page(page);
        platform::win_SetText(page, covered);
        shell::trap([&] { shell::camb_dir(covered); });
        platform::win_Invalidate(page);
    }
    platform::win_Destroy(dialog);
    return true;
}

bool apply(Window dialog) {
    if (platform::ctl_GetText(dialog, kCartella).empty()) {
        platform::dlg_Note("Non hai scelto una directory da cui prelevare le immagini");
        return true;
    }
    const auto text = [&](int id) { return platform::ctl_GetText(dialog, id); };
    shell::set_single(store(), shell::str_fact("attiva_loop_o_no", scelta_della_lista(dialog, kLoop)));
    const auto p = read_parametri(text(kSuono), scelta_della_lista(dialog, kEffetto), text(kRitardo), text(kPixel),
                                  text(kSecondi), text(kTitolo), text(kSottotitolo));
    if (!p) return true;
    const Window page = platform::win_GetParent(dialog);
    begin(page, string_of(state(), "avanza_che"), *p);
    esegui_file_vocale(p->sound);
    platform::win_Destroy(dialog);
    platform::win_Invalidate(page);
    return true;
}

bool is_control(const platform::Event& e, int id) { return e.kind == platform::e_control && e.id == id; }

}  // namespace

Destinazione calcola_dest(int cw, int ch, int width, int height) {
    const platform::Rct whole{0, 0, cw, ch};
    if ((width == cw && height == ch) || (width > cw && height > ch)) return {whole, false};
    if (width < cw && height < ch) {
        const int left = cw / 2 - width / 2, top = ch / 2 - height / 2;
        return {{left, top, left + width, top + height}, true};
    }
    return {whole, true};
}

void esegui_file_vocale(const std::string& sound) {
    platform::mciSendStringA("close sound");
    if (sound.empty()) return;
    auto word = mci_file(sound);
    auto device = drive_suono_per_estensione(sound);
    if (!word || !device) return;
    platform::mciSendStringA("open " + *word + " type " + *device + " alias sound");
    platform::mciSendStringA("play sound");
}

void cancella_tim(Window w) {
    const auto id = slide_timer(w);
    if (!id) return;
    store().remove_first(Pattern{"timer_dir", {shell::window_term(w), Term::integer(*id)}});
    shell::trap([&] { platform::timer_Kill(*id); });
}

bool presentazione(Window w) {
    cover_page(w, show_on());
    set_integer(state(), "numero_provvisorio_per", 1);
    set_integer(store(), "numero_assegnato_timer_immagini", 1);
    state().remove_all("nomi_file_immagini");
    avanza_con("timer");
    platform::win_CreateResDialog(platform::w_ModalDialog, kDialogoProiezione, w,
                                  platform::Handler(dlg_visualizza_le_immagini_di_una_cartella_eh));
    return true;
}

bool dlg_visualizza_le_immagini_di_una_cartella_eh(Window dialog, const platform::Event& e) {
    if (e.kind == platform::e_create) return riempi_liste_proiezione(dialog), true;
    if (e.kind == platform::e_closerequest || is_control(e, kCancella)) return cancel(dialog);
    if (is_control(e, kFileSuono)) return scegli_suono_proiezione(dialog), true;
    if (is_control(e, kDir)) return choose_folder(dialog);
    if (is_control(e, kTimer)) return avanza_con("timer");
    if (is_control(e, kTasti)) return avanza_con("tasti_freccia");
    if (is_control(e, kApplica)) return apply(dialog);
    return false;
}

std::optional<std::string> g_my(const std::string& parameters, int key) {
    const std::string mark = std::string("$").append(std::to_string(key));
    const std::size_t at = parameters.find(mark);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t from = at + mark.size();
    const std::size_t comma = parameters.find(',', from);
    return parameters.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
}

bool presentazione_auto(Window w, const std::string& action) {
    if (action.rfind("<auto>", 0) != 0) return false;
    const std::string text = action.substr(6);
    std::string v[11];
    for (int key = 1; key <= 10; ++key) {
        auto value = g_my(text, key);
        if (!value) return false;
        v[key] = *value;
        if (key == 8) avanza_con(v[8]);
    }
    const bool covering = show_on();
    set_integer(state(), "numero_provvisorio_per", 1);
    set_integer(store(), "numero_assegnato_timer_immagini", 1);
    state().remove_all("nomi_file_immagini");
    shell::set_single(store(), shell::str_fact("attiva_loop_o_no", v[6]));
    recupera_da_dir1(v[1]);
    shell::set_single(store(), shell::str_fact("nome_directory", v[1] + "\\"));
    const auto p = read_parametri(v[2], v[3], v[4], v[5], v[7], v[9], v[10]);
    if (!p) return false;
    cover_page(w, covering);
    begin(w, v[8], *p);
    repaint(w);
    esegui_file_vocale(p->sound);
    return true;
}

bool passo_presentazione(Window w, int key) {
    const auto n = integer_of(store(), "numero_assegnato_timer_immagini");
    if (!n) return false;
    const std::int64_t last = integer_of(state(), "numero_provvisorio_per").value_or(1);
    const bool by_keys = shell::holds(state(), "avanza_che", "tasti_freccia");
    const std::int64_t to = key == platform::k_Right ? *n + 1 : *n - 1;
    if (key == platform::k_Right && to == last) return fine(w, false), true;
    if (!by_keys || (key != platform::k_Right && key != platform::k_Left)) return false;
    if (to == 0) return fine(w, false), true;
    if (to < 0 || to >= last) return false;
    set_integer(store(), "numero_assegnato_timer_immagini", to);
    repaint(w);
    return true;
}

void install_slide_show() {
    ReaderServices& s = reader_services();
    s.presentazione = presentazione;
    s.passo_presentazione = passo_presentazione;
    s.cancella_tim = cancella_tim;
    s.presentazione_auto = presentazione_auto;
    static const bool added = [] {
        reader_page_clauses(ReaderGroup::timer_presentazione).push_back(tick);
        reader_page_clauses(ReaderGroup::update_presentazione).push_back(update);
        return true;
    }();
    (void)added;
}

}  // namespace zureduv
