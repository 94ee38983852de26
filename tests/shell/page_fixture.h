/*
 * Setup wraps each listed slot of the global services table in a closure that turns its arguments
 * into term text, appends them with the window to one recorder, and answers from a per-name
 * failure count. A test writes page files, runs the shell code on a kept window, then compares the
 * recorded calls or the page database's text. The closures point back into the fixture, so
 * teardown destroys the windows and flushes events first, and then takes the closures out of the
 * table before the fixture dies.
 */
#pragma once
// A fixture for the page engine: drives mapped to a temporary folder (C:\Corsi is the program
// and current folder), a Qt application on the virtual clock with scripted modals, empty fact
// stores in author mode, and every builder of the services table replaced by a recorder that
// logs "name(arguments as term text)" and succeeds, unless told to fail.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/modal.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/services.h"
#include "tests/platform/host_fixture.h"

namespace page_test {

inline std::string text_of(const std::string& s) { return pagedb::term_to_string(pagedb::Term::string(s)); }
inline std::string text_of(int n) { return std::to_string(n); }
// A list becomes one list term: records go through to_term, other items become string terms, so
// {"a.bmp"} gives ["a.bmp"]. The text_of overloads must stay above Recorder, because
// argument-dependent lookup from its template would not find them for int or std types.
template <class T>
std::string text_of(const std::vector<T>& items) {
    std::vector<pagedb::Term> terms;
    for (const T& item : items) {
        if constexpr (pagedb::Record<T>) terms.push_back(pagedb::to_term(item));
        else terms.push_back(pagedb::Term::string(item));
    }
    return pagedb::term_to_string(pagedb::Term::list(std::move(terms)));
}

struct Call {
    std::string text;         // name(arguments)
    platform::Window window;  // the window it drew on
};

struct Recorder {
    std::vector<Call> calls;
    std::map<std::string, int> failures;  // builder name -> calls that fail before one succeeds

    template <class... A>
    void into(std::function<bool(platform::Window, A...)>& slot, const std::string& name) {
        slot = [this, name](platform::Window w, A... a) {
            std::string args;
            ((args += (args.empty() ? "" : ",") + text_of(a)), ...);
            // Logged before the outcome is decided, so failed calls appear in the list too.
            calls.push_back({name + "(" + args + ")", w});
            int& left = failures[name];
            // A count of 2 gives false, false, then true. A name without an entry starts at 0 and
            // succeeds at once; the count goes on falling below zero, so assign it afresh for a
            // new case.
            return left-- <= 0;
        };
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.text.substr(0, c.text.find('(')));
        return out;
    }
};

// Needs a services reference called s in scope; the logged name is the member's own spelling.
#define PAGE_TEST_RECORD(slot) recorder.into(s.slot, #slot)

class PageFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        platform::app_Ensure();
        platform::clock_UseVirtual(true);
        modals = std::make_shared<platform::ScriptedModals>();
        platform::set_modal_provider(modals);
        platform::set_error_report([this](int code, const std::string&) { errors.push_back(code); });
        pagedb::clear_all_databases();
        pagedb::rimetti_tutto(pagedb::Term::binary(""));
        shell::Services& s = shell::services();
        s = shell::standin_services();
        PAGE_TEST_RECORD(crea_sfondo_colori);
        PAGE_TEST_RECORD(crea_sfondo_immagini);
        PAGE_TEST_RECORD(disegna_oggetti);
        PAGE_TEST_RECORD(carica_le_forme);
        PAGE_TEST_RECORD(carica_timer);
        PAGE_TEST_RECORD(crea_suono);
        PAGE_TEST_RECORD(crea_suono_midi);
        PAGE_TEST_RECORD(disegna_le_immagini_assolute);
        PAGE_TEST_RECORD(disegna_pulsanti_animati);
        PAGE_TEST_RECORD(disegna_i_pulsanti_bottone);
        PAGE_TEST_RECORD(crea_stream_sonoro);
        PAGE_TEST_RECORD(disegna_controllo_tabella);
        PAGE_TEST_RECORD(disegna_controllo_RTF);
        PAGE_TEST_RECORD(disegna_controllo_albero);
        PAGE_TEST_RECORD(crea_stream_immagini);
        PAGE_TEST_RECORD(crea_stream_pagine);
        PAGE_TEST_RECORD(crea_stream_pagine_Key);
        PAGE_TEST_RECORD(crea_drag);
        PAGE_TEST_RECORD(carica_il_toolbar);
        PAGE_TEST_RECORD(carica_coordinate_mappe);
        PAGE_TEST_RECORD(carica_i_pulsanti_1);
        PAGE_TEST_RECORD(disegna_il_testo_semplice);
        PAGE_TEST_RECORD(carica_avanzamento);
        PAGE_TEST_RECORD(carica_coordinate_mappe_VR);
        PAGE_TEST_RECORD(disegna_gli_avi);
        PAGE_TEST_RECORD(disegna_i_controlli);
    }

    void TearDown() override {
        // A test may already have destroyed a kept window, hence the existence check.
        for (platform::Window w : made)
            if (platform::win_Exists(w)) platform::win_Destroy(w);
        platform::flush_events();
        shell::services() = shell::standin_services();
        platform::set_error_report(nullptr);
        platform::set_modal_provider(nullptr);
        HostFixture::TearDown();
    }

    // The tests pass "voduru" for author mode and "zureduv" for reader mode.
    void set_mode(const std::string& mode) {
        shell::set_single(pagedb::database_stato(), shell::str_fact("voduru_zureduv", mode));
    }

    // Writes the lines, each ended by CR LF, as the page file C:\Corsi\<name>.
    void write_page(const std::string& name, const std::vector<std::string>& lines) {
        QByteArray bytes;
        for (const std::string& line : lines) bytes += QByteArray::fromStdString(line) + "\r\n";
        make_file(QString::fromStdString("c/Corsi/" + name), bytes);
    }

    // Returns the window so that a creation call can be wrapped in place; teardown then destroys
    // it.
    platform::Window keep(platform::Window w) {
        made.push_back(w);
        return w;
    }

    // The page-content facts of the page database, as term text, in declaration order.
    static std::string content_text() {
        const pagedb::Database& db = pagedb::database_pagina();
        std::string out;
        // Kinds are numbered from 1 up to and including kind_count; a database without content
        // facts gives an empty string.
        for (int n = 1; n <= db.kind_count(); ++n)
            if (pagedb::is_content_kind(n))
                db.for_each(n, [&](const pagedb::Term& fact) { out += pagedb::term_to_string(fact) + "\n"; });
        return out;
    }

    Recorder recorder;
    // Shared with the modal provider, so tests can queue answers and read the log.
    std::shared_ptr<platform::ScriptedModals> modals;
    std::vector<int> errors;
    std::vector<platform::Window> made;
};

}  // namespace page_test
