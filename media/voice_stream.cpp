// Voice streams: the marks, the zone, the opening of the stream and the display of its items.
#include "media/voice_stream.h"

#include <algorithm>
#include <cctype>

#include "media/fact_patterns.h"
#include "media/picture_paint.h"
#include "media/presentation_engine.h"
#include "media/sound_objects.h"
#include "pagedb/databases.h"
#include "pagedb/page_names.h"
#include "pagedb/state_resets.h"
#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/window.h"
#include "platform/media/mci.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/text_case.h"
#include "shell/mode_switch.h"
#include "shell/page_window.h"
#include "shell/program_operations.h"

namespace media {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using shell::window_term;

// Point size of the caption that draw_zone writes in author mode.
constexpr int kZoneFontPoints = 8;
constexpr std::int64_t kZoneWaitMs = 4;
// Fields by position: 0 window, 1 place in the list, 2 time in ms, 3 and 4 the item, 5 and 6 the
// point x and y, 7 text, 8 action. The code below reads them by these numbers, so a change to
// record_marks must be carried through.
constexpr std::size_t kStreamMarkArity = 9;   // serve_per_stream
// Fields: window, item, x, y, text, action. They are fields 0, 3, 5, 6, 7 and 8 of the mark that
// was shown.
constexpr std::size_t kShownArity = 6;  // simil_produci

using pagedb::page;
using pagedb::state;

// The recorded marks sorted by time, with, for each prefix, the record latest in the list.
struct MarkIndex {
    // The counter starts at 0, so this start value matches nothing and the first call of index()
    // builds.
    std::uint64_t generation = ~0ull;
    std::size_t count = ~std::size_t(0);
    std::vector<double> times;      // sorted
    std::vector<Term> latest;       // latest[i]: the record of highest list position among times[0..i]
};

// Counts the rewrites of the marks. The number of records alone would not show that a set was
// replaced by another of the same size.
std::uint64_t& generation() {
    static std::uint64_t g = 0;
    return g;
}

const MarkIndex& index() {
    static MarkIndex ix;
    const std::size_t count = state().count("serve_per_stream");
    // Both keys are needed: the counter tells of a new set from record_marks, the count tells of
    // records removed elsewhere, as by clear_all_databases.
    if (ix.generation == generation() && ix.count == count) return ix;
    std::vector<Term> records = state().all(Pattern::any("serve_per_stream"));
    std::stable_sort(records.begin(), records.end(),
                     [](const Term& a, const Term& b) { return a.args()[2].as_real() < b.args()[2].as_real(); });
    ix = MarkIndex{generation(), count, {}, {}};
    for (const Term& r : records) {
        ix.times.push_back(r.args()[2].as_real());
        // Keeps a running maximum of the list position. Marks 1, 2 and 3 at 0, 5000 and 3000 ms
        // sort to 0, 3000, 5000 with latest 1, 3, 3, so at 6000 ms mark 3 still shows although
        // mark 2 has the later time.
        const bool later = ix.latest.empty() || r.args()[1].as_integer() >= ix.latest.back().args()[1].as_integer();
        ix.latest.push_back(later ? r : ix.latest.back());
    }
    return ix;
}

std::optional<Term> record_at(double position) {
    const MarkIndex& ix = index();
    // Counts the times strictly below the position: with times 0, 3000 and 5000, position 3000
    // gives 1 and 3001 gives 2. Position 0 gives 0, hence nothing, even with a mark at time 0.
    const auto passed = std::lower_bound(ix.times.begin(), ix.times.end(), position) - ix.times.begin();
    if (passed == 0) return std::nullopt;
    return ix.latest[static_cast<std::size_t>(passed - 1)];
}

void record_marks(Window w, const std::vector<pagedb::Elenco>& marks, int number) {
    // Takes off this window's records one at a time until none matches; marks of other windows
    // stay and still take part in the index.
    while (state().remove_first(facts_where("serve_per_stream", kStreamMarkArity, {{0, window_term(w)}}))) {
    }
    for (const pagedb::Elenco& m : marks)
        state().add_front(Term::compound(
            "serve_per_stream", {window_term(w), Term::integer(number++), Term::real(m.n1), Term::string(m.s1),
                                 Term::string(m.s1), Term::integer(m.n2), Term::integer(m.n3), Term::string(m.s2),
                                 Term::string(m.s3)}));
    // Makes the next index() call rebuild even when the new set is as long as the old one.
    ++generation();
}

void draw_zone(Window w, const platform::Rct& zone) {
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Solid, 0});
    platform::win_SetBrush(w, platform::Brush{platform::pat_Solid, 16777215});
    platform::draw_Rect(w, zone);
    platform::win_SetForeColor(w, 0);
    platform::win_SetFont(w, platform::font_Create(platform::ff_Times, 0, kZoneFontPoints));
    platform::draw_TextInRect(w, zone, "Zona streaming vocale", -1, platform::dt_Center);
}

// Opens the stream paused and the zone window on the page of the time-0 mark.
bool open_stream(Window w, const std::string& file, const platform::Rct& zone, const StreamOpening& how) {
    // The file word is checked before anything is closed, so a file refused here leaves the open
    // devices alone.
    auto word = mci_file(file);
    if (!word) return false;
    // Frees the alias "stream" too, which MCI would refuse to open a second time while it is in
    // use.
    platform::mciSendStringA("close all");
    auto device = how.device(*word);
    if (!device) return false;
    platform::mciSendStringA("open " + *word + " type " + *device + " alias stream");
    // Mark times are compared directly with the polled position, so the device has to answer in
    // milliseconds.
    platform::mciSendStringA("set stream time format ms");
    platform::mciSendStringA("pause stream");
    // Done before the time-0 mark is looked for, so the flag ends even when there is no such mark.
    if (how.keep_page) page().remove_all("prima_volta_del_suono");
    // The time must be exactly 0; a first mark at 1 ms does not serve as the opening page.
    auto start = state().first(facts_where("serve_per_stream", kStreamMarkArity, {{2, Term::real(0)}}));
    if (!start) return false;
    const std::string item = start->args()[3].as_string();
    const std::string first_page = risolto(item);
    if (!how.keep_page) {
        page().remove_all("testo_semplice");
        page().remove_all("pulsanti");
    }
    shell::win_finestra_principale_Create(w, zone, first_page, platform::w_Child, "stream-suoni");
    page().remove_all("prima_volta_del_suono");
    shell::set_single(state(), shell::str_fact("purchè_first", "no"));
    if (how.keep_page) {
        platform::win_ValidateRect(w, platform::win_GetClientRect(w));
        return true;
    }
    platform::vpi_Sleep(kZoneWaitMs);
    platform::win_Invalidate(w);
    return true;
}

// The zone window shows the page `item` of the mark at `time`; unchanged when it shows it already.
bool contina_produci(double time, const std::string& item) {
    auto zone = page().first(Pattern::any("finestra_toolbar"));
    if (!zone) return false;
    const Window z = shell::window_of(zone->args()[0]);
    // The zone window may be gone, or the marks replaced, since the item was chosen; then nothing
    // is changed and the caller gets false.
    if (!platform::win_Exists(z) ||
        !state().contains(facts_where("serve_per_stream", kStreamMarkArity, {{2, Term::real(time)}, {3, Term::string(item)}})))
        return false;
    const std::string found = risolto(item);
    // The window's title holds the resolved path of the page it shows, so it serves as the record
    // of what is on display.
    if (platform::win_GetText(z) == found) return true;
    platform::win_SetText(z, found);
    auto& act = shell::mode_switch_services().azione_ipertestuale;
    // When no page-opening service is set, or it declines, the zone window is sent an update for
    // its whole client area instead.
    if (!act || !act(z, "\xB0" + found)) platform::win_SendEvent(z, platform::ev_update(platform::win_GetClientRect(z)));
    return true;
}

// False tells produci_con to treat the item as a picture. The ".pag" may stand anywhere in the
// name, but the mark itself is looked up by the item as written, whatever the letter case rule.
bool show_page_item(const std::string& item, PageNames names) {
    const std::string seen = names == PageNames::any_case ? shell::lower_case(item) : item;
    if (seen.find(".pag") == std::string::npos) return false;
    auto mark = state().first(facts_where("serve_per_stream", kStreamMarkArity, {{3, Term::string(item)}}));
    if (!mark || !state().contains(Pattern::any("esatta_posizione"))) return false;
    return contina_produci(mark->args()[2].as_real(), item);
}

std::optional<double> status_number(const std::string& item) {
    std::string reply;
    if (platform::mciSendStringA("status stream " + item, &reply, kReplyLength) != 0 || reply.empty()) return std::nullopt;
    try {
        std::size_t used = 0;
        const double v = std::stod(reply, &used);
        // The whole reply must be a number: "1500" is taken, "1500 ms" is not. A reply that starts
        // with no number, or is out of range, makes stod throw and also gives nothing.
        return used == reply.size() ? std::optional<double>(v) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool is_shown_last(const Term& mark) {
    const Window w = shell::window_of(mark.args()[0]);
    // disegna_parte adds at the front, so the first record of the window is the newest.
    auto last = page().first(facts_where("simil_produci", kShownArity, {{0, window_term(w)}}));
    // Time and list position are not compared, so two marks in a row with the same item, point,
    // text and action count as one showing.
    return last && last->args()[1] == mark.args()[3] && last->args()[2] == mark.args()[5] &&
           last->args()[3] == mark.args()[6] && last->args()[4] == mark.args()[7] && last->args()[5] == mark.args()[8];
}

}  // namespace

bool crea_stream_sonoro(Window w, const std::string& file, const std::string& zone,
                        const std::vector<pagedb::Elenco>& marks, int number) {
    return crea_stream_sonoro_con(w, file, zone, marks, number, StreamOpening{});
}

bool crea_stream_sonoro_con(Window w, const std::string& file, const std::string& zone,
                            const std::vector<pagedb::Elenco>& marks, int number, const StreamOpening& how) {
    // With no marks given, the records already there are kept and the zone is still handled.
    if (!marks.empty()) {
        if (!first_sound()) return false;
        record_marks(w, marks, number);
    }
    auto rect = pagedb::dammi_rect_giusto(zone);
    if (!rect) return false;
    const platform::Rct r{rect->left, rect->top, rect->right, rect->bottom};
    if (pagedb::al()) {
        draw_zone(w, r);
        return true;
    }
    return pagedb::il() && first_sound() && open_stream(w, file, r, how);
}

std::optional<int> mark_at(double position) {
    auto record = record_at(position);
    if (!record) return std::nullopt;
    return static_cast<int>(record->args()[1].as_integer());
}

bool disegna_parte(Window, double position) {
    auto mark = record_at(position);
    if (!mark || is_shown_last(*mark)) return true;
    const auto& a = mark->args();
    // Recorded before it is shown: the next poll then finds it shown last and does not repeat it,
    // and elenco_link_avi can show it again after a rebuild.
    page().add_front(Term::compound("simil_produci", {a[0], a[3], a[5], a[6], a[7], a[8]}));
    produci(shell::window_of(a[0]), a[3].as_string(), static_cast<int>(a[5].as_integer()),
            static_cast<int>(a[6].as_integer()), a[7].as_string(), a[8].as_string());
    return true;
}

bool produci(Window w, const std::string& item, int x, int y, const std::string& text, const std::string& action) {
    if (const auto& own = shell::program().produci) return own(w, item, x, y, text, action);
    return produci_con(w, item, x, y, action, PageNames::any_case);
}

bool produci_con(Window w, const std::string& item, int x, int y, const std::string& action, PageNames names) {
    if (show_page_item(item, names)) return true;
    const std::string found = risolto(item);
    // An item that resolves to an empty path paints nothing and registers no zone; the step still
    // counts as done.
    auto placed = found.empty() ? std::nullopt : paint_picture(w, found, x, y, 1000, 1, 1);
    if (placed) render::registra({w, "coordinate", action, "niente", platform::win_GetText(w), *placed, {}});
    return true;
}

void elenco_link_avi(Window w) {
    for (const Term& shown : page().all(facts_where("simil_produci", kShownArity, {{0, window_term(w)}}))) {
        const auto& a = shown.args();
        // Goes through produci and not disegna_parte, so showing the items again adds no new
        // records.
        produci(w, a[1].as_string(), static_cast<int>(a[2].as_integer()), static_cast<int>(a[3].as_integer()),
                a[4].as_string(), a[5].as_string());
    }
}

bool stream_di_suoni(Window w) {
    auto length = status_number("length");
    auto position = status_number("position");
    if (!length || !position) return false;
    // Must come before disegna_parte, because show_page_item shows a page only once a position is
    // recorded. The fraction is cut off here, while the mark is chosen by the full value.
    shell::set_single(state(), Term::compound("esatta_posizione", {Term::integer(static_cast<std::int64_t>(*position))}));
    if (*position < *length) return disegna_parte(w, *position);
    return killTimerMCI(w);
}

void install_voice_stream() { register_kind("stream_di_suoni", stream_di_suoni); }

}  // namespace media
