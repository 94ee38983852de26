// The multimedia command interpreter and the voice stream's choice of the mark to show.
//  - Commands: 10,000 "status sound position" against a real player of a short wave file, and
//    open / status position / close cycles (10,000 commands) against the clock devices, which
//    measure the interpreter without the player's start-up.
//  - Marks: the mark passed last at a position, among 1,000 to 100,000 recorded marks, as each
//    1 ms tick of a playing stream asks it; the time per lookup must grow with the logarithm of
//    the count, not with the count.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "bench/offscreen_main.h"
#include "media/voice_stream.h"
#include "pagedb/databases.h"
#include "platform/gui/app.h"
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
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

void BM_StatusOfARealPlayer(benchmark::State& state) {
    folder();
    platform::media_UseClockDevices(false);
    platform::mciSendStringA("open c:\\breve.wav type waveaudio alias sound");
    std::string reply;
    for (auto _ : state)
        for (int i = 0; i < kCommands; ++i) benchmark::DoNotOptimize(platform::mciSendStringA("status sound position", &reply, 200));
    platform::mciSendStringA("close all");
}
BENCHMARK(BM_StatusOfARealPlayer)->Unit(benchmark::kMillisecond);

void BM_OpenStatusCloseCycles(benchmark::State& state) {
    folder();
    platform::media_UseClockDevices(true);
    std::string reply;
    for (auto _ : state) {
        for (int i = 0; i < kCommands / 3; ++i) {
            platform::mciSendStringA("open \"c:\\breve.wav\" type waveaudio alias sound");
            platform::mciSendStringA("status sound position", &reply, 200);
            platform::mciSendStringA("close sound");
        }
    }
    platform::media_UseClockDevices(false);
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
    for (auto _ : state) {
        position = position >= count * 100.0 ? 0 : position + 1;
        benchmark::DoNotOptimize(media::mark_at(position));
    }
    pagedb::database_stato().remove_all("serve_per_stream");
}
BENCHMARK(BM_MarkAtAPosition)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()
