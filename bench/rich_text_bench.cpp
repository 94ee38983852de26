// Loading a document of about 1 MB into a rich-text box (read the file, fill the box, lay the
// whole document out), for documents of several shapes, against loading the same characters as
// plain text into the same box. Shapes: one paragraph of alternating bold and plain runs, one
// paragraph of small pictures between words, long paragraphs of one run each, and many short
// paragraphs. BM_RichAgainstPlain loads both in turn and gives their ratio with its spread;
// BM_DoubleAgainstSingle loads a document of twice the size against one of the size, in turn, to
// show that the time grows with the size and no faster. Every load is checked: the box holds the
// document's characters (a picture as one). With PELAGRIN_BENCH_EMPTY the measured document (the
// RTF one, or the double one) is an empty RTF document, while its baseline keeps its characters.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/offscreen_main.h"
#include "bench/paired.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/window.h"
#include "platform/host/drives.h"
#include "platform/host/files.h"
#include "platform/richtext/ter.h"
#include "platform/richtext/ter_widget.h"

namespace {

constexpr std::size_t kDocumentBytes = std::size_t{1} << 20;

// A 2 × 2 DIB of 24-bit pixels as RTF hex: the smallest picture a document holds.
std::string small_picture() {
    std::string dib = "28000000020000000200000001001800000000001000000000000000000000000000000000000000";
    for (int row = 0; row < 2; ++row) dib += "0000ffff000000ff";
    return R"({\pict\dibitmap0\picw2\pich2\picwgoal30\pichgoal30 )" + dib + "}";
}

enum Shape { kRuns, kPictures, kLongParagraphs, kShortParagraphs };

// The RTF document of the shape, and its characters as plain text (a picture as one space).
struct Documents {
    std::string rtf = R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}}\f0\fs20 )";
    std::string plain;
};

Documents documents(Shape shape, std::size_t bytes = kDocumentBytes) {
    Documents d;
    const std::string picture = small_picture();
    for (int i = 0; d.rtf.size() < bytes; ++i) {
        switch (shape) {
        case kRuns: d.rtf += i % 2 ? "{\\b parola} " : "testo "; d.plain += i % 2 ? "parola " : "testo "; break;
        case kPictures: d.rtf += "ab " + picture; d.plain += "ab  "; break;
        case kLongParagraphs:
            d.rtf += "una frase di prova ";
            d.plain += "una frase di prova ";
            if (i % 5000 == 4999) d.rtf += "\\par ", d.plain += "\n";
            break;
        case kShortParagraphs: d.rtf += "una riga\\par "; d.plain += "una riga\n"; break;
        }
    }
    d.rtf += "}";
    return d;
}

// The characters the box holds for the document: its plain characters and the end of its last
// paragraph.
int characters_of(const Documents& d) { return int(QString::fromStdString(d.plain).size()) + 1; }

// The measured document's file text: with PELAGRIN_BENCH_EMPTY an RTF document without characters.
std::string measured(const std::string& rtf) { return bench::empty_input() ? std::string(R"({\rtf1\ansi })") : rtf; }

struct Setup {
    QTemporaryDir dir;
    platform::Window parent;
    platform::Window box;

    Setup() {
        platform::app_Ensure();
        platform::clock_UseVirtual(true);
        platform::set_drive_root('C', dir.path());
        parent = platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, "t", 0, {}, {1}, {});
        box = platform::TerCreateWindowAlt(10, 10, 600, 440, 1, parent, platform::ter_WordWrap | platform::ter_VScroll);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

// Argument 0: the shape; argument 1: 0 for the RTF document, 1 for its characters as plain text.
void BM_LoadIntoBox(benchmark::State& state) {
    Setup& s = setup();
    const Documents d = documents(Shape(state.range(0)));
    const bool plain = state.range(1) == 1;
    platform::write_bytes("C:\\doc.txt", plain ? d.plain : measured(d.rtf));
    QTextDocument* document = platform::ter_widget(s.box).text_document();
    bool right = true;
    for (auto _ : state) {
        document->clear();
        right = platform::ReadTerFile(s.box, "C:\\doc.txt") && right;
        benchmark::DoNotOptimize(document->documentLayout()->documentSize());
        right = right && document->characterCount() == characters_of(d);
    }
    if (!right) bench::fail(state, "a load did not fill the box with the document");
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(plain ? d.plain.size() : d.rtf.size()));
    state.counters["characters"] = double(document->characterCount());
}
BENCHMARK(BM_LoadIntoBox)
    ->ArgNames({"shape", "plain"})
    ->ArgsProduct({{kRuns, kPictures, kLongParagraphs, kShortParagraphs}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2);

// Loads `first` and `second` in turn within each iteration (bench/paired.h), so that both see the
// same machine, and gives the median ratio of the pairs (first / second) with the 10th and 90th
// percentiles as its spread, in counters named after `against`. Each load goes into a box emptied
// untimed before it and is checked against the characters its document holds.
void pairs_in_turn(benchmark::State& state, const char* first, int first_characters, const char* second,
                   int second_characters, const std::string& against) {
    Setup& s = setup();
    QTextDocument* document = platform::ter_widget(s.box).text_document();
    bool right = true;
    const auto load = [&](const char* file, int characters) {
        document->clear();
        const double seconds = bench::seconds_of([&] {
            right = platform::ReadTerFile(s.box, file) && right;
            benchmark::DoNotOptimize(document->documentLayout()->documentSize());
        });
        right = right && document->characterCount() == characters;
        return seconds;
    };
    bench::arm_against_baseline(
        state, against, [&] { return load(first, first_characters); },
        [&] { return load(second, second_characters); });
    if (!right) bench::fail(state, "a load did not fill the box with its document");
}

// Pairs of each repetition: the 10th and 90th percentiles are the second and the tenth of the
// sorted ratios, each in a pair of its own (a load takes up to a second or two, so a minimum time
// gave some shapes 1 to 4 pairs, whose percentiles were their median).
constexpr int kPairs = 11;

// The document of the shape against its characters as plain text.
void BM_RichAgainstPlain(benchmark::State& state) {
    setup();
    const Documents d = documents(Shape(state.range(0)));
    platform::write_bytes("C:\\rich.txt", measured(d.rtf));
    platform::write_bytes("C:\\plain.txt", d.plain);
    pairs_in_turn(state, "C:\\rich.txt", characters_of(d), "C:\\plain.txt", characters_of(d), "plain");
}
BENCHMARK(BM_RichAgainstPlain)
    ->ArgName("shape")
    ->DenseRange(kRuns, kShortParagraphs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kPairs);

// The document of the shape at twice the size against the document at the size: a load that
// grows linearly gives a ratio near 2.
void BM_DoubleAgainstSingle(benchmark::State& state) {
    setup();
    const Documents single = documents(Shape(state.range(0))), twice = documents(Shape(state.range(0)), 2 * kDocumentBytes);
    platform::write_bytes("C:\\single.txt", single.rtf);
    platform::write_bytes("C:\\double.txt", measured(twice.rtf));
    pairs_in_turn(state, "C:\\double.txt", characters_of(twice), "C:\\single.txt", characters_of(single), "single");
}
BENCHMARK(BM_DoubleAgainstSingle)
    ->ArgName("shape")
    ->DenseRange(kRuns, kShortParagraphs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kPairs);

}  // namespace

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()
