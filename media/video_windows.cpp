// Video placeholders in author mode, video windows in reader mode, and their handler.
#include "media/video_windows.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "media/fact_patterns.h"
#include "media/sound_objects.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/toolbar.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/shown_names.h"
#include "platform/media/mci.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/text_case.h"

namespace media {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;
using shell::window_term;

constexpr platform::Colour kPlaceholderGrey = 12632256;
constexpr int kCaptionPoints = 8;

// Searched from the top, the first match winning, and written in lower case, so the text compared
// must be lower-cased first. metti_il_nomegiusto looks for an entry anywhere in the path,
// video_per_estensione compares it whole.
const std::pair<const char*, const char*> kVideoTypes[] = {
    {".avi", "AVIVideo"},  {".mov", "QTWvideo"},  {".mpg", "MPEGVideo"}, {".mpa", "MPEGVideo"},
    {".mpv", "MPEGVideo"}, {".mp2", "MPEGVideo"}, {".m1v", "MPEGVideo"}, {".mpe", "MPEGVideo"},
    {".mpeg", "MPEGVideo"}, {".mpm", "MPEGVideo"}, {".enc", "MPEGVideo"}};

using pagedb::page;
using pagedb::state;

// An empty name must stay empty, because the mark services take "" as "no mark file"; only a real
// name is resolved.
std::string se_e_il_caso(const std::string& mark_file) { return mark_file.empty() ? "" : risolto(mark_file); }

platform::Rct rect_of(const pagedb::Rct& r) { return {r.left, r.top, r.right, r.bottom}; }

// Opens no device and no window: it paints a box on the page itself and registers its rectangle
// with the resolved file names.
void placeholder(Window w, const pagedb::FileAvi1& v) {
    const platform::Rct r = rect_of(v.rect);
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Solid, 0});
    platform::win_SetBrush(w, platform::Brush{platform::pat_Solid, kPlaceholderGrey});
    platform::draw_Rect(w, r);
    platform::win_SetFont(w, platform::font_Create(platform::ff_Times, 0, kCaptionPoints));
    platform::win_SetForeColor(w, 0);
    platform::draw_TextInRect(w, r, "Video \n" + v.type, -1, platform::dt_Center);
    render::registra({w, "avi", risolto(v.video), se_e_il_caso(v.mark), v.type, r, {}});
}

// The video window of number `n` over `r`, when it is still there.
std::optional<Window> open_window(int n, const platform::Rct& r) {
    std::optional<Window> found;
    page().for_each(Pattern::any("finestra_figlia_per_avi"), [&](const Term& f) {
        // Both number and rectangle must match. Returning true goes on to the next record, so a
        // record whose window is gone is passed over, and the first living window ends the search.
        if (f.args()[0].as_integer() != n || render::rct_of(f.args()[2]) != r) return true;
        const Window w = shell::window_of(f.args()[1]);
        if (platform::win_Exists(w)) found = w;
        return !found;
    });
    return found;
}

Window win_finestra_per_avi_Create(Window parent, const platform::Rct& r, int n, const std::string& title) {
    const Window w = platform::win_Create(platform::w_Child, r, "finestra_per_avi", 0, parent,
                                          {platform::wsf_Visible, platform::wsf_ClipSiblings}, win_finestra_per_avi_eh());
    // The title is more than a label: riavvia_video and stream_di_testi_su_video read the video's
    // path back from it, as the key of its marks. Changing it would cut the video off from them.
    platform::win_SetText(w, title);
    // This record is what open_window searches, so a later walk does not open the same video
    // twice.
    page().add_front(Term::compound("finestra_figlia_per_avi", {Term::integer(n), window_term(w), render::rct_term(r)}));
    return w;
}

// Lower-cases first, as the table needs: "INTRO.AVI" becomes "intro.avi" and gives AVIVideo.
std::optional<std::string> device_in_name(const std::string& file) { return metti_il_nomegiusto(shell::lower_case(file)); }

// A video whose file is there but that no device opens (a damaged file, or a format no player of
// this machine decodes) is told once for that file in the program's run, over the page once it is
// built; its window stays empty. A file found nowhere is not told: its window stays empty too.
void tell_unplayable(const std::string& file, int opened) {
    static std::set<std::string> told;
    // The device's "file not found" can also stand for a file it cannot open, so the disk is asked
    // too: only a file that does exist is reported.
    if (opened != platform::MCIERR_FILE_NOT_FOUND || !shell::trap([&] { return platform::file_exists(file); })) return;
    // insert reports false for a name already in the set, which keeps the note to one for each
    // file.
    if (!told.insert(file).second) return;
    // The blank after each hex escape ends it; a digit or a letter from a to f directly behind
    // would be read as part of the escape.
    platform::dlg_NoteLater("Il video non si pu\xF2 mostrare: il file " + platform::shown_in_text(file) +
                            " \xE8 danneggiato o di un formato che questo computer non sa leggere.");
}

// Opens one video, gives it a child window and records both. The tests for type, device and file
// word come before any change, so a false result leaves no window, device or record behind. Once
// they pass the result is true, even when the device could not open the file.
bool esegui_disegno_avi(Window w, const pagedb::FileAvi1& v, const std::string& file, const std::string& marks, int n,
                        VideoDevice device_of) {
    if (v.type != "automatico" && v.type != "down" && v.type != "move") return false;
    auto device = device_of(file);
    auto word = prima_di_tentativi(file);
    if (!device || !word) return false;
    // Number 3 gives "movie3". Later commands reach the device by this alias, so the numbers of a
    // page's videos must differ.
    const std::string alias = "movie" + std::to_string(n);
    const platform::Rct r = rect_of(v.rect);
    // The order of commands matters: the alias exists only once "open" has succeeded, and the
    // device must be given the child window before "play", or the picture would not appear in it.
    tell_unplayable(file, platform::mciSendStringA("open " + *word + " type " + *device + " alias " + alias));
    page().add_front(Term::compound("numerostringa_per_avi", {Term::string(std::to_string(n))}));
    const Window video = win_finestra_per_avi_Create(w, r, n, file);
    platform::mciSendStringA("window " + alias + " handle " + std::to_string(video.id));
    platform::mciSendStringA("put " + alias + " destination");
    // "down" and "move" videos play only up to position 1, which leaves their opening picture
    // standing until a click or the pointer restarts them.
    platform::mciSendStringA(v.type == "automatico" ? "play " + alias : "play " + alias + " to 1");
    if (v.type == "automatico") render::registra({w, "avi", file, marks, "automatico", r, {}});
    // Arguments by index: 0 type, 1 window, 2 rectangle, 3 alias, 4 mark file; riavvia_video,
    // pointer_start and the mark step read them so. Added in front, so the first record found is
    // the newest.
    page().add_front(Term::compound("rettangolo_per_avi", {Term::string(v.type), window_term(video), render::rct_term(r),
                                                           Term::string(alias), Term::string(marks)}));
    return true;
}

void validate_page(Window w) { platform::win_ValidateRect(w, platform::win_GetClientRect(w)); }

bool reader_walk(Window w, const std::vector<pagedb::FileAvi1>& videos, int n, VideoDevice device_of) {
    // The flag turns "falso" at the end of a complete walk, so later builds stop here until it is
    // set to "vero" again.
    if (!shell::holds(state(), "prima_volta_per_avi", "vero")) return false;
    // The validation keeps the opening of the videos from rebuilding the page; a rebuild that an
    // earlier step of this build asked for (the voice stream's, which brings back the page's
    // buttons) is asked for again afterwards.
    const platform::Rct asked = platform::win_GetUpdateRect(w);
    for (const pagedb::FileAvi1& v : videos) {
        // A walk that failed part way leaves the flag alone and can be repeated. Starting from 1
        // with the second video failing, the next walk finds window 1 open, skips it and tries
        // again at "movie2".
        if (!open_window(n, rect_of(v.rect))) {
            if (!esegui_disegno_avi(w, v, risolto(v.video), se_e_il_caso(v.mark), n, device_of)) return false;
        }
        validate_page(w);
        // Counted for skipped videos too, so each keeps the same number from walk to walk.
        ++n;
    }
    validate_page(w);
    // An empty rectangle means that no rebuild was waiting, and none is asked for.
    if (asked.right > asked.left && asked.bottom > asked.top) platform::win_Invalidate(w, asked);
    shell::set_single(state(), shell::str_fact("prima_volta_per_avi", "falso"));
    return true;
}

std::optional<Term> record_of(Window video) {
    return page().first(facts_where("rettangolo_per_avi", kVideoArity, {{1, window_term(video)}}));
}

// The event's point in the page window, sent there as the same kind of event.
bool pass_to_page(Window w, const Event& e, Event to_parent) {
    const Window parent = platform::win_GetParent(w);
    const auto mapped = platform::win_MapPoints(w, parent, {e.point});
    // One point goes in, so one must come out; otherwise nothing is sent. For a child whose client
    // area begins at (100, 50) in the page, a point at (10, 20) arrives as (110, 70).
    if (mapped.size() != 1) return false;
    to_parent.point = mapped[0];
    platform::win_SendEvent(parent, to_parent);
    return true;
}

bool author_mouse(Window w, const Event& e) {
    if (!pagedb::al()) return false;
    switch (e.kind) {
        case platform::e_mouseup:
        case platform::e_mousedbl:
            return pass_to_page(w, e, platform::ev_mouse(e.kind, {}, 0));
        case platform::e_mousedown:
            // Set before the event is passed on, so the page already finds the press recorded when
            // it handles the mouse down.
            shell::set_single(page(), Term::compound("premuto_per_trascina",
                                                     {Term::string("vero"), Term::integer(0), Term::integer(0)}));
            return pass_to_page(w, e, platform::ev_mouse(e.kind, {}, 0));
        case platform::e_mousemove: {
            Event move = platform::ev_plain(platform::e_mousemove);
            // The move reaches the page with buttons set to 1, whatever the original event
            // carried.
            move.buttons = 1;
            return pass_to_page(w, e, move);
        }
        default: return false;
    }
}

// A "move" video starts when the pointer comes onto it, while no pointer-started media runs.
bool pointer_start(Window w, const Event& e) {
    if (e.kind != platform::e_mousemove || !pagedb::il() || shell::holds(state(), "prima_volta_per_fermarlo", "vero"))
        return false;
    // The record must match both the type and this window, so the pointer has no effect on
    // "automatico" and "down" videos.
    auto record = page().first(facts_where("rettangolo_per_avi", kVideoArity, {{0, Term::string("move")}, {1, window_term(w)}}));
    // The two facts below are written only after a successful restart; when the length cannot be
    // read, the next pointer move tries again.
    if (!record || !riavvia_video(*record)) return false;
    // Keeps the alias and the rectangle of the video just started, in that order.
    shell::set_single(state(), Term::compound("per_fermarlo", {record->args()[3], record->args()[2]}));
    shell::set_single(state(), shell::str_fact("prima_volta_per_fermarlo", "vero"));
    return true;
}

// Works for all three types and does not look at "prima_volta_per_fermarlo", so a click on a
// running video starts it over.
bool click_restart(Window w, const Event& e) {
    if (e.kind != platform::e_mousedown || !pagedb::il()) return false;
    auto record = record_of(w);
    return record && riavvia_video(*record);
}

bool frame_events(Window w, const Event& e) {
    switch (e.kind) {
        case platform::e_create: return true;
        case platform::e_size: return platform::toolbar_resize(w), true;
        case platform::e_menu: return platform::win_SendEvent(platform::win_GetParent(w), e), true;
        default: return false;  // an update only shows again what the video drew
    }
}

}  // namespace

// Built at the first call and returned by reference, so what install_video_marks fills in is what
// riavvia_video later sees.
VideoMarkServices& video_mark_services() {
    static VideoMarkServices s;
    return s;
}

// Author mode paints placeholders and succeeds even for an empty list; reader mode opens the
// videos, choosing devices by the text in the name. In neither mode the result is false.
bool disegna_gli_avi(Window w, const std::vector<pagedb::FileAvi1>& videos, int n) {
    if (pagedb::al()) {
        for (const pagedb::FileAvi1& v : videos) placeholder(w, v);
        return true;
    }
    return pagedb::il() && reader_walk(w, videos, n, device_in_name);
}

// Has no author branch: outside reader mode it draws nothing and returns false.
bool disegna_gli_avi_con(Window w, const std::vector<pagedb::FileAvi1>& videos, int n, VideoDevice device_of) {
    return pagedb::il() && reader_walk(w, videos, n, device_of);
}

// Takes the first table entry found anywhere in the path, folders included: "c:/a.avi.d/film.mpg"
// gives AVIVideo, since ".avi" stands before ".mpg" in the table. The path must already be in
// lower case.
std::optional<std::string> metti_il_nomegiusto(const std::string& lower_path) {
    for (auto [text, type] : kVideoTypes)
        if (lower_path.find(text) != std::string::npos) return std::string(type);
    return std::nullopt;
}

// Looks at the final extension alone, which estensione_finale has lower-cased:
// "c:/a.avi.d/film.mpg" gives MPEGVideo here.
std::optional<std::string> video_per_estensione(const std::string& file) {
    const std::string ext = estensione_finale(file);
    for (auto [text, type] : kVideoTypes)
        if (ext == text) return std::string(type);
    return std::nullopt;
}

platform::Handler win_finestra_per_avi_eh() {
    platform::Handler h;
    // author_mouse acts only while al() holds, and the last two only while il() does.
    // pointer_start takes moves and click_restart presses, so those two do not compete for an
    // event.
    for (platform::Clause c : {frame_events, author_mouse, pointer_start, click_restart}) h.add_clause(c);
    return h;
}

// Records are added in front, so the first one is the video opened last; a page without videos
// gives false.
bool inizia_video(Window) {
    auto newest = page().first(Pattern::any("rettangolo_per_avi"));
    return newest && riavvia_video(*newest);
}

// Plays a video from its beginning and starts its marks. The length is read first, so a device
// that gives no usable one makes this fail before any record, mark or playback changes.
bool riavvia_video(const Term& record) {
    const Window video = shell::window_of(record.args()[1]);
    const std::string alias = record.args()[3].as_string();
    const std::string marks = record.args()[4].as_string();
    std::string reply;
    platform::mciSendStringA("status " + alias + " length", &reply, kReplyLength);
    std::size_t used = 0;
    long long length = 0;
    try {
        length = std::stoll(reply, &used);
    } catch (const std::exception&) {
        return false;
    }
    // Text left over after the number counts as a failure, as in the position poll of the marks.
    if (used != reply.size()) return false;
    // Written before the mark services run, because the timer step finds the video and its length
    // through this record.
    shell::set_single(page(), Term::compound("finestra_ora_attiva", {window_term(video), Term::integer(length)}));
    const std::string path = platform::win_GetText(video);
    // Reading the marks must come before start, which does nothing when the store holds none for
    // the video.
    if (video_mark_services().opera_controllo) video_mark_services().opera_controllo(marks, path);
    if (video_mark_services().start) video_mark_services().start(video, path, marks);
    // "play" goes on from the current position, so without this seek a video that has run to its
    // end would have nothing left to play.
    platform::mciSendStringA("seek " + alias + " to start");
    platform::mciSendStringA("play " + alias + " window");
    return true;
}

}  // namespace media
