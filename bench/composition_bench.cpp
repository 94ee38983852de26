// Composing a lesson of 50 pages ("Molte   Immagini", with buttons) from the program's lesson
// template, against writing the same 50 page files directly: each page held as facts in a page
// database, written with the term writer through the same whole-file write (with its backup).
// Every composing and writing is checked: the page files hold what it wrote.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/checks.h"
#include "bench/paired.h"
#include "dialogs/lesson_builder.h"
#include "pagedb/databases.h"
#include "pagedb/term_text.h"
#include "platform/host/drives.h"
#include "platform/host/files.h"
#include "shell/services.h"

namespace {

constexpr int kPages = 50;

struct Folder {
    QTemporaryDir dir;
    Folder() {
        QDir().mkpath(dir.filePath("c/prog"));
        QDir().mkpath(dir.filePath("c/lezioni"));
        QFile::copy(QStringLiteral(PELAGRIN_SOURCE_DIR "/program/specifiche_lezione.txt"),
                    dir.filePath("c/prog/specifiche_lezione.txt"));
        platform::set_drive_root('C', dir.filePath("c"));
        platform::set_program_folder_host(dir.filePath("c/prog"));
        shell::services() = shell::standin_services();
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

dialogs::Lezione lesson() {
    dialogs::Lezione l;
    l.count = kPages;
    l.base = "C:\\lezioni\\lez";
    l.title = "Una lezione di prova";
    l.layout = "Molte   Immagini";
    l.colour = "16777214";
    l.delay = "5000";
    l.effect = "Lineare";
    return l;
}

// Each page file holds a mark before each timed composing or writing (written untimed), so that
// the check after it sees what that one wrote.
void mark_pages(const dialogs::Lezione& l) {
    for (int i = 1; i <= kPages; ++i) platform::write_text(dialogs::pagina_lezione(l.base, i), "-", false);
}

// The text without its carriage returns: the line ends a file is written with aside.
std::string lines_of(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// True when every page file holds the text `expected` gives for its page (line ends aside).
template <class Expected>
bool pages_hold(const dialogs::Lezione& l, Expected&& expected) {
    for (int i = 1; i <= kPages; ++i)
        if (lines_of(platform::read_bytes(dialogs::pagina_lezione(l.base, i))) != lines_of(expected(i))) return false;
    return true;
}

// The lesson composed from the template: the measured arm. With PELAGRIN_BENCH_EMPTY it is asked
// for a lesson of no pages, which its check must catch.
class Compose {
public:
    Compose() {
        folder();
        if (bench::empty_input()) asked_.count = 0;
        for (int i = 1; i <= kPages; ++i) texts_.push_back(dialogs::testo_pagina_lezione(lesson_, i).value_or(""));
    }
    double operator()() {
        mark_pages(lesson_);
        int written = 0;
        const double seconds = bench::seconds_of([&] { written = dialogs::crea_le_pagine(1, asked_); });
        right_ = right_ && written == kPages && pages_hold(lesson_, [&](int i) { return texts_[i - 1]; });
        return seconds;
    }
    // False, failing the run, when a composing did not write every page of the lesson as the
    // template gives it.
    bool check(benchmark::State& state) const {
        if (right_) return true;
        bench::fail(state, "the lesson's pages were not written as the template gives them");
        return false;
    }

private:
    const dialogs::Lezione lesson_ = lesson();
    dialogs::Lezione asked_ = lesson_;
    std::vector<std::string> texts_;
    bool right_ = true;
};

// The same page files written straight from page databases with the term writer: the baseline.
class TermWriter {
public:
    TermWriter() {
        folder();
        dialogs::crea_le_pagine(1, lesson_);
        for (int i = 1; i <= kPages; ++i) {
            pages_.push_back(std::make_unique<pagedb::Database>(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds())));
            pagedb::load_text(*pages_.back(), platform::read_text(dialogs::pagina_lezione(lesson_.base, i)));
            texts_.push_back(pagedb::database_to_text(*pages_.back()));
        }
    }
    double operator()() {
        mark_pages(lesson_);
        const double seconds = bench::seconds_of([&] {
            for (int i = 1; i <= kPages; ++i) {
                const std::string file = dialogs::pagina_lezione(lesson_.base, i);
                shell::services().se_temporanea(file);
                platform::write_text(file, pagedb::database_to_text(*pages_[i - 1]), true);
            }
        });
        right_ = right_ && pages_hold(lesson_, [&](int i) { return texts_[i - 1]; });
        return seconds;
    }
    bool check(benchmark::State& state) const {
        if (right_) return true;
        bench::fail(state, "the term writer did not write the pages");
        return false;
    }

private:
    const dialogs::Lezione lesson_ = lesson();
    std::vector<std::unique_ptr<pagedb::Database>> pages_;
    std::vector<std::string> texts_;
    bool right_ = true;
};

template <class Arm>
void BM_Arm(benchmark::State& state) {
    Arm arm;
    for (auto _ : state) state.SetIterationTime(arm());
    arm.check(state);
    state.SetItemsProcessed(state.iterations() * kPages);
}

// The two in turn within each iteration (bench/paired.h): the median ratio of the pairs with its
// spread.
void BM_ComposeAgainstTermWriter(benchmark::State& state) {
    Compose compose;
    TermWriter writer;
    bench::arm_against_baseline(state, "term_writer", [&] { return compose(); }, [&] { return writer(); });
    if (compose.check(state)) writer.check(state);
}

}  // namespace

BENCHMARK(BM_Arm<Compose>)->Name("BM_ComposeLesson")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Arm<TermWriter>)->Name("BM_WriteSamePagesWithTheTermWriter")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeAgainstTermWriter)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) { return bench::run_benchmarks(argc, argv); }
