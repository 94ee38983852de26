// The multimedia command interpreter and the voice stream's choice of the mark to show.
//  - Commands: 10,000 "status sound position" against a real player of a short wave file, and
//    open / status position / close cycles (10,000 commands) against the clock devices, which
//    measure the interpreter without the player's start-up.
//  - Marks: the mark passed last at a position, among 10,000 recorded marks, as each 1 ms tick
//    of a playing stream asks it.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "media/voice_stream.h"
#include "pagedb/databases.h"
#include "platform/gui/app.h"
#include "platform/host/drives.h"
#include "platform/media/mci.h"
#include "platform/media/midi.h"

namespace {

constexpr int kCommands = 10000;
constexpr int kMarks = 10000;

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

void BM_MarkAtAPosition(benchmark::State& state) {
    auto& marks = pagedb::database_stato();
    marks.remove_all("serve_per_stream");
    for (int i = 1; i <= kMarks; ++i)
        marks.add_front(pagedb::Term::compound(
            "serve_per_stream",
            {pagedb::Term::handle(1), pagedb::Term::integer(i), pagedb::Term::real(i * 100.0), pagedb::Term::string("p.pag"),
             pagedb::Term::string("p.pag"), pagedb::Term::integer(0), pagedb::Term::integer(0), pagedb::Term::string(""),
             pagedb::Term::string("")}));
    double position = 0;
    for (auto _ : state) {
        position = position >= kMarks * 100.0 ? 0 : position + 1;
        benchmark::DoNotOptimize(media::mark_at(position));
    }
}
BENCHMARK(BM_MarkAtAPosition);

}  // namespace

BENCHMARK_MAIN();
