// Composing a lesson of 50 pages ("Molte   Immagini", with buttons) from the program's lesson
// template, against writing the same 50 page files directly: each page held as facts in a page
// database, written with the term writer through the same whole-file write (with its backup).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "bench/checks.h"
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

void BM_ComposeLesson(benchmark::State& state) {
    folder();
    const dialogs::Lezione l = lesson();
    for (auto _ : state) benchmark::DoNotOptimize(dialogs::crea_le_pagine(1, l));
    state.SetItemsProcessed(state.iterations() * kPages);
}

void BM_WriteSamePagesWithTheTermWriter(benchmark::State& state) {
    folder();
    const dialogs::Lezione l = lesson();
    dialogs::crea_le_pagine(1, l);
    std::vector<std::unique_ptr<pagedb::Database>> pages;
    for (int i = 1; i <= kPages; ++i) {
        pages.push_back(std::make_unique<pagedb::Database>(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds())));
        pagedb::load_text(*pages.back(), platform::read_text(dialogs::pagina_lezione(l.base, i)));
    }
    for (auto _ : state)
        for (int i = 1; i <= kPages; ++i) {
            const std::string file = dialogs::pagina_lezione(l.base, i);
            shell::services().se_temporanea(file);
            platform::write_text(file, pagedb::database_to_text(*pages[i - 1]), true);
        }
    state.SetItemsProcessed(state.iterations() * kPages);
}

}  // namespace

BENCHMARK(BM_ComposeLesson)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteSamePagesWithTheTermWriter)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return bench::run_benchmarks(argc, argv); }
