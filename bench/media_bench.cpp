// The multimedia command interpreter and the voice stream's choice of the mark to show.
//  - Commands: 10,000 "status sound position" against a real player of a short wave file, and
//    open / status position / close cycles (10,000 commands) against the clock devices, which
//    measure the interpreter without the player's start-up.
//  - Marks: the mark passed last at a position, among 1,000 to 100,000 recorded marks, as each
//    1 ms tick of a playing stream asks it; the time per lookup must grow with the logarithm of
//    the count, not with the count.
//  - MIDI: for a 3-minute tune and for a file of one note of days, the time from "play" to the
//    first sound (the position moving), the time "open" takes, and the peak memory of the
//    process while it opens and plays (and that peak less the memory before it, the arm's own);
//    against rendering the whole file, which is what opening it cost when the sequencer rendered
//    everything first. Peak memory is the high-water mark of a process of its own that runs that
//    arm alone once (this program started again), so that nothing another arm left in memory
//    counts. The run fails when the position did not move within 10 s of "play" (a MIDI that
//    never started), or when the whole render gave no sound. The played files and the rendered
//    ones are files of their own: PELAGRIN_BENCH_EMPTY empties the played ones alone.
//  - Animation: one tick of a page's animated button of a 60-frame file (the engine's step of
//    the button's timer) against drawing one decoded frame of it (the same frame each time, or
//    the frames in turn as the ticks draw theirs), apart and in turn (BM_AnimationTickAgainstDraw
//    gives the ratio, also for a 2-frame file whose frames stay in the processor's caches).
//    Every 64th tick goes over the button's place painted one colour (untimed), and the run
//    fails unless that tick drew a frame there. PELAGRIN_BENCH_EMPTY gives the button a file of
//    no frames.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/checks.h"
#include "bench/paired.h"
#include "bench/process_memory.h"
#include "media/animated_buttons.h"
#include "media/animation_file.h"
#include "media/install.h"
#include "media/presentation_engine.h"
#include "media/voice_stream.h"
#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_codec.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/install.h"
#include "shell/facts.h"
#include "platform/host/drives.h"
#include "platform/media/mci.h"
#include "platform/media/midi.h"

namespace {

constexpr int kCommands = 10000;

struct Folder {
    QTemporaryDir dir;
    Folder() {
        platform::app_Ensure();
        platform::set_drive_root('C', dir.path());
        platform::write_wave(dir.filePath("breve.wav").toStdString(), std::vector<std::int16_t>(8000, 0), 1, 8000);
        // The real player's file: with PELAGRIN_BENCH_EMPTY an empty one, which it cannot open.
        if (bench::empty_input()) QFile(dir.filePath("stato.wav")).open(QIODevice::WriteOnly);
        else QFile::copy(dir.filePath("breve.wav"), dir.filePath("stato.wav"));
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

// A position as the player answers it: a whole number.
bool is_position(const std::string& reply) {
    return !reply.empty() && std::all_of(reply.begin(), reply.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Checked: the player opened, and every status answered with a position.
void BM_StatusOfARealPlayer(benchmark::State& state) {
    folder();
    platform::media_UseClockDevices(false);
    const int opened = platform::mciSendStringA("open c:\\stato.wav type waveaudio alias sound");
    std::string reply;
    bool answered = true;
    for (auto _ : state)
        for (int i = 0; i < kCommands; ++i) {
            reply.clear();
            answered = platform::mciSendStringA("status sound position", &reply, 200) == 0 && answered;
            answered = answered && is_position(reply);
        }
    platform::mciSendStringA("close all");
    if (opened != 0) bench::fail(state, "the player did not open the wave file");
    else if (!answered) bench::fail(state, "a status did not answer with a position");
}
BENCHMARK(BM_StatusOfARealPlayer)->Unit(benchmark::kMillisecond);

void BM_OpenStatusCloseCycles(benchmark::State& state) {
    folder();
    platform::media_UseClockDevices(true);
    std::string reply;
    int failed = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCommands / 3; ++i) {
            failed += platform::mciSendStringA("open \"c:\\breve.wav\" type waveaudio alias sound") != 0;
            reply.clear();
            failed += platform::mciSendStringA("status sound position", &reply, 200) != 0 || !is_position(reply);
            failed += platform::mciSendStringA("close sound") != 0;
        }
    }
    platform::media_UseClockDevices(false);
    if (failed) bench::fail(state, std::to_string(failed) + " commands of the cycles failed");
}
BENCHMARK(BM_OpenStatusCloseCycles)->Unit(benchmark::kMillisecond);

// `count` marks of one stream, every 100 ms.
void record_marks(int count) {
    auto& marks = pagedb::database_stato();
    marks.remove_all("serve_per_stream");
    for (int i = 1; i <= count; ++i)
        marks.add_front(pagedb::Term::compound(
            "serve_per_stream",
            {pagedb::Term::handle(1), pagedb::Term::integer(i), pagedb::Term::real(i * 100.0), pagedb::Term::string("p.pag"),
             pagedb::Term::string("p.pag"), pagedb::Term::integer(0), pagedb::Term::integer(0), pagedb::Term::string(""),
             pagedb::Term::string("")}));
}

void BM_MarkAtAPosition(benchmark::State& state) {
    const int count = int(state.range(0));
    record_marks(count);
    media::mark_at(0);  // the first lookup after a change sorts the marks once
    double position = 0;
    bool found = true;
    for (auto _ : state) {
        position = position >= count * 100.0 ? 0 : position + 1;
        benchmark::DoNotOptimize(found = media::mark_at(position).has_value() == (position > 100.0) && found);
    }
    if (!found) bench::fail(state, "a lookup did not give the mark passed last");
    pagedb::database_stato().remove_all("serve_per_stream");
}
BENCHMARK(BM_MarkAtAPosition)->Arg(1000)->Arg(10000)->Arg(100000);

// A big-endian number of `bytes` bytes, and a variable-length quantity.
void put_be(std::string& s, std::uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) s += char((v >> (8 * i)) & 0xFF);
}
void put_quantity(std::string& s, std::uint32_t v) {
    std::string out(1, char(v & 0x7F));
    for (v >>= 7; v; v >>= 7) out.insert(out.begin(), char(0x80 | (v & 0x7F)));
    s += out;
}

// A 3-minute tune at 120 beats a minute: four instruments playing eighth notes together.
std::string three_minute_tune() {
    std::string track;
    for (int c = 0; c < 4; ++c) track += std::string("\0", 1) + char(0xC0 | c) + char(c * 16);
    for (int step = 0; step < 720; ++step) {
        for (int c = 0; c < 4; ++c) track += std::string("\0", 1) + char(0x90 | c) + char(48 + c * 7 + step % 12) + char(90);
        for (int c = 0; c < 4; ++c) {
            put_quantity(track, c == 0 ? 240 : 0);
            track += char(0x80 | c) + std::string(1, char(48 + c * 7 + step % 12)) + std::string("\0", 1);
        }
    }
    track += std::string("\0\xFF\x2F\0", 4);
    std::string file("MThd\0\0\0\6\0\0\0\1\1\xE0", 14);
    file += "MTrk";
    put_be(file, std::uint32_t(track.size()), 4);
    return file + track;
}

// One note that lasts days.
std::string one_long_note() {
    return std::string("MThd\0\0\0\6\0\0\0\1\1\xE0MTrk\0\0\0\x0F\0\x90\x3C\x64\xFF\xFF\xFF\x7F\x80\x3C\0\0\xFF\x2F\0", 37);
}


// The MIDI file `which` (0 the tune, 1 the long note) of the play arm (`played`) or of the whole
// render, its baseline: files of their own, so that PELAGRIN_BENCH_EMPTY empties the played ones
// alone (empty files, which the sequencer cannot open, so they never start).
const char* midi_file(int which, bool played) {
    static const bool written = [] {
        const bool empty = bench::empty_input();
        for (const auto& [name, bytes] : {std::pair{"tune.mid", empty ? std::string() : three_minute_tune()},
                                          {"note.mid", empty ? std::string() : one_long_note()},
                                          {"tune_intera.mid", three_minute_tune()},
                                          {"note_intera.mid", one_long_note()}}) {
            QFile f(folder().dir.filePath(name));
            if (!f.open(QIODevice::WriteOnly)) return false;
            f.write(bytes.data(), qint64(bytes.size()));
        }
        return true;
    }();
    (void)written;
    if (played) return which == 0 ? "tune.mid" : "note.mid";
    return which == 0 ? "tune_intera.mid" : "note_intera.mid";
}

// "play" of the MIDI file `which` (0 the tune, 1 the long note) until its position moves, then a
// second of music and "close"; gives the seconds from "play" to the first sound, none when the
// position did not move within 10 s, and adds the milliseconds "open" took to `open_ms`.
std::optional<double> play_to_first_sound(int which, double& open_ms) {
    const std::string name = midi_file(which, true);
    platform::media_UseClockDevices(false);
    platform::clock_UseVirtual(false);
    std::string reply;
    QElapsedTimer timer;
    timer.start();
    platform::mciSendStringA("open c:\\" + name + " type sequencer alias musica");
    open_ms += double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    platform::mciSendStringA("play musica");
    bool sounding = false;
    do {
        platform::vpi_Sleep(1);
        platform::mciSendStringA("status musica position", &reply, 200);
        sounding = std::atoll(reply.c_str()) > 0;
    } while (!sounding && timer.elapsed() < 10000);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (sounding) platform::vpi_Sleep(1000);  // a second of music
    platform::mciSendStringA("close musica");
    if (!sounding) return std::nullopt;
    return seconds;
}

// The whole file rendered; false when no sound came back (no samples, or all of them silent).
bool render_whole_file(int which) {
    const auto samples = platform::midi_Render(folder().dir.filePath(midi_file(which, false)).toStdString());
    return samples && std::any_of(samples->begin(), samples->end(), [](std::int16_t s) { return s != 0; });
}

// The peak memory of one arm in a process of its own: this program started again with
// "--peak-of ARM WHICH" (ARM "play" or "render"), which runs the arm once and prints the
// resident memory before it and the process's peak, in MB. Nothing that another arm did in this
// process counts. Negative when the worker failed (or its MIDI never started).
struct Peak {
    double before_mb = -1, peak_mb = -1;
};
Peak peak_in_own_process(const char* arm, int which) {
    const std::string command = "/proc/" + std::to_string(::getpid()) + "/exe --peak-of " + arm + " " +
                                std::to_string(which);
    Peak peak;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        if (std::fscanf(out, "%lf %lf", &peak.before_mb, &peak.peak_mb) != 2) peak = {};
        ::pclose(out);
    }
    return peak;
}

// The worker of peak_in_own_process.
int peak_worker(const std::string& arm, int which) {
    folder();
    const double before = bench::status_mb("VmRSS:");
    double open_ms = 0;
    if (arm == "play" && !play_to_first_sound(which, open_ms)) return 1;
    if (arm != "play" && !render_whole_file(which)) return 1;
    std::printf("%.1f %.1f\n", before, bench::status_mb("VmHWM:"));
    return 0;
}

void BM_MidiPlayToFirstSound(benchmark::State& state) {
    const int which = int(state.range(0));
    double open_ms = 0;
    for (auto _ : state) {
        const std::optional<double> seconds = play_to_first_sound(which, open_ms);
        if (!seconds) {
            bench::fail(state, "the MIDI never started: its position stood still for 10 s after \"play\"");
            break;
        }
        state.SetIterationTime(*seconds);
    }
    if (state.error_occurred()) return;
    state.counters["open_ms"] = open_ms / double(state.iterations());
    const Peak peak = peak_in_own_process("play", which);
    if (peak.peak_mb < 0) return bench::fail(state, "the MIDI played alone for its peak memory never started");
    state.counters["peak_MB"] = peak.peak_mb;
    state.counters["rss_before_MB"] = peak.before_mb;
    state.counters["measured_MB"] = peak.peak_mb - peak.before_mb;
}
BENCHMARK(BM_MidiPlayToFirstSound)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_MidiRenderWholeFile(benchmark::State& state) {
    const int which = int(state.range(0));
    bool sounded = true;
    for (auto _ : state) sounded = render_whole_file(which) && sounded;
    if (!sounded) return bench::fail(state, "the render gave no sound");
    const Peak peak = peak_in_own_process("render", which);
    if (peak.peak_mb < 0) return bench::fail(state, "the render alone for its peak memory failed");
    state.counters["peak_MB"] = peak.peak_mb;
    state.counters["rss_before_MB"] = peak.before_mb;
    state.counters["measured_MB"] = peak.peak_mb - peak.before_mb;
}
BENCHMARK(BM_MidiRenderWholeFile)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);

// A file of `count` frames of 320 x 240 (60 frames make about 16 MB as a file, as the issue's),
// its frames as pictures of their own (not the ones the button keeps), and a reader-mode window.
struct Animation {
    platform::Window w;
    pagedb::PulsantiAnimati button;
    std::vector<platform::Picture> frames;
    platform::Picture erased;  // the button's place in one colour, which no frame has
    explicit Animation(int count) : button{"C:\\animazione" + std::to_string(count) + ".ani", 10, 10, "", ""} {
        static const bool installed = [] {
            folder();
            render::install();  // the page's drawing steps, as the programs fill them
            media::install();
            shell::set_single(pagedb::database_stato(), shell::str_fact("voduru_zureduv", "zureduv"));
            return true;
        }();
        (void)installed;
        for (int i = 0; i < count; ++i) {
            QImage image(320, 240, QImage::Format_RGB32);
            for (int y = 0; y < 240; ++y)
                for (int x = 0; x < 320; ++x) image.setPixel(x, y, qRgb((x * 2 + i) & 0xFF, (y * 3) & 0xFF, (x ^ y ^ i) & 0xFF));
            frames.push_back(platform::pict_FromImage(image));
        }
        // The button's file: with PELAGRIN_BENCH_EMPTY one of no frames, which its ticks cannot
        // draw; the baseline keeps drawing the frames decoded here.
        media::write_animation(folder().dir.filePath(QString::fromStdString(button.animation.substr(3))).toStdString(),
                               bench::empty_input() ? std::vector<platform::Picture>{} : frames);
        w = platform::pict_Open({0, 0, 400, 300});  // the frames fit
        QImage one_colour(320, 240, QImage::Format_RGB32);
        one_colour.fill(kErased);
        erased = platform::pict_FromImage(one_colour);
    }
    // The colour of the button's place before a checked tick: a frame's green is 0 in its top row
    // alone, so a frame drawn there leaves at most that row of it.
    static constexpr QRgb kErased = 0xFFFF00FF;
};

// The 60 frames, or 2 frames, whose pixels stay in the processor's caches from tick to
// tick as those of one frame drawn again and again do.
Animation& animation(int count = 60) {
    static Animation sixty(60), two(2);
    return count == 2 ? two : sixty;
}

// One tick of the button, the step the button's timer runs: the page's counter moves on and the
// button draws its next frame. The first tick, which reads and decodes the file for the page, is
// taken before the timing: the ticks that follow are what a shown page pays every 200 ms.
// `drawn` stays true while every tick drew its button.
void animation_tick(Animation& a, bool& drawn) { drawn = media::pulsanti_animati(a.w) && drawn; }

// The ticks checked: every 64th, over the button's place painted one colour beforehand.
constexpr int kCheckedTick = 64;
void erase_button(Animation& a) { platform::pict_Draw(a.w, a.erased, platform::Pnt{10, 10}); }
// Whether a frame shows at the button's place: no more of it than a frame's top row in the colour
// it was painted before the tick.
bool frame_drawn(Animation& a) {
    const platform::Picture picture = platform::pict_GetFromWin(a.w, {10, 10, 330, 250});
    const QImage shown = platform::pict_Image(picture).convertToFormat(QImage::Format_RGB32);
    platform::pict_Destroy(picture);
    if (shown.size() != QSize(320, 240)) return false;
    int unpainted = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) unpainted += shown.pixel(x, y) == Animation::kErased;
    return unpainted <= shown.width();
}

bool ticks_drew(benchmark::State& state, bool drawn) {
    if (!drawn) bench::fail(state, "a tick did not draw the animated button");
    return drawn;
}

// The untimed first tick; false, skipping the benchmark, when the button is not drawn.
bool first_tick(benchmark::State& state, Animation& a) {
    shell::set_single(pagedb::database_pagina(), pagedb::list_fact("p_animati", std::vector{a.button}));
    if (media::pulsanti_animati(a.w)) return true;
    bench::fail(state, "the animated button is not drawn");
    return false;
}

void BM_AnimationTick(benchmark::State& state) {
    Animation& a = animation();
    if (!first_tick(state, a)) return;
    bool drawn = true;
    std::int64_t tick = 0;
    for (auto _ : state) {
        if (++tick % kCheckedTick) {
            animation_tick(a, drawn);
            continue;
        }
        state.PauseTiming();
        erase_button(a);
        state.ResumeTiming();
        animation_tick(a, drawn);
        state.PauseTiming();
        drawn = frame_drawn(a) && drawn;
        state.ResumeTiming();
    }
    ticks_drew(state, drawn);
}
BENCHMARK(BM_AnimationTick);

// Drawing the same decoded frame again and again: its pixels stay in the processor's caches.
void BM_DrawOneDecodedFrame(benchmark::State& state) {
    Animation& a = animation();
    for (auto _ : state) platform::pict_Draw(a.w, a.frames[0], platform::Pnt{10, 10});
}
BENCHMARK(BM_DrawOneDecodedFrame);

// Drawing the decoded frames in turn, as ticks do: each frame's pixels are read from memory.
void draw_next_frame(Animation& a) {
    static std::size_t next = 0;
    platform::pict_Draw(a.w, a.frames[next++ % a.frames.size()], platform::Pnt{10, 10});
}

void BM_DrawDecodedFramesInTurn(benchmark::State& state) {
    Animation& a = animation();
    for (auto _ : state) draw_next_frame(a);
}
BENCHMARK(BM_DrawDecodedFramesInTurn);

// The tick against drawing one decoded frame, the two taken in turn within each iteration (the one
// to go first alternating) so that both see the same machine: the counters give the median ratio of the pairs and the 10th and
// 90th percentiles as its spread. in_turn 0: the same frame drawn every time; 1: the frames
// drawn in turn, as the ticks draw theirs (the frames the button keeps are others). frames: of
// the file, 60 (the issue's) or 2, which stay in the caches as the one frame drawn again does.
void BM_AnimationTickAgainstDraw(benchmark::State& state) {
    Animation& a = animation(int(state.range(1)));
    if (!first_tick(state, a)) return;
    const bool in_turn = state.range(0) == 1;
    bool drawn = true;
    std::int64_t tick = 0;
    bench::arm_against_baseline(
        state, "draw",
        [&] {
            const bool checked = ++tick % kCheckedTick == 0;
            if (checked) erase_button(a);
            const double seconds = bench::seconds_of([&] { animation_tick(a, drawn); });
            if (checked) drawn = frame_drawn(a) && drawn;
            return seconds;
        },
        [&] {
            return bench::seconds_of([&] {
                if (in_turn) draw_next_frame(a);
                else platform::pict_Draw(a.w, a.frames[0], platform::Pnt{10, 10});
            });
        });
    ticks_drew(state, drawn);
}
BENCHMARK(BM_AnimationTickAgainstDraw)->ArgNames({"in_turn", "frames"})->ArgsProduct({{0, 1}, {60, 2}});

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 4 && std::string(argv[1]) == "--peak-of") return peak_worker(argv[2], std::atoi(argv[3]));
    return bench::run_benchmarks(argc, argv);
}
