// Objects whose stored file names the file search finds elsewhere (a bare name found in the
// program folder's resource folders): the page registers them under the found name, and their
// dialogs, opened from the page's registry as a double click opens them, still find them. An
// unchanged Apply writes the page's bytes again; an edit keeps the stored name.
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/object_lists.h"
#include "editing/list_primitives.h"
#include "editing/open_object.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/paths.h"
#include "render/install.h"
#include "tests/dialogs/object_dialog_fixture.h"

namespace {

using dialogs_test::on_dialog;
using platform::Window;

class FoundNames : public dialogs_test::ObjectDialog {
protected:
    // The page holding `line`, built with every builder of the rendering library (buttons too).
    void start_built(const std::string& line) {
        fresh_case();
        const std::string text = canonical(dialogs_test::kBackground + line);
        render::install();
        open_text(text);
        set_mode("voduru");
        platform::win_SendEvent(page, platform::ev_update(platform::win_GetClientRect(page)));
        platform::flush_events();
    }
    // The registry entry of `kind` on the page, as the page build left it.
    editing::Oggetto registered(const std::string& kind) const {
        for (const pagedb::Term& f : pagedb::database_stato().all(pagedb::Pattern::any("struttura_unica"))) {
            editing::Oggetto o = editing::entry_of(f);
            if (o.kind == kind && o.window == page) return o;
        }
        ADD_FAILURE() << "nothing registered as " << kind;
        return {};
    }
    // Opens the registered object's dialog as a double click does; `fill` acts in it.
    void open_registered(const std::string& kind, const std::function<void(Window)>& fill) {
        const editing::Oggetto o = registered(kind);
        editing::seleziona(o);
        if (kind == "pulsanti") {  // modeless: the dialog stays open after its opener returns
            ASSERT_TRUE(editing::avanti_ancora(page, o));
            const auto d = pagedb::database_stato().first(pagedb::Pattern::any("finestra_modeless"));
            ASSERT_TRUE(d);
            fill(shell::window_of(d->args()[0]));
        } else {
            modals->push(on_dialog([&](Window d) {
                platform::flush_events();  // the preview paints and reports the picture's size
                fill(d);
            }));
            ASSERT_TRUE(editing::avanti_ancora(page, o));
        }
        platform::flush_events();
    }
};

TEST_F(FoundNames, ObjectsFoundInTheResourceFoldersAreAppliedUnchangedAndEdited) {
    struct Case {
        const char* kind;
        const char* folder;  // the program folder's resource folder that holds the picture
        const char* name;
        std::string line;     // the page-file line, the picture named by its bare name
        int field;            // a position field of the dialog
        std::string value;
        std::string edited_line;
    };
    const std::vector<Case> cases{
        {"pulsanti", "pulsanti", "avanti1.bmp",
         "pulsanti([pulsante(\"avanti1.bmp\",60,300,68,308,0,0,0,0,\"inset\",\"nessuna\",\"mano\",\"\",\"\","
         "\"niente\",\"<inizia stream>\",\"mano\",\"\",\"\",\"\",\"nessuna\",\"mano\",\"\",\"Ascolta;1 2 3 4;10 0 "
         "16777215\",\"niente\",\"nessuna\",\"freccia\",\"\",\"\")])\n",
         10368, "70",
         "pulsanti([pulsante(\"avanti1.bmp\",70,300,78,308,0,0,0,0,\"inset\",\"nessuna\",\"mano\",\"\",\"\","
         "\"niente\",\"<inizia stream>\",\"mano\",\"\",\"\",\"\",\"nessuna\",\"mano\",\"\",\"Ascolta;1 2 3 4;10 0 "
         "16777215\",\"niente\",\"nessuna\",\"freccia\",\"\",\"\")])\n"},
        {"immagini semplici", "clipart", "albero.bmp",
         "immagini_assolute([immagine(\"albero.bmp\",\"stira\",\"1000 1 1\",40,120,190,300)])\n", 10369, "130",
         "immagini_assolute([immagine(\"albero.bmp\",\"stira\",\"1000 1 1\",40,130,190,300)])\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        picture_file(std::string(c.folder) + "/" + c.name, Qt::green);
        start_built(c.line);
        const std::string before = text_of("pagina.pag");
        ASSERT_NE(before.find(c.line.substr(0, 12)), std::string::npos) << before;
        EXPECT_EQ(registered(c.kind).s1, platform::program_folder() + c.folder + "\\" + c.name) << "registered as found";

        open_registered(c.kind, [](Window d) { press(d, 1); });
        EXPECT_EQ(notes(), std::vector<std::string>{});
        EXPECT_EQ(text_of("pagina.pag"), before);
        EXPECT_EQ(snapshots().size(), 1u) << "saved";

        open_registered(c.kind, [&](Window d) {
            platform::ctl_SetText(d, c.field, c.value);
            press(d, 1);
        });
        EXPECT_EQ(text_of("pagina.pag"), canonical(dialogs_test::kBackground + c.edited_line));
    }
}

// Videos register their video and mark files as found: both stored names come back.
TEST_F(FoundNames, AVideoUpdateFindsItsRecordByItsFoundNamesAndGivesBackTheStoredOnes) {
    start();
    picture_file("clipart/film.avi", Qt::red);
    picture_file("clipart/film.str", Qt::red);
    const pagedb::FileAvi1 video{"automatico", "film.avi", "film.str", {1, 2, 3, 4}};
    editing::metti_lista("file_avi", std::vector<pagedb::FileAvi1>{video});
    const std::string folder = platform::program_folder() + "clipart\\";
    for_update(editing::Oggetto{page, "avi", folder + "film.avi", folder + "film.str", "automatico", {1, 2, 3, 4}, {}});
    const auto names = dialogs::conditio(page);
    ASSERT_TRUE(names);
    EXPECT_TRUE(dialogs::prendi_avi().empty());
    EXPECT_EQ(dialogs::nome_da_scrivere(*names, folder + "film.avi"), "film.avi");
    EXPECT_EQ(dialogs::nome_da_scrivere(*names, folder + "film.str"), "film.str");
    EXPECT_EQ(dialogs::nome_da_scrivere(*names, "C:\\altro.avi"), "C:\\altro.avi");
}

}  // namespace
