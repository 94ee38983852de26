// Reading a video's marks and showing them while the video plays.
#include "media/video_marks.h"

#include <algorithm>
#include <vector>

#include "media/fact_patterns.h"
#include "media/mark_lines.h"
#include "media/presentation_engine.h"
#include "media/sound_objects.h"
#include "media/video_windows.h"
#include "media/voice_stream.h"
#include "pagedb/databases.h"
#include "pagedb/term_text.h"
#include "platform/gui/app.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/media/mci.h"
#include "reader/media_keywords.h"
#include "render/loading_steps.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"

namespace media {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using shell::window_term;

// The same text is registered with the step in install_video_marks and made pending in start; the
// two must agree for a timer tick to reach stream_di_testi_su_video.
constexpr const char* kKind = "stream_di_testi_su_video";
// Arguments by index: 0 video path, 1 position, 2 item, 3 x, 4 y, 5 text, 6 action. marks_between
// and show read them by these numbers.
constexpr std::size_t kMarkArity = 7;    // video_2
// Lies below position 0, so that a mark at 0 falls in the range (-1, position] of the first poll.
constexpr std::int64_t kNothingPolled = -1;

using pagedb::page;
pagedb::Database& marks() { return pagedb::database_video(); }

struct Followed {
    Window video;
    std::int64_t length = 0;
    std::string alias;
};

// Joins two page records by their window term: "finestra_ora_attiva" gives the window and the
// length that riavvia_video stored, "rettangolo_per_avi" the alias. Without either there is
// nothing to follow, and the step fails.
std::optional<Followed> followed() {
    auto active = page().first(Pattern::any("finestra_ora_attiva"));
    if (!active) return std::nullopt;
    const Window video = shell::window_of(active->args()[0]);
    auto record = page().first(facts_where("rettangolo_per_avi", kVideoArity, {{1, active->args()[0]}}));
    if (!record) return std::nullopt;
    return Followed{video, active->args()[1].as_integer(), record->args()[3].as_string()};
}

std::optional<std::int64_t> position_of(const std::string& alias) {
    std::string reply;
    platform::mciSendStringA("status " + alias + " position", &reply, kReplyLength);
    std::size_t used = 0;
    try {
        const long long pos = std::stoll(reply, &used);
        // The whole reply must be a number: "120" gives 120, but "120 ms" stops after three
        // characters and gives nothing. An empty or overflowing reply makes stoll throw and ends
        // in the catch below.
        if (used != reply.size()) return std::nullopt;
        return pos;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The position up to which the marks of `video` have been shown.
std::int64_t shown_up_to(const std::string& video) {
    auto f = marks().first(Pattern{"video_seguito", {Term::string(video), std::nullopt}});
    return f ? f->args()[1].as_integer() : kNothingPolled;
}

void set_shown_up_to(const std::string& video, std::int64_t position) {
    shell::set_single(marks(), Term::compound("video_seguito", {Term::string(video), Term::integer(position)}));
}

// The marks of `video` whose position lies in (after, up_to], in the order of their positions
// (marks of one position in the order read).
std::vector<Term> marks_between(const std::string& video, std::int64_t after, std::int64_t up_to) {
    std::vector<Term> out;
    marks().for_each(facts_where("video_2", kMarkArity, {{0, Term::string(video)}}), [&](const Term& f) {
        const std::int64_t p = f.args()[1].as_integer();
        // The lower bound is left out because it was shown at the last poll: with after 40 and
        // up_to 55, marks at 41 and 55 are taken and one at 40 is not.
        if (p > after && p <= up_to) out.push_back(f);
    });
    std::stable_sort(out.begin(), out.end(), [](const Term& a, const Term& b) {
        return a.args()[1].as_integer() < b.args()[1].as_integer();
    });
    return out;
}

void show(Window w, const std::string& video, const Term& mark) {
    const auto& a = mark.args();
    const std::string item = a[2].as_string(), text = a[5].as_string(), action = a[6].as_string();
    const int x = static_cast<int>(a[3].as_integer()), y = static_cast<int>(a[4].as_integer());
    // Trapped on its own, so that a title that cannot be set does not keep the item from being
    // shown.
    shell::trap([&] { platform::win_SetText(platform::vpi_GetTaskWin(), video); });
    produci(w, item, x, y, text, action);
    page().add_front(Term::compound("simil_produci", {window_term(w), Term::string(item), Term::integer(x),
                                                      Term::integer(y), Term::string(text), Term::string(action)}));
}

// The task window's title while a video shows its marks is the video's path; the title it had
// before is kept (`titolo_prima_del_video`) from the start of the first following until a
// following ends, and then given back.
void keep_title_before() {
    // A restart during a following finds the title perhaps already replaced by a video's path; the
    // record kept first holds the real one and must not be overwritten.
    if (marks().first(Pattern::any("titolo_prima_del_video"))) return;
    std::string title;
    if (!shell::trap([&] { title = platform::win_GetText(platform::vpi_GetTaskWin()); })) return;
    marks().add_end(Term::compound("titolo_prima_del_video", {Term::string(title)}));
}

void give_title_back(const std::string& video) {
    auto kept = marks().first(Pattern::any("titolo_prima_del_video"));
    if (!kept) return;
    // Removed before the title is touched, so the next following reads a fresh title even when
    // giving this one back fails.
    marks().remove_all("titolo_prima_del_video");
    shell::trap([&] {
        const Window task = platform::vpi_GetTaskWin();
        // A title set since by someone else (a held drag item) stays.
        if (platform::win_GetText(task) == video) platform::win_SetText(task, kept->args()[0].as_string());
    });
}

// Undoes what start set up: the pending kind, the movement timer and the kept title.
void stop_following(Window w, const std::string& video) {
    clear_pending();
    render::killtimermove(w);
    give_title_back(video);
}

}  // namespace

void opera_controllo(const std::string& mark_file, const std::string& video) {
    if (mark_file.empty()) return;
    std::optional<std::string> text;
    shell::trap([&] {
        if (platform::file_exists(mark_file)) text = platform::read_text(mark_file);
    });
    // Leaves before the removal below, so a file that is missing or cannot be read keeps the marks
    // already held for the video.
    if (!text) return;
    // Takes out one record at a time until none matches; the pattern holds the path, so other
    // videos keep their marks.
    while (marks().remove_first(facts_where("video_2", kMarkArity, {{0, Term::string(video)}}))) {
    }
    const auto failed = [](int code, const std::string& message) { shell::nome_errato(code, message); };
    // Added at the end in file order, which the stable sort in marks_between relies on for marks
    // of one position.
    for (Term& mark : mark_facts(marks().kinds(), *text, video, failed)) marks().add_end(std::move(mark));
}

void start(Window video_window, const std::string& video, const std::string& mark_file) {
    if (mark_file.empty()) return;
    const std::string path = risolto(video);
    // opera_controllo must have filled the store before this call; a video without marks gets no
    // timer.
    if (!marks().contains(facts_where("video_2", kMarkArity, {{0, Term::string(path)}}))) return;
    const Window w = platform::win_GetParent(video_window);
    // Forgets the last run, so a video played again shows its marks from position 0.
    set_shown_up_to(path, kNothingPolled);
    // Must come before the first tick, since show replaces the title.
    keep_title_before();
    reader::starttimermove(w);
    make_pending(w, kKind);
}

bool stream_di_testi_su_video(Window w) {
    const auto f = followed();
    if (!f) return false;
    const auto pos = position_of(f->alias);
    if (!pos) return false;
    const std::string video = platform::win_GetText(f->video);
    // A position behind the one shown last (the video was sought back) shows its marks again.
    const std::int64_t shown = shown_up_to(video);
    // Going forward from 500 to 520 takes the marks in (500, 520]. After a seek back from 500 to
    // 200 the range is (199, 200], so a mark exactly at 200 is shown again and the later ones
    // follow as the video reaches them.
    const std::int64_t after = *pos < shown ? *pos - 1 : shown;
    // Stored before the marks are shown, so one that fails is not tried again at the next tick.
    set_shown_up_to(video, *pos);
    // The range is cut at the length, so marks beyond it are not shown. Each mark has its own
    // trap: one failure stops neither the others nor the end test below.
    for (const Term& mark : marks_between(video, after, std::min(*pos, f->length)))
        shell::trap([&] { show(w, video, mark); });
    // Comes after the loop, because show sets the title again and would undo the one given back
    // here.
    if (*pos >= f->length) stop_following(w, video);
    return true;
}

// riavvia_video reaches the marks only through these two services and skips the ones left empty,
// so this must run before a video is started for its marks to appear.
void install_video_marks() {
    register_kind(kKind, stream_di_testi_su_video);
    video_mark_services().opera_controllo = opera_controllo;
    video_mark_services().start = start;
}

}  // namespace media
