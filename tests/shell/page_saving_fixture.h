#pragma once
// The page-file fixture with the save clauses and the teardown services installed, a log of the
// sound commands, and a log of the update events that page windows get (the rectangle each one
// carried and the clip the window had while it ran).
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "platform/gui/draw.h"
#include "shell/media_calls.h"
#include "shell/page_saving.h"
#include "shell/page_window.h"
#include "shell/services.h"
#include "shell/window_teardown.h"
#include "tests/shell/page_commands_fixture.h"

namespace page_saving_test {

using platform::Rct;
using platform::Window;

struct UpdateSeen {
    Window window;
    Rct rect;
    Rct clip;
};

inline std::vector<UpdateSeen>& updates_seen() {
    static std::vector<UpdateSeen> seen;
    return seen;
}

class PageSaving : public page_commands_test::PageCommands {
protected:
    void SetUp() override {
        PageCommands::SetUp();
        shell::install_page_saving_clauses();
        shell::install_teardown(shell::services());
        static const bool logging = [] {
            // Group 2 comes before the update clauses; this clause only watches and lets them run.
            shell::page_clauses(2).insert(shell::page_clauses(2).begin(), [](Window w, const platform::Event& e) {
                if (e.kind == platform::e_update) updates_seen().push_back({w, e.rect, platform::win_GetClip(w)});
                return false;
            });
            return true;
        }();
        (void)logging;
        updates_seen().clear();
        shell::set_media_sink([this](const std::string&, const std::string& argument) { sounds.push_back(argument); });
    }

    void TearDown() override {
        shell::set_media_sink(nullptr);
        PageCommands::TearDown();
    }

    // An edit as the editing steps make it: the page's music replaced, the changed area recorded.
    static void edit_music(const std::string& music, const Rct& area = {10, 20, 110, 70}) {
        auto& page_db = pagedb::database_pagina();
        page_db.remove_all("midi");
        page_db.add_front(pagedb::to_term(pagedb::Midi{music, ""}));
        const pagedb::Term rect = pagedb::to_term(pagedb::Rct{area.left, area.top, area.right, area.bottom});
        shell::set_single(pagedb::database_stato(), pagedb::Term::compound("rettangolo_per_update", {rect, rect}));
    }

    static shell::DrawingDefaults defaults() { return {255, 65280, "pieno", "2", pagedb::Term::binary("F")}; }

    // The page file's bytes, exactly as on disk.
    QByteArray raw(const std::string& name) const { return bytes_of(QString::fromStdString("c/Corsi/" + name)); }

    // The snapshots, newest first, as "file|text" (CR LF read as line feeds), "file|<no file>" for
    // the snapshot of a file that did not exist.
    static std::vector<std::string> snapshots() {
        std::vector<std::string> out;
        for (const pagedb::Term& f : pagedb::database_ripristino().all(pagedb::Pattern::any("ripristina"))) {
            std::string text;
            for (char c : f.args()[1].as_string())
                if (c != '\r') text += c;
            out.push_back(f.args()[0].as_string() + "|" + (f.args()[2].as_integer() ? text : "<no file>"));
        }
        return out;
    }

    std::vector<std::string> sounds;
};

}  // namespace page_saving_test
