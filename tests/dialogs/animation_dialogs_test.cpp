// Animations and marks through their dialogs: a picture series built into a frame file and shown
// frame for frame by an animated button in reader mode; marks of a marked sound and of a video
// whose paths hold backslash pairs, quotes and blanks, read back unchanged by the players; and
// hostile series and positions refused with a note, nothing written.
#include <gtest/gtest.h>

#include <QImage>

#include "dialogs/animated_button_dialog.h"
#include "dialogs/dialog_closing.h"
#include "dialogs/animation_builder.h"
#include "dialogs/mark_dialogs.h"
#include "dialogs/marked_sound_dialog.h"
#include "dialogs/video_marking_dialog.h"
#include "editing/install.h"
#include "editing/selection_state.h"
#include "media/install.h"
#include "media/video_marks.h"
#include "pagedb/term_codec.h"
#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/media/mci.h"
#include "platform/media/midi.h"
#include "shell/handles.h"
#include "shell/page_loading.h"
#include "tests/dialogs/dialogs_fixture.h"
#include "platform/host/codepage.h"

namespace {

using dialogs_test::chosen;
using dialogs_test::DialogsFixture;
using dialogs_test::kBackground;
using dialogs_test::on_dialog;
using pagedb::Pattern;
using pagedb::Term;
using platform::Window;

// Clock step between two looks at the animated button; each step must bring exactly the next
// picture of the series.
constexpr int kTick = 200;

// Fixture for the animation and mark dialogs: a blank page open in authoring mode, media devices
// driven by the test clock, and helpers that make picture series, press controls and read back
// notes and stored facts.
class AnimationDialogs : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        editing::install();
        media::install();
        // Sound and video positions now follow clock_Advance instead of real time, which is what
        // lets a test expect an exact position such as 2200.
        platform::media_UseClockDevices(true, 2000);
        make_folder("c/Corsi/serie");
        open_text(kBackground);
        set_mode("voduru");
    }
    void TearDown() override {
        // Open devices are closed while the clock devices are still in use; only then is that mode
        // switched off and the base fixture taken down.
        platform::mciSendStringA("close all");
        platform::media_UseClockDevices(false);
        DialogsFixture::TearDown();
    }
    // Starts the next round of a loop inside one test: the state is made fresh, then the media
    // library, the blank page and the authoring mode are set up again as in SetUp.
    void next_case() {
        fresh_case();
        media::install();
        open_text(kBackground);
        set_mode("voduru");
    }

    // Pictures base1.bmp ... baseN.bmp in C:\Corsi\serie, each its own pattern of 24 x 16.
    std::vector<QImage> series(const std::string& base, int count) {
        std::vector<QImage> pictures;
        for (int n = 1; n <= count; ++n) {
            QImage image(24, 16, QImage::Format_RGB32);
            // The number n goes into both red and blue, so the pictures of a series differ from
            // each other and a wrong frame cannot pass for the right one. At x = 23, n = 1 the red
            // is (230 + 40) % 256 = 14.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 24; ++x) image.setPixel(x, y, qRgb((x * 10 + n * 40) % 256, y * 15, n * 50));
            // The files are numbered from 1 without leading zeros, the form in which the builder
            // looks for them. BMP keeps the pixels exactly, so they can later be compared one by
            // one.
            EXPECT_TRUE(image.save(host(QString::fromStdString("c/Corsi/serie/" + base + std::to_string(n) + ".bmp")), "BMP"));
            pictures.push_back(image);
        }
        return pictures;
    }
    // Sends the dialog the event of a clicked control directly.
    static void press(Window d, int id) { platform::win_SendEvent(d, platform::ev_control(id, platform::cn_Clicked)); }
    // Stores the rectangle the author would have drawn on the page; the dialogs take the position
    // of a new object from it.
    static void rectangle(const pagedb::Rct& r) {
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", editing::to_rct(r));
    }
    // Gives the texts of the notes in the order they were shown, since the log began. A test that
    // wants only later ones must remember the count first.
    std::vector<std::string> notes() const {
        std::vector<std::string> out;
        for (const auto& r : modals->log())
            if (r.kind == platform::ModalKind::note) out.push_back(r.text);
        return out;
    }
    // The fact of `kind` stored in the page file.
    std::optional<Term> stored(const char* kind) const {
        // Reads the saved file and not the live database; the result is empty when the page has no
        // fact of that kind.
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
        pagedb::load_text(db, text_of("pagina.pag"));
        return db.first(Pattern::any(kind));
    }
    // Builds the series `base` through "Crea animazioni", the modals it opens (save dialog,
    // question, notes) taking `answers`; gives the dialog's caption after the build.
    std::string build(const std::string& base, const std::vector<platform::ModalAnswer>& answers) {
        std::string caption;
        // The handler is queued ahead of the answers because the dialog itself is the first modal
        // to open. The caption is read before control 2 closes the window; after a refused build
        // it is still "animazioni", after a good one it is the path of the written file.
        modals->push(on_dialog([&](Window d) {
            platform::ctl_SetText(d, 10535, base);
            press(d, 1);
            caption = platform::win_GetText(d);
            press(d, 2);
        }));
        script(answers);
        command(10661);
        return caption;
    }
    bool exists(const std::string& relative) const { return QFile::exists(host(QString::fromStdString(relative))); }
};

TEST_F(AnimationDialogs, ABuiltAnimationPlaysFrameForFrameOnItsButtonInReaderMode) {
    const std::vector<QImage> pictures = series("giro", 5);
    std::string caption, base_field;
    bool crea_shown = false;
    modals->push(on_dialog([&](Window d) {
        // The build button is hidden until a base name has been given.
        EXPECT_FALSE(platform::win_IsVisible(platform::win_GetCtlHandle(d, 1)));
        press(d, 10534);  // "File generico": the first picture's full name
        base_field = platform::ctl_GetText(d, 10535);
        crea_shown = platform::win_IsVisible(platform::win_GetCtlHandle(d, 1));
        // The chooser filled in the full name of the first picture; the build wants the name
        // without number and extension, so the field is typed over.
        platform::ctl_SetText(d, 10535, "C:\\Corsi\\serie\\giro");
        press(d, 1);
        caption = platform::win_GetText(d);
        press(d, 2);
    }));
    // Answers are used in the order of the presses: this one goes to the file chooser of 10534,
    // the next to the save dialog opened by control 1.
    modals->push(chosen(0, "C:\\Corsi\\serie\\giro1.bmp"));
    modals->push(chosen(0, "C:\\Corsi\\serie\\giro"));  // the save dialog adds ".ani"
    command(10661);
    EXPECT_EQ(base_field, "C:\\Corsi\\serie\\giro1.bmp");
    EXPECT_TRUE(crea_shown);
    EXPECT_EQ(caption, "C:\\Corsi\\serie\\giro.ani");
    // The frame file must hold one term per picture, numbered 1 to 5.
    const std::string ani = bytes_of("c/Corsi/serie/giro.ani").toStdString();
    for (int n = 1; n <= 5; ++n)
        EXPECT_NE(ani.find("animazione_i(" + std::to_string(n) + ",\"\",\"\",$["), std::string::npos) << n;

    platform::flush_events();
    rectangle({20, 30, 120, 100});
    shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "nuovo"));
    modals->push(on_dialog([&](Window d) {
        press(d, 10005);
        press(d, 1);
    }));
    modals->push(chosen(0, "C:\\Corsi\\serie\\giro.ani"));
    // The last two arguments, "auto" and "100", are stored joined by a blank as "auto 100".
    ASSERT_TRUE(dialogs::dlg_pulsanti_animati_Create(page, "", "", "auto", "100"));
    const auto buttons = stored("p_animati");
    ASSERT_TRUE(buttons);
    // Only the left and top of the drawn rectangle are kept: 20 and 30. The button takes its size
    // from the pictures.
    EXPECT_EQ(pagedb::from_list_fact<pagedb::PulsantiAnimati>(*buttons).value(),
              (std::vector<pagedb::PulsantiAnimati>{{"C:\\Corsi\\serie\\giro.ani", 20, 30, "#", "auto 100"}}));

    platform::flush_events();
    set_mode("zureduv");
    // The page is loaded again after the change of mode, so that the button is built the way a
    // reader gets it.
    shell::carica_la_pagina(page, file);
    // Ten looks at five pictures go round twice, so the step from the last picture back to the
    // first, at tick 5, is covered too. Tick 0 looks before the clock has moved and must show the
    // first picture.
    for (int tick = 0; tick < 10; ++tick) {
        SCOPED_TRACE(tick);
        // The area starts at the button's corner and has the size of a picture: 44 - 20 = 24 wide
        // and 46 - 30 = 16 high.
        const platform::Picture shown = platform::pict_GetFromWin(page, {20, 30, 44, 46});
        EXPECT_EQ(platform::pict_Image(shown).convertToFormat(QImage::Format_RGB32), pictures[tick % 5]);
        platform::pict_Destroy(shown);
        platform::clock_Advance(kTick);
    }
}

TEST_F(AnimationDialogs, TheAnimatedButtonDialogReopensWhatItStoredAndRefusesBadInput) {
    series("uno", 1);
    EXPECT_EQ(build("C:\\Corsi\\serie\\uno", {chosen(0, "C:\\Corsi\\serie\\uno.ani")}), "C:\\Corsi\\serie\\uno.ani");
    EXPECT_EQ(bytes_of("c/Corsi/serie/uno.ani").count("animazione_i("), 1);
    platform::flush_events();
    rectangle({5, 6, 50, 60});
    shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "nuovo"));
    // "poi" is not an accepted way of running: the call fails, and no answer is queued because no
    // dialog opens.
    EXPECT_FALSE(dialogs::dlg_pulsanti_animati_Create(page, "", "", "poi", "100"));
    std::vector<std::string> opened;
    modals->push(on_dialog([&](Window d) {
        // Read before anything is typed, so these are the values the dialog opened with, in the
        // order of the ids.
        for (int id : {10527, 10532, 10045, 10528, 10529, 10530}) opened.push_back(platform::ctl_GetText(d, id));
        platform::ctl_SetText(d, 10527, "");
        press(d, 1);  // no file: the note, the dialog stays
        EXPECT_TRUE(platform::win_Exists(d));
        platform::ctl_SetText(d, 10527, "C:\\Corsi\\serie\\uno.ani");
        platform::ctl_SetText(d, 10529, "sei");  // not a number: the bad-input note and close
        press(d, 1);
    }));
    // One button answer for each of the two notes that the presses above bring up.
    script({platform::answer_button(0), platform::answer_button(0)});
    // The stored forms are taken apart for the fields: "#C:\\Corsi\\a.pag" is shown without its
    // "#", " 250" without its blank, and 5 and 6 come from the drawn rectangle. The call returns
    // true although the input is refused, so its result does not tell whether a button was stored.
    ASSERT_TRUE(dialogs::dlg_pulsanti_animati_Create(page, "C:\\Corsi\\serie\\x.ani", "#C:\\Corsi\\a.pag", "*down", " 250"));
    EXPECT_EQ(opened, (std::vector<std::string>{"C:\\Corsi\\serie\\x.ani", "C:\\Corsi\\a.pag", "250", "5", "6", "*down"}));
    EXPECT_EQ(notes(), (std::vector<std::string>{dialogs::kNotePercorsoFile, dialogs::kNoteDatiNonCompleti}));
    // Neither the empty file name nor the position "sei" may leave a button in the page.
    EXPECT_FALSE(stored("p_animati"));
}

// Paths with a backslash before n, r, t or a quote-like letter, and with blanks. (A Windows file
// name cannot hold a double quote: the phrase test covers quotes.)
struct PathCase {
    const char* folder;  // below C:\Corsi, in Windows form
};
// Written out, these paths contain \n, \r, \t and \a. A reader or writer that handled escapes once
// too often or too seldom would turn those pairs into control characters and the path would no
// longer match.
const PathCase kPaths[] = {{"nuovo\\rete"}, {"con spazi\\nodi e rami"}, {"tab\\a b\\t"}};

// Turns a path below C:\Corsi into its place in the test's folder tree. Only backslashes are
// changed, so callers may append parts that already use "/".
QString host_of(const std::string& windows_relative) {
    return QString::fromStdString("c/Corsi/" + windows_relative).replace('\\', '/');
}

TEST_F(AnimationDialogs, MarkedSoundsAndMarkFilesReadBackEveryPathUnchanged) {
    for (const PathCase& c : kPaths) {
        SCOPED_TRACE(c.folder);
        next_case();
        const std::string folder = std::string("C:\\Corsi\\") + c.folder + "\\";
        make_folder(host_of(c.folder));
        // 8 * 4000 samples at 8000 a second in one channel make four seconds of silence, longer
        // than the 2200 at which the second mark is set.
        ASSERT_TRUE(platform::write_wave(host(host_of(std::string(c.folder) + "/a b.wav")).toStdString(),
                                         std::vector<std::int16_t>(8 * 4000, 0), 1, 8000));
        for (const char* p : {"uno.pag", "due 2.pag"}) make_file(host_of(std::string(c.folder) + "/" + p), QByteArray::fromStdString(kBackground));
        make_file(host_of(std::string(c.folder) + "/foto.bmp"));
        make_file(host_of(std::string(c.folder) + "/film.avi"));
        const std::string sound = folder + "a b.wav", first = folder + "uno.pag", second = folder + "due 2.pag";

        // The marked sound: a page at the start, another where the sound was paused.
        rectangle({10, 20, 200, 100});
        ASSERT_TRUE(dialogs::dlg_suono_marcato_create(page));
        // The marked sound dialog is modeless: create returns while it is open, and its window is
        // found through the `finestra_modeless` fact in the state database.
        const Window d = shell::window_of(pagedb::database_stato().first(Pattern::any("finestra_modeless"))->args()[0]);
        // Each chooser answer is queued just before the press that opens the chooser.
        script({chosen(0, sound)});
        press(d, 10495);
        press(d, 10497);  // Esegui
        platform::clock_Advance(1500);
        press(d, 10498);  // Pausa
        script({chosen(0, first)});
        // The sound stands at 1500 here, yet the first page added is stored at position 0, as the
        // expected fact below shows.
        press(d, 10504);
        // The same button pauses and resumes. The clock does not move during the pause, so the
        // position ends at 1500 + 700 = 2200.
        press(d, 10498);  // Riprendi
        platform::clock_Advance(700);
        press(d, 10498);
        EXPECT_EQ(platform::ctl_GetText(d, 10499), "2200");
        script({chosen(0, second)});
        press(d, 10504);
        press(d, 1);
        platform::flush_events();
        const auto stream = stored("stream_suoni");
        ASSERT_TRUE(stream);
        // The drawn rectangle is stored as one string of four numbers; each mark holds its
        // position and the full path of its page.
        const pagedb::StreamSuoni expected{sound, "10 20 200 100", {{0, first, 0, 0, "", ""}, {2200, second, 0, 0, "", ""}}};
        EXPECT_EQ(pagedb::term_to_string(*stream), pagedb::term_to_string(pagedb::to_term(expected)));

        // The video marks: a picture linked to a page, written to a new mark file.
        const std::string marks = folder + "mappa 1.str";
        // Modals are answered strictly in the order queued: the video dialog, the film for 10548,
        // the picture dialog opened by 10339, then the picture, its linked page and, when the
        // video dialog is applied, the name of the mark file.
        modals->push(on_dialog([&](Window v) {
            press(v, 10548);
            platform::ctl_SetText(v, 10552, "40");
            press(v, 10339);
            press(v, 1);
        }));
        modals->push(chosen(0, folder + "film.avi"));
        modals->push(on_dialog([&](Window img) {
            press(img, 10367);
            press(img, 10377);
            press(img, 1);
        }));
        script({chosen(0, folder + "foto.bmp"), chosen(0, second), chosen(0, marks)});
        command(10665);
        // Reads the mark file back as the player does, putting the marks of "film" into the video
        // database.
        media::opera_controllo(marks, "film");
        const auto read = pagedb::database_video().all(Pattern::any("video_2"));
        ASSERT_EQ(read.size(), 1u);
        // The link text is "*", the page and four values parted by blanks. The first two values
        // are empty, which leaves three blanks before "640 480".
        EXPECT_EQ(pagedb::term_to_string(read[0]),
                  pagedb::term_to_string(Term::compound(
                      "video_2", {Term::string("film"), Term::integer(40), Term::string(folder + "foto.bmp"), Term::integer(0),
                                  Term::integer(0), Term::string(""), Term::string("*" + second + "   640 480")})));
    }
}

// The marked sound opens its file on the device of the file's kind; the video marking plays in
// its frame box and closes the video when its marks are written.
TEST_F(AnimationDialogs, TheDevicesFollowTheFilesAndTheVideoClosesOnApply) {
    std::vector<std::string> log;
    // The hook refers to the local `log`, so it has to be taken off again before this test
    // returns.
    platform::media_SetLog([&](const std::string&, const std::string& command) { log.push_back(command); });
    make_file("c/Corsi/brano.mid");
    make_file("c/Corsi/film.avi");
    rectangle({0, 0, 10, 10});
    ASSERT_TRUE(dialogs::dlg_suono_marcato_create(page));
    const Window d = shell::window_of(pagedb::database_stato().first(Pattern::any("finestra_modeless"))->args()[0]);
    script({chosen(0, "C:\\Corsi\\brano.mid")});
    press(d, 10495);
    press(d, 10497);
    // The .mid extension selects the sequencer device, and the path is passed in quotes.
    EXPECT_NE(std::find(log.begin(), log.end(), "open \"C:\\Corsi\\brano.mid\" type sequencer alias sound"), log.end());
    press(d, 2);
    platform::flush_events();
    Window box;
    modals->push(on_dialog([&](Window v) {
        // The handle of the frame box is noted while the dialog is open, because its id is needed
        // for the check after the dialog has gone.
        box = platform::win_GetCtlHandle(v, 10036);
        press(v, 10548);
        press(v, 10497);
        press(v, 1);
    }));
    script({chosen(0, "C:\\Corsi\\film.avi"), chosen(0, "C:\\Corsi\\vuota.str")});
    command(10665);
    platform::media_SetLog(nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "window movieA handle " + std::to_string(box.id)), log.end());
    // The close must be the last command logged; the hook stays on until the whole dialog command
    // has returned.
    EXPECT_EQ(log.back(), "close movieA");
    // No mark was added, so the mark file has no content.
    EXPECT_EQ(bytes_of("c/Corsi/vuota.str"), "");
}

TEST_F(AnimationDialogs, PhraseMarksReadBackTheirTextsAndTheLinkTextsFollowTheLinkKind) {
    const std::string phrase = dialogs::contenuto_frase("12", "rosso", "Dice \"ciao\" a c:\\nuovo\\rete");
    // The link text is put together even from empty parts: "*", no page, 0, 0 and two empty values
    // give "* 0 0  ", with both closing blanks kept.
    const std::string line = dialogs::riga_segno(7, phrase, 3, 4, dialogs::link_con_asterisco("", "0", "0", "", ""));
    // The collecting call adds to the list held in this fact, so it has to exist, empty,
    // beforehand.
    pagedb::database_pagina().add_front(Term::compound("mia_lista", {Term::list({})}));
    dialogs::costruisci_lista_suono({line, dialogs::riga_segno(9, "C:\\x\\y.bmp", 1, 2, "")});
    const Term collected = *pagedb::database_pagina().first(Pattern::any("mia_lista"));
    const auto& list = collected.args()[0].items();
    ASSERT_EQ(list.size(), 2u);
    // Each line goes to the front of the list, so the line given first, with position 7, is found
    // last. The quotes and backslashes of its phrase must come back unchanged.
    EXPECT_EQ(pagedb::from_term<pagedb::Elenco>(list[1]), (pagedb::Elenco{7, phrase, 3, 4, "", "* 0 0  "}));
    EXPECT_EQ(pagedb::from_term<pagedb::Elenco>(list[0]), (pagedb::Elenco{9, "C:\\x\\y.bmp", 1, 2, "", ""}));
    EXPECT_EQ(dialogs::inverti_lista(std::vector<int>{1, 2, 3}), (std::vector<int>{3, 2, 1}));
    // The second list comes first in the result: {3} and {1, 2} give {1, 2, 3}.
    EXPECT_EQ(dialogs::attacca(std::vector<int>{3}, std::vector<int>{1, 2}), (std::vector<int>{1, 2, 3}));
    // Only a page gets the "*" and the four numbers, and its extension may be in capitals. A sound
    // keeps its bare path, and an empty name stays empty.
    EXPECT_EQ(dialogs::disc_pag_suono("C:\\a\\B.PAG", "1", "2", "3", "4"), "*C:\\a\\B.PAG 1 2 3 4");
    EXPECT_EQ(dialogs::disc_pag_suono("C:\\a\\b.wav", "1", "2", "3", "4"), "C:\\a\\b.wav");
    EXPECT_EQ(dialogs::disc_pag_suono("", "1", "2", "3", "4"), "");
}

TEST_F(AnimationDialogs, HostileSeriesAndPositionsAreRefusedWithANoteAndNothingIsWritten) {
    // Series: none found, a gap before a later picture, a picture of 0 bytes.
    series("buco", 2);
    // The series now has pictures 1, 2 and 4. It must be refused for the missing third one, not
    // built from the first two.
    make_file("c/Corsi/serie/buco4.bmp", bytes_of("c/Corsi/serie/buco1.bmp"));
    make_file("c/Corsi/serie/buco.ani", "vecchio");
    series("zero", 3);
    make_file("c/Corsi/serie/zero2.bmp", "");
    // The only answer queued is for the note: a bad series is refused before the save dialog would
    // open.
    EXPECT_EQ(build("C:\\Corsi\\serie\\nessuna", {platform::answer_button(0)}), "animazioni");
    EXPECT_EQ(build("C:\\Corsi\\serie\\buco", {platform::answer_button(0)}), "animazioni");
    EXPECT_EQ(build("C:\\Corsi\\serie\\zero", {platform::answer_button(0)}), "animazioni");
    std::string missing = dialogs::kNoteImmagineMancante, unreadable = dialogs::kNoteImmagineIllegibile;
    // The "%" in the note text stands for the picture's path, shown as the host path in code page
    // 1252.
    missing.replace(missing.find('%'), 1, platform::to_cp1252(host("c/Corsi/serie/buco3.bmp")));
    unreadable.replace(unreadable.find('%'), 1, platform::to_cp1252(host("c/Corsi/serie/zero2.bmp")));
    EXPECT_EQ(notes(), (std::vector<std::string>{dialogs::kNoteNessunaImmagine, missing, unreadable}));
    EXPECT_EQ(bytes_of("c/Corsi/serie/buco.ani"), "vecchio");
    EXPECT_FALSE(exists("c/Corsi/serie/nessuna.ani") || exists("c/Corsi/serie/zero.ani"));

    // An existing animation is replaced only when the author says so.
    series("giro", 2);
    make_file("c/Corsi/serie/giro.ani", "vecchio");
    // The save dialog names the existing file; button 1 then answers the question whether to
    // replace it.
    EXPECT_EQ(build("C:\\Corsi\\serie\\giro", {chosen(0, "C:\\Corsi\\serie\\giro.ani"), platform::answer_button(1)}),
              "animazioni");  // "No"
    EXPECT_EQ(bytes_of("c/Corsi/serie/giro.ani"), "vecchio");

    // Positions: a frame field "abc" adds no mark; a cancelled save keeps the dialog and its marks.
    make_file("c/Corsi/film.avi");
    make_file("c/Corsi/foto.bmp");
    // Notes of the refused builds are already in the log; only those after this count belong to
    // the positions.
    const std::size_t before = notes().size();
    // Stays -1 if the dialog is gone after the cancelled save, which tells that apart from a
    // dialog that lost its marks.
    int marks_after_cancel = -1;
    std::vector<platform::Colour> box;
    modals->push(on_dialog([&](Window v) {
        // The frame box before any video: a white box with a black frame.
        const Window frame = platform::win_GetCtlHandle(v, 10036);
        const platform::Rct r = platform::win_GetClientRect(frame);
        // The box is painted at once through an update event, so its pixels can be read in the
        // next line.
        platform::win_SendEvent(frame, platform::ev_update(r));
        box = {platform::win_GetPixel(frame, {0, 0}), platform::win_GetPixel(frame, {r.right / 2, r.bottom / 2})};
        press(v, 10548);
        const Window list = platform::win_GetCtlHandle(v, 10550);
        // A position that is no number must stop before the picture dialog opens: the answer
        // queued next is the one for the note, and the list stays empty.
        platform::ctl_SetText(v, 10552, "abc");
        press(v, 10339);  // the note; no picture dialog
        EXPECT_EQ(platform::lbox_CountAll(list), 0);
        platform::ctl_SetText(v, 10552, "12");
        press(v, 10339);
        press(v, 1);  // the save dialog is cancelled
        marks_after_cancel = platform::win_Exists(v) ? platform::lbox_CountAll(list) : -1;
        press(v, 2);
    }));
    modals->push(chosen(0, "C:\\Corsi\\film.avi"));
    // This answer has to stand between the film and the picture dialog, where the refused "abc"
    // uses it up. Moving it would shift every later answer to the wrong modal.
    modals->push(platform::answer_button(0));  // the note
    modals->push(on_dialog([&](Window img) {
        press(img, 10367);
        press(img, 1);
    }));
    script({chosen(0, "C:\\Corsi\\foto.bmp"), platform::answer_cancel()});
    command(10665);
    EXPECT_EQ(marks_after_cancel, 1);
    EXPECT_EQ(box, (std::vector<platform::Colour>{0, 16777215}));
    const std::vector<std::string> all = notes();
    // Exactly one note was added: cancelling the save gives none.
    EXPECT_EQ(std::vector<std::string>(all.begin() + long(before), all.end()), std::vector<std::string>{dialogs::kNotePosizione});
    EXPECT_TRUE(platform::list_files("C:\\Corsi", "*.str").empty());

    // A marked sound's position typed into letters adds no second page mark.
    platform::flush_events();
    make_file("c/Corsi/a.pag", QByteArray::fromStdString(kBackground));
    rectangle({0, 0, 10, 10});
    ASSERT_TRUE(dialogs::dlg_suono_marcato_create(page));
    const Window d = shell::window_of(pagedb::database_stato().first(Pattern::any("finestra_modeless"))->args()[0]);
    // The first press of 10504 takes the page. The second, with "abc" as position, takes the
    // button answer for the note and opens no chooser.
    script({chosen(0, "C:\\Corsi\\a.pag"), platform::answer_button(0)});
    press(d, 10504);
    platform::ctl_SetText(d, 10499, "abc");
    press(d, 10504);
    EXPECT_EQ(platform::lbox_CountAll(platform::win_GetCtlHandle(d, 10501)), 1);
    EXPECT_EQ(notes().back(), dialogs::kNotePosizione);
    press(d, 2);
}

// "Link.." of the phrase and picture marks reads the chosen page for its size and leaves the
// page's read-only mark as it was: the page is only read.
TEST_F(AnimationDialogs, TheMarksLinkReadsTheChosenPagesSizeAndLeavesItReadOnly) {
    // One row for each mark dialog: how it opens, its link button, and the fields that show the
    // page, its width and its height.
    struct Case {
        const char* name;
        bool (*open)(Window);
        int link_button, link, width, height;
    };
    // Control ids count only within their dialog: 10118 is the height field of the phrase dialog
    // but the link field of the picture dialog.
    const Case cases[] = {{"phrase", dialogs::dlg_frase_Create, 10115, 10514, 10117, 10118},
                          {"picture", dialogs::dlg_img_Create, 10377, 10118, 10524, 10065}};
    const std::string other = write_page("altra.pag", "sfondo([colore(16777214,0,0,800,600)],[])\n");
    // Takes the write permission from the file, so that a link that cleared the mark in order to
    // open the page would be noticed.
    QFile::setPermissions(host("c/Corsi/altra.pag"), QFile::ReadOwner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> shown;
        modals->push(on_dialog([&](Window d) {
            // Queued from inside the handler, just before the press that opens the chooser; the
            // fields are read before the dialog is cancelled.
            modals->push(chosen(0, other));
            press(d, c.link_button);
            for (int id : {c.link, c.width, c.height}) shown.push_back(platform::ctl_GetText(d, id));
            press(d, 2);
        }));
        ASSERT_TRUE(c.open(page));
        EXPECT_EQ(shown, (std::vector<std::string>{other, "800", "600"}));
        EXPECT_TRUE(platform::is_read_only(other));
    }
}

}  // namespace
