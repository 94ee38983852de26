// The video dialog over a page window: a new video through its file buttons, stored videos
// opened and applied unchanged, each field landing in its argument, and bad input.
#include "dialogs/video_dialog.h"

#include "platform/host/paths.h"
#include "tests/dialogs/object_dialog_fixture.h"

namespace {

using dialogs_test::chosen;
using dialogs_test::on_dialog;
using pagedb::FileAvi1;
using platform::Window;

// Opens the video dialog over a page window and checks how its fields become one entry of the
// page's `file_avi` line. A test starts a page, gives a rectangle for a new video or names the
// stored one, queues the modal steps and calls `dlg_video_Create`, which runs them before it
// returns. Afterwards the stored videos, the page text, the snapshots and the notes tell what was
// applied. Just the top left corner can be edited: the right and bottom edges are shown but not
// taken over.
constexpr int kVideo = 10065, kMark = 10117, kVideoLeft = 10118, kVideoTop = 10119, kVideoRight = 10404, kVideoBottom = 10405, kVideoType = 10406;

class VideoDialog : public dialogs_test::ObjectDialog {
protected:
    void SetUp() override {
        ObjectDialog::SetUp();
        // The video must exist for the dialog to accept it; the second file is what the chooser of
        // the mark field picks.
        make_file("c/Corsi/film/lezione.avi");
        make_file("c/Corsi/mappe/lezione.str");
    }
    // Opens the stored video `v` as the page editor does for the selected video, with `step`.
    // Opens the stored video `v` with `step`; `then` answers the modals that step asks.
    bool open_stored(const FileAvi1& v, platform::ScriptedModals::Step step, const std::vector<platform::ModalAnswer>& then = {}) {
        // The selected object is of kind "avi" here, although the kind left after the dialog is
        // "video".
        for_update({{}, "avi", v.video, v.mark, v.type, editing::to_rct(v.rect), {}});
        // The dialog step goes in first, as the answers in `then` are for modals opened from
        // inside the dialog.
        modals->push(std::move(step));
        script(then);
        return dialogs::dlg_video_Create(page, v.video, v.mark, v.type);
    }
    // Prints the videos with the program's own term printer, so an unchanged apply can be expected
    // to give the same bytes.
    static std::string line_of(const std::vector<FileAvi1>& videos) {
        return pagedb::term_to_string(pagedb::list_fact("file_avi", videos)) + "\n";
    }
};

TEST_F(VideoDialog, NewVideoOpensEmptyAndTakesItsFilesTypeAndCorner) {
    start();
    for_new({10, 20, 330, 260});
    std::vector<std::string> opened;
    modals->push(on_dialog([&](Window d) {
        // Reads the fields before anything is pressed or typed, so that the opening values can be
        // checked after the dialog has gone.
        for (int id : {kVideo, kMark, kVideoLeft, kVideoTop, kVideoRight, kVideoBottom, kVideoType}) opened.push_back(field(d, id));
        EXPECT_EQ(items(d, kVideoType), dialogs::tipi_di_video());
        // Button 10402 asks for the video and 10403 for the mark file. The two `chosen` steps
        // below answer them in that order.
        press(d, 10402);
        EXPECT_EQ(platform::current_folder(), "C:\\Corsi\\film");
        press(d, 10403);
        pick(d, kVideoType, "automatico");
        platform::ctl_SetText(d, kVideoLeft, "15");
        platform::ctl_SetText(d, kVideoTop, "25");
        platform::ctl_SetText(d, kVideoRight, "999");  // shown only: the edges stay the rectangle's
        press(d, 1);
    }));
    modals->push(chosen(0, "C:\\Corsi\\film\\lezione.avi"));
    modals->push(chosen(0, "C:\\Corsi\\mappe\\lezione.str"));
    ASSERT_TRUE(dialogs::dlg_video_Create(page, "", "", "down"));
    EXPECT_EQ(opened, (std::vector<std::string>{"", "", "10", "20", "330", "260", "down"}));
    // Left and top are the typed 15 and 25, but the right edge is still 330 and not the 999 typed
    // into its field.
    EXPECT_EQ(stored<FileAvi1>("file_avi"), (std::vector<FileAvi1>{{"automatico", "C:\\Corsi\\film\\lezione.avi",
                                                                    "C:\\Corsi\\mappe\\lezione.str", {15, 25, 330, 260}}}));
    EXPECT_EQ(snapshots().size(), 1u);
    EXPECT_EQ(kind_left(), "video");
    EXPECT_TRUE(notes().empty());
}

TEST_F(VideoDialog, StoredVideosComeBackByteForByteAndEachFieldLandsInItsArgument) {
    const FileAvi1 other{"down", "C:\\Corsi\\altro.avi", "", {0, 0, 50, 50}};
    // The mark is free text: "qualsiasi testo" names no file and still comes back unchanged, as
    // does the negative left edge.
    const FileAvi1 cases[] = {
        {"down", "C:\\Corsi\\film\\lezione.avi", "", {10, 20, 330, 260}},
        {"*loop", "C:\\Corsi\\film\\lezione.avi", "C:\\Corsi\\mappe\\lezione.str", {0, 0, 640, 480}},
        {"move", "C:\\Corsi\\film\\lezione.avi", "qualsiasi testo", {-5, 7, 100, 90}},
    };
    struct Edit {
        const char* what;
        int field;
        const char* text;
        void (*expect)(FileAvi1&);
    };
    // There is no edit for right and bottom, because what is typed there does not reach the stored
    // video.
    const Edit edits[] = {
        {"mark", kMark, "", [](FileAvi1& v) { v.mark = ""; }},
        {"left", kVideoLeft, "3", [](FileAvi1& v) { v.rect.left = 3; }},
        {"top", kVideoTop, "4", [](FileAvi1& v) { v.rect.top = 4; }},
        {"type", kVideoType, "automatico", [](FileAvi1& v) { v.type = "automatico"; }},
    };
    for (const FileAvi1& c : cases) {
        SCOPED_TRACE(c.type);
        // The video stands first because an applied one is written at the front, and the text can
        // stay the same just from that place.
        start(line_of({c, other}));
        const std::string before = text_of("pagina.pag");
        ASSERT_TRUE(open_stored(c, on_dialog([&](Window d) { press(d, 1); })));
        EXPECT_EQ(text_of("pagina.pag"), before);
        for (const Edit& e : edits) {
            SCOPED_TRACE(e.what);
            // Placed second this time, so the check also shows the edited video moving ahead of
            // `other`.
            start(line_of({other, c}));
            FileAvi1 expected = c;
            e.expect(expected);
            ASSERT_TRUE(open_stored(c, on_dialog([&](Window d) {
                // The play type is picked from its list; the other fields are typed.
                if (e.field == kVideoType) pick(d, kVideoType, e.text);
                else platform::ctl_SetText(d, e.field, e.text);
                press(d, 1);
            })));
            EXPECT_EQ(stored<FileAvi1>("file_avi"), (std::vector<FileAvi1>{expected, other}));
        }
    }
}

TEST_F(VideoDialog, BadInputGetsTheNoteAndLeavesThePageFile) {
    const FileAvi1 video{"down", "C:\\Corsi\\film\\lezione.avi", "", {10, 20, 330, 260}};
    const struct {
        const char* what;
        int field;
        const char* text;
    } cases[] = {{"no video", kVideo, ""},
                 {"missing video", kVideo, "C:\\Corsi\\manca.avi"},
                 {"left", kVideoLeft, "dieci"},
                 {"top", kVideoTop, "2.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(line_of({video}));
        const std::string before = text_of("pagina.pag");
        ASSERT_TRUE(open_stored(video, on_dialog([&](Window d) {
            platform::ctl_SetText(d, c.field, c.text);
            press(d, 1);
            // The note has been answered inside the click by now, and the dialog closes with it,
            // so the input is lost and no second try follows in the same window.
            EXPECT_FALSE(platform::win_Exists(d));
        }), {platform::answer_button(0)}));
        platform::flush_events();
        EXPECT_EQ(notes(), std::vector<std::string>{dialogs::kNoteDatiNonCompleti});
        EXPECT_EQ(text_of("pagina.pag"), before);
        // Checks the stored list as well as the text, so that neither may have taken the refused
        // value.
        EXPECT_EQ(stored<FileAvi1>("file_avi"), std::vector<FileAvi1>{video});
    }
}

TEST_F(VideoDialog, OpensNothingWithoutARectangleOrForAnUnknownPlayType) {
    start();
    EXPECT_FALSE(dialogs::dlg_video_Create(page, "", "", "down"));  // no rectangle
    for_new({0, 0, 10, 10});
    // The play type carries an asterisk, as in "*loop" above; without it the name is unknown and
    // no dialog opens.
    EXPECT_FALSE(dialogs::dlg_video_Create(page, "", "", "loop"));
    EXPECT_TRUE(modals->log().empty());
}

TEST_F(VideoDialog, CancelledOrMissingFileChangesNoField) {
    start();
    for_new({0, 0, 10, 10});
    modals->push(on_dialog([&](Window d) {
        // The first chooser is cancelled and the second returns a file that does not exist. Either
        // way the field keeps its empty text.
        press(d, 10402);
        press(d, 10403);
        EXPECT_EQ(field(d, kVideo), "");
        EXPECT_EQ(field(d, kMark), "");
        press(d, 2);
    }));
    modals->push(platform::answer_cancel());
    modals->push(chosen(0, "C:\\Corsi\\manca.str"));
    // True because the dialog opened, although it was then cancelled and nothing was saved.
    ASSERT_TRUE(dialogs::dlg_video_Create(page, "", "", "down"));
    EXPECT_EQ(kind_left(), "video");
    EXPECT_TRUE(snapshots().empty());
}

}  // namespace
