#pragma once
// The reader program over the reader's page fixture: the shared libraries and the reader's own
// installed as the reader's entry installs them, in reader mode, with its stand-in web, chart,
// printing and slide-show services; pages are files of C:\Corsi (the program folder).
#include <string>
#include <vector>

#include "media/install.h"
#include "pagedb/databases.h"
#include "platform/gui/modal.h"
#include "reader/install.h"
#include "shell/handles.h"
#include "shell/program_operations.h"
#include "tests/reader/reader_fixture.h"
#include "text_controls/text_rules.h"
#include "zureduv/first_page.h"
#include "zureduv/install.h"
#include "zureduv/keys.h"
#include "zureduv/reader_services.h"
#include "zureduv/reader_state.h"

namespace zureduv_test {

using pagedb::Pattern;
using pagedb::Term;
using platform::Window;
using render_test::kBlue, render_test::kGreen, render_test::kRed, render_test::kYellow;

// The key code of function key F<n>.
constexpr int F(int n) { return platform::k_F1 + n - 1; }

class ZureduvFixture : public reader_test::ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        reader::install();
        media::install();
        zureduv::install();
        zureduv::reader_services() = zureduv::standin_reader_services();
        zureduv::database_lettore().clear();
        zureduv::set_web_mode(false);
        set_flag("disattiva_pulsante_esercizio", "si");
    }
    void TearDown() override {
        ReaderFixture::TearDown();
        shell::program() = shell::shared_program();
        text_controls::text_rules() = {};
    }

    // The main page window of the reader showing `page` (a file of C:\Corsi), of 200 x 150.
    Window main_window(const std::string& page) {
        const std::string path = "C:\\Corsi\\" + page;
        EXPECT_TRUE(shell::win_finestra_principale_Create({}, {0, 0, 200, 150}, path, platform::w_TopLevel, "prima"));
        const auto w = zureduv::main_page_window();
        EXPECT_TRUE(w.has_value());
        if (!w) return {};
        keep(*w);
        platform::flush_events();
        return *w;
    }

    // The notes shown so far, by their text.
    std::vector<std::string> notes() const {
        std::vector<std::string> out;
        for (const platform::ModalRequest& r : modals->log()) out.push_back(r.text);
        return out;
    }

    static std::size_t count(const pagedb::Database& db, const char* kind) { return db.all(Pattern::any(kind)).size(); }

    // Whether some pixel of `r` in the window has the colour `c`.
    static bool has_colour(Window w, platform::Rct r, platform::Colour c) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (pixel(w, x, y) == c) return true;
        return false;
    }
    // An update of the whole window, and what it queues.
    static void repaint(Window w) {
        platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
        platform::flush_events();
    }
};

}  // namespace zureduv_test
