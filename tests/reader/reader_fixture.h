#pragma once
// The reader over the picture-page fixture: the render and reader libraries installed, reader
// mode, the multimedia commands and wave sounds logged, and page windows with the page window's
// own handler, the first of them recorded as the active page window.
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/term_text.h"
#include "platform/gui/window.h"
#include "reader/action_interpreter.h"
#include "reader/install.h"
#include "render/install.h"
#include "shell/handles.h"
#include "shell/media_calls.h"
#include "shell/page_window.h"
#include "tests/render/picture_page_fixture.h"
#include "text_controls/install.h"

namespace reader_test {

// The page file most reader tests open.
inline constexpr const char* kPag1 = "C:\\Corsi\\pag1.pag";

using pagedb::Pattern;
using pagedb::Term;
using platform::Colour;
using platform::Window;

class ReaderFixture : public render_test::PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        render::install();
        text_controls::install();
        reader::install();
        reader::reader_cases() = reader::standin_reader_cases();
        set_mode("zureduv");
        shell::set_media_sink([this](const std::string& call, const std::string& argument) {
            media.push_back(call + "(" + argument + ")");
        });
    }
    void TearDown() override {
        shell::set_media_sink(nullptr);
        PicturePageTest::TearDown();
    }

    // A page file C:\Corsi\<name> with a plain background of `colour` and the further lines.
    void page(const std::string& name, Colour colour = 16777214, const std::vector<std::string>& lines = {}) {
        std::vector<std::string> all{"sfondo([colore(" + std::to_string(colour) + ",0,0,200,150)],[])"};
        all.insert(all.end(), lines.begin(), lines.end());
        write_page(name, all);
    }

    // A page window showing `title`, its page built; the first one is the active page window.
    Window page_window_of(const std::string& title, Window parent = {}, int width = 200, int height = 150) {
        const int type = parent ? platform::w_Child : platform::w_TopLevel;
        const Window w = keep(platform::win_Create(type, {0, 0, width, height}, title, 0, parent, {1},
                                                   shell::win_finestra_principale_eh()));
        if (!pagedb::database_finestre_prime().contains(Pattern::any("finestra_prima_a")))
            pagedb::database_finestre_prime().add_front(Term::compound("finestra_prima_a", {shell::window_term(w)}));
        platform::flush_events();
        return w;
    }

    void click(Window w, platform::Pnt p) {
        platform::win_SendEvent(w, platform::ev_mouse(platform::e_mousedown, p, platform::mb_Left));
        platform::win_SendEvent(w, platform::ev_mouse(platform::e_mouseup, p, platform::mb_Left));
        platform::flush_events();
    }

    static std::string title(Window w) { return platform::win_GetText(w); }
    static std::string fact_text(const pagedb::Database& db, const char* kind);

    std::vector<std::string> media;  // "mciSendStringA(close all)", "sndPlaySoundA(...)"
};

inline std::string ReaderFixture::fact_text(const pagedb::Database& db, const char* kind) {
    const auto fact = db.first(Pattern::any(kind));
    return fact ? pagedb::term_to_string(*fact) : "<none>";
}

}  // namespace reader_test
