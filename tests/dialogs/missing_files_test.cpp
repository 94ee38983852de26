// Objects whose file is missing (a lesson copied to another folder, its pictures left behind) on
// a page in author mode, built by the real builders and handled by the page window's own mouse
// clauses: each keeps its place, marked on the page; a click selects it, a drag moves it and the
// saved page holds the new place with the stored name unchanged, and a double click opens its
// dialog on that name after the note naming the missing file.
#include <gtest/gtest.h>

#include <functional>

#include "editing/install.h"
#include "pagedb/databases.h"
#include "pagedb/term_codec.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "render/install.h"
#include "shell/handles.h"
#include "tests/dialogs/object_dialog_fixture.h"
#include "text_controls/rich_text_boxes.h"

namespace {

using dialogs_test::on_dialog;
using platform::Window;

constexpr platform::Colour kMarkInk = 0;
const std::string kMissing = "C:\\Immagini\\foto.bmp";

struct MissingCase {
    const char* kind;  // as registered
    const char* list;  // the page's list fact
    std::string line;  // the page-file line, the object at (100, 100, 200, 180)
    int name_field;    // the dialog's field of the file name
    bool modeless;     // the dialog stays open after its opener returns
};

const std::vector<MissingCase>& missing_cases() {
    static const std::vector<MissingCase> cases{
        {"immagini semplici", "immagini_assolute",
         "immagini_assolute([immagine(\"C:\\\\Immagini\\\\foto.bmp\",\"stira\",\"1000 1 1\",100,100,200,180)])\n", 10370,
         false},
        {"pulsanti", "pulsanti",
         "pulsanti([pulsante(\"C:\\\\Immagini\\\\foto.bmp\",100,100,200,180,0,0,0,0,\"niente\",\"C:\\\\Corsi\\\\giu.pag\","
         "\"mano\",\"\",\"\",\"niente\",\"nessuna\",\"mano\",\"\",\"\",\"inset\",\"nessuna\",\"mano\",\"\",\"\",\"niente\","
         "\"nessuna\",\"freccia\",\"\",\"\")])\n",
         10370, true},
        {"rtf", "file_rtf", "file_rtf([file_rtf(\"C:\\\\Immagini\\\\foto.bmp\",\"\",\"no\",\"si\",100,100,200,180)])\n",
         10486, false},
    };
    return cases;
}

class MissingFiles : public dialogs_test::ObjectDialog {
protected:
    // The page holding `line`, built as the program builds it, in author mode.
    void start_built(const std::string& line) {
        fresh_case();
        render::install();
        text_controls::install_rich_text_boxes();
        editing::install();
        open_text(canonical(dialogs_test::kBackground + line));
        set_mode("voduru");
        // The editing state the program's opening of a page leaves.
        shell::set_single(pagedb::database_stato(), shell::str_fact("voduru_zureduv1", "normale"));
        shell::set_single(pagedb::database_pagina(), shell::str_fact("voduru_per_trascina", "vero"));
        repaint();
    }
    void repaint() {
        platform::win_Invalidate(page);
        platform::flush_events();
    }
    void mouse(platform::EventKind kind, platform::Pnt p, int button = platform::mb_Left) {
        platform::win_SendEvent(page, platform::ev_mouse(kind, p, button));
        platform::flush_events();
    }
    void click(platform::Pnt p) {
        mouse(platform::e_mousedown, p);
        mouse(platform::e_mouseup, p);
    }
    void drag(platform::Pnt from, platform::Pnt to) {
        mouse(platform::e_mousedown, from);
        mouse(platform::e_mousemove, {(from.x + to.x) / 2, (from.y + to.y) / 2}, 0);
        mouse(platform::e_mousemove, to, 0);
        mouse(platform::e_mouseup, to);
    }
    static std::optional<pagedb::Term> selected() {
        return pagedb::database_stato().first(pagedb::Pattern::any("struttura_unica_sel"));
    }
    // The page file's line of the list `list`.
    std::string stored_line(const std::string& list) const {
        const std::string text = text_of("pagina.pag");
        const auto at = text.find(list + "(");
        return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at + 1);
    }
    // Whether the page shows the black mark along the top edge of `r`.
    bool marked(const platform::Rct& r) const {
        for (int x = r.left; x < r.right; ++x)
            if (pixel(x, r.top) == kMarkInk) return true;
        return false;
    }
};

TEST_F(MissingFiles, AnObjectWhoseFileIsMissingIsMarkedSelectedMovedAndOpened) {
    for (const MissingCase& c : missing_cases()) {
        SCOPED_TRACE(c.kind);
        start_built(c.line);
        EXPECT_TRUE(marked({100, 100, 200, 180})) << "its place is marked on the page";

        click({150, 140});
        const auto sel = selected();
        ASSERT_TRUE(sel);
        EXPECT_EQ(sel->args()[1].as_string(), c.kind);
        EXPECT_EQ(sel->args()[2].as_string(), kMissing) << "registered under its stored name";

        drag({150, 140}, {155, 147});
        std::string moved = c.line;
        const std::string place = "100,100,200,180", new_place = "105,107,205,187";
        moved.replace(moved.find(place), place.size(), new_place);
        EXPECT_EQ(stored_line(c.list), moved) << "moved, its name unchanged";
        EXPECT_TRUE(marked({105, 107, 205, 187})) << "marked in its new place";

        std::string shown;
        const auto read_name = [&](Window d) {
            platform::flush_events();  // a preview paints: the name of a missing file stays
            shown = field(d, c.name_field);
            press(d, 2);
        };
        modals->push(platform::answer_button(0));  // the note naming the missing file
        if (!c.modeless) modals->push(on_dialog(read_name));
        mouse(platform::e_mousedbl, {160, 150});
        if (c.modeless) {
            const auto d = pagedb::database_stato().first(pagedb::Pattern::any("finestra_modeless"));
            ASSERT_TRUE(d) << "the dialog is open";
            read_name(shell::window_of(d->args()[0]));
        }
        ASSERT_FALSE(notes().empty());
        EXPECT_NE(notes().front().find("foto.bmp"), std::string::npos) << notes().front();
        EXPECT_EQ(shown, kMissing) << "the dialog shows the stored name";
        EXPECT_EQ(stored_line(c.list), moved) << "closing the dialog changes nothing";
    }
}

// The reader leaves a picture whose file is missing out, as before: nothing marked, nothing registered.
TEST_F(MissingFiles, TheReaderLeavesAMissingPictureOut) {
    start_built(missing_cases().front().line);
    set_mode("zureduv");
    pagedb::database_stato().remove_all("struttura_unica");
    platform::win_Clear(page, 0xFFFFFF);
    platform::win_SendEvent(page, platform::ev_update(platform::win_GetClientRect(page)));
    platform::flush_events();
    EXPECT_FALSE(marked({100, 100, 200, 180}));
    EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("struttura_unica")));
}

}  // namespace
