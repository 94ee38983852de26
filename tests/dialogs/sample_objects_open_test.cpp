// The sample course's objects in the authoring program, with the whole program installed as its
// entry installs it: a double click on lezione_3's colour hot spot opens the hot-spot dialog, and
// every object of every sample page opens its editor with no note of a missing file.
#include <gtest/gtest.h>

#include <QDir>

#include <memory>
#include <set>

#include "apps/authoring_program.h"
#include "editing/open_object.h"
#include "editing/selection_state.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "shell/handles.h"
#include "tests/dialogs/dialogs_fixture.h"
#include "tests/platform/sample_course_copy.h"

using namespace dialogs_test;

namespace {

// Answers every modal: a dialog is recorded ("dialog:Title") and closed, a note is recorded with
// its text ("note:Text"), any other modal by its kind; all are cancelled.
class SampleRecorder : public platform::ModalProvider {
public:
    platform::ModalAnswer run(const platform::ModalRequest& r) override {
        if (r.kind == platform::ModalKind::dialog) {
            seen.push_back("dialog:" + r.title);
            if (platform::win_Exists(r.dialog)) platform::win_Destroy(r.dialog);
        } else if (r.kind == platform::ModalKind::note) {
            seen.push_back("note:" + r.text);
        } else {
            seen.push_back(platform::modal_kind_name(r.kind));
        }
        return platform::answer_cancel();
    }
    std::vector<std::string> seen;
};

// The kinds of drawn objects that have an editor.
const std::set<std::string> kEditable = {"testo semplice", "pulsanti animati", "controllo", "timer pagina",
                                         "avi",            "trascinamento",    "coordinate", "coordinate colore",
                                         "rtf",            "albero",           "tabelle",    "forme",
                                         "immagini semplici", "pulsanti"};

bool missing_file_note(const std::string& seen) { return seen.find("file inesistente") != std::string::npos; }

class SampleObjectsOpen : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        test_course::copy_sample_course(host("c/Corsi"));
    }
    // The sample page opened afresh in author mode, as the program's entry installs it.
    void open_sample(const std::string& name) {
        fresh_case();
        apps::install_authoring_program();
        recorder = std::make_shared<SampleRecorder>();
        platform::set_modal_provider(recorder);
        open_page("C:\\Corsi\\" + name, "");
        set_mode("voduru");
        platform::flush_events();
    }
    // The objects drawn on the page, newest first, as the double click meets them.
    std::vector<editing::Oggetto> drawn() const {
        pagedb::Pattern mine{"struttura_unica", {shell::window_term(page)}};
        mine.args.resize(8);
        std::vector<editing::Oggetto> out;
        pagedb::database_stato().for_each(mine, [&](const pagedb::Term& f) { out.push_back(editing::entry_of(f)); });
        return out;
    }
    // What the opening left open: the modeless dialog ("modeless:Title") or the in-place text box.
    std::vector<std::string> left_open() const {
        std::vector<std::string> out;
        if (const Window d = recorded("finestra_modeless")) out.push_back("modeless:" + platform::win_GetText(d));
        if (state_string("presente_il_testo_semplice") == "vero") out.push_back("text box");
        return out;
    }
    std::shared_ptr<SampleRecorder> recorder;
};

TEST_F(SampleObjectsOpen, ADoubleClickOnLezione3sColourHotSpotOpensTheHotSpotDialog) {
    open_sample("lezione_3.pag");
    // The red area (470, 330, 600, 420), whose colour the spot's key "colore 255" names.
    platform::win_SendEvent(page, platform::ev_mouse(platform::e_mousedbl, {535, 375}, platform::mb_Left));
    platform::flush_events();
    EXPECT_EQ(recorder->seen, std::vector<std::string>{});
    EXPECT_EQ(left_open(), std::vector<std::string>{"modeless:coordinate"});
    const Window d = recorded("finestra_dialogo_coord");
    ASSERT_TRUE(d);
    EXPECT_EQ(platform::ctl_GetText(d, 10591), "colore 255");  // the spot's key, in the link's place
    EXPECT_EQ(platform::ctl_GetText(d, 10368), "470");
}

// Each object is opened on a fresh copy of its page, as a double click that meets it first opens
// it; every one whose kind has an editor opens it, and no object names a missing file.
TEST_F(SampleObjectsOpen, EveryObjectOfEverySamplePageOpensWithoutAMissingFileNote) {
    for (const QString& entry : QDir(PELAGRIN_SOURCE_DIR "/sample").entryList({"*.pag"}, QDir::Files)) {
        const std::string name = entry.toStdString();
        open_sample(name);
        const std::size_t objects = drawn().size();
        for (std::size_t i = 0; i < objects; ++i) {
            open_sample(name);
            const std::vector<editing::Oggetto> all = drawn();
            ASSERT_EQ(all.size(), objects) << name;
            const editing::Oggetto& o = all[i];
            SCOPED_TRACE(name + ": " + o.kind + " " + o.s1 + " | " + o.s2 + " | " + o.s3);
            editing::seleziona(o);
            const bool opened = editing::avanti_ancora(page, o);
            for (const std::string& seen : recorder->seen) EXPECT_FALSE(missing_file_note(seen)) << seen;
            if (!kEditable.count(o.kind)) continue;
            EXPECT_TRUE(opened);
            std::vector<std::string> editors = left_open();
            for (const std::string& seen : recorder->seen)
                if (seen.rfind("dialog:", 0) == 0) editors.push_back(seen);
            EXPECT_EQ(editors.size(), 1u);
        }
    }
}

}  // namespace
