// Page sounds and MIDI music, the names of files in command strings, and the hover feedback.
#include <gtest/gtest.h>

#include "media/hover_feedback.h"
#include "media/sound_objects.h"
#include "platform/gui/draw.h"
#include "render/registry.h"
#include "text_controls/text_writers.h"
#include "tests/media/media_fixture.h"

namespace media_test {
namespace {

// Checks the commands that page sounds and MIDI music send to the media device, and how texts and
// areas registered on a page answer the pointer. The sound tests build a page's sounds more than
// once and read media_log, where the order and number of commands show what was played and what
// was skipped. The hover tests send mouse events to a page window and read the state fact
// "prima_volta_di_pulsante", which is "falso" while something is hovered and "vero" otherwise,
// together with the window's pixels and cursor.
class SoundTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        wave("uno.wav", 500);
        wave("due.wav", 500);
        make_file("c/Corsi/musica.mid");
    }
    static std::vector<std::string> opens(const std::vector<std::string>& log) {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, so a command that
        // merely contains "open" further on is not taken.
        for (const std::string& l : log)
            if (l.rfind("open", 0) == 0) out.push_back(l);
        return out;
    }
};

TEST_F(SoundTest, OnlyTheFirstPlainSoundPlaysOncePerVisit) {
    const Window w = page_window();
    const std::vector<pagedb::Suono> sounds = {{"C:\\Corsi\\uno.wav", "", 0, 0}, {"C:\\Corsi\\due.wav", "", 0, 0}};
    EXPECT_TRUE(media::crea_suono(w, sounds));
    EXPECT_TRUE(media::crea_suono(w, sounds));
    // Comparing the whole list proves two things at once: the second build opened nothing, and
    // "due.wav" was not opened in either build. The path reaches the command in small letters.
    EXPECT_EQ(opens(media_log), std::vector<std::string>{"open \"c:\\corsi\\uno.wav\" type waveaudio alias sound"});
    EXPECT_TRUE(logged("play sound"));
    EXPECT_EQ(string_fact(pagedb::database_pagina(), "prima_volta_del_suono"), "falso");
}

TEST_F(SoundTest, ACaptionIsDrawnOnEveryBuildAndItsSoundPlaysOnceWithoutBlocking) {
    const Window w = page_window();
    // The 255 in the caption is the colour looked for below, and 40, 50 is the corner where the
    // search for it begins.
    const std::vector<pagedb::Suono> sounds = {{"C:\\Corsi\\uno.wav", "20 255 Ascolta", 40, 50}};
    media::crea_suono(w, sounds);
    EXPECT_FALSE(logged("play sound wait"));
    EXPECT_EQ(opens(media_log).size(), 1u);
    EXPECT_EQ(platform::clock_Now(), 0) << "the sound plays in the background";
    // Wiping the window first means that red pixels found afterwards can come only from the second
    // build.
    platform::win_Clear(w, 16777215);
    EXPECT_FALSE(media::crea_suono(w, sounds)) << "a later build ends the captioned list with a failure";
    EXPECT_EQ(opens(media_log).size(), 1u);
    bool red = false;
    // One red pixel in the 100 by 30 area from the caption's corner is enough; both loops stop as
    // soon as it is found.
    for (int x = 40; x < 140 && !red; ++x)
        for (int y = 50; y < 80 && !red; ++y) red = platform::win_GetPixel(w, {x, y}) == 255u;
    EXPECT_TRUE(red) << "the caption is drawn again";
}

TEST_F(SoundTest, MidiMusicPlaysOncePerVisitBesideSoundObjects) {
    const Window w = page_window();
    pagedb::database_pagina().add_front(Term::compound("midi", {Term::string("C:\\Corsi\\musica.mid"), Term::string("")}));
    media::crea_suono(w, {{"C:\\Corsi\\uno.wav", "", 0, 0}});
    media::crea_suono_midi(w, "C:\\Corsi\\musica.mid", "");
    media::crea_suono_midi(w, "C:\\Corsi\\musica.mid", "");
    EXPECT_EQ(std::count(media_log.begin(), media_log.end(), "open \"c:\\corsi\\musica.mid\" type sequencer alias bello"), 1);
    platform::mciSendStringA("close all");  // the page is left
    media::crea_suono_midi(w, "C:\\Corsi\\musica.mid", "");
    // The count runs over the whole log, so 2 means one play before the close and one after it.
    // Had the closed music been taken as already played, the count would stay at 1.
    EXPECT_EQ(std::count(media_log.begin(), media_log.end(), "play bello"), 2);
}

TEST_F(SoundTest, ARealMediaSoundWithNoPlayerNamedIsToldOnceAndSkipped) {
    const Window w = page_window();
    make_file("c/Corsi/voce.rm");
    shell::SinkRecorder sink;
    // The answer is queued before the builds, so it is ready when the note asks for it.
    modals->push(platform::answer_button(0));
    // A build leaves this fact at "falso", as the first test shows. Setting it back to "vero"
    // makes both builds a first visit; otherwise the second could skip the sound for that reason,
    // and the single note would prove nothing.
    for (int build = 0; build < 2; ++build) {
        set(pagedb::database_pagina(), "prima_volta_del_suono", Term::string("vero"));
        EXPECT_TRUE(media::crea_suono(w, {{"C:\\Corsi\\voce.rm", "", 0, 0}}));
    }
    platform::flush_events();  // the note comes once the build has ended
    ASSERT_EQ(modals->log().size(), 1u) << "told once, not at every build";
    EXPECT_NE(modals->log()[0].text.find("RealMedia"), std::string::npos);
    EXPECT_TRUE(errors.empty()) << "a missing player is no error report";
    EXPECT_TRUE(opens(media_log).empty());
}

TEST_F(SoundTest, FileNamesAreQuotedWordsOfTheCommand) {
    EXPECT_EQ(media::prima_di_tentativi("C:\\My Sounds\\a b.wav"), "\"C:\\My Sounds\\a b.wav\"");
    // A double quote inside the name would close the quoted word early, and the rest, here an
    // alias, would be read as words of the command. Such a name gives no result at all.
    EXPECT_EQ(media::prima_di_tentativi("C:\\x\" alias y.wav"), std::nullopt);
    struct Case {
        const char* name;
        const char* device;
    };
    // Capitals do not matter, as "a.WAV" shows. The whole path counts, not just its ending:
    // "b.mid" gives the sequencer, but the same ending below a folder named "dir.au" gives
    // MPEGVideo.
    for (const Case c : {Case{"a.WAV", "waveaudio"}, Case{"c:\\dir.au\\x.mid", "MPEGVideo"}, Case{"b.aiff", "MPEGVideo"},
                         Case{"b.rmi", "sequencer"}, Case{"b.mid", "sequencer"}})
        EXPECT_EQ(media::prendi_drive_suono(c.name), c.device) << c.name;
    EXPECT_FALSE(media::prendi_drive_suono("b.ogg"));
}

class HoverTest : public MediaFixture {
protected:
    static void area(Window w, const char* kind, const std::string& first, const std::string& second,
                     const platform::Rct& r, const std::string& page) {
        // The last list, which holds the link of a text, stays empty: these areas carry their
        // target in the two strings before the page.
        render::registra({w, kind, first, second, page, r, {}});
    }
    static void move(Window w, platform::Pnt p) {
        platform::Event e = platform::ev_plain(platform::e_mousemove);
        e.point = p;
        platform::win_SendEvent(w, e);
    }
    // "vero" means that nothing is hovered, "falso" that the pointer has entered something.
    static std::string flag() { return string_fact(pagedb::database_stato(), "prima_volta_di_pulsante"); }
};

TEST_F(HoverTest, ALinkedTextIsEnteredAndLeft) {
    const Window w = page_window();
    render::registra({w, "testo semplice", "Avanti", "0", "0 0 0 0 0 0 0", {20, 20, 120, 40}, {"", "#b.pag", "255"}});
    // This text differs from the one above in having no link in its last list, and that alone
    // keeps it from reacting.
    render::registra({w, "testo semplice", "Nulla", "0", "0 0 0 0 0 0 0", {20, 60, 120, 80}, {"", "", "255"}});
    move(w, {20, 70});
    EXPECT_EQ(flag(), "vero") << "a text without a link does not react";
    // The point is the rectangle's right and bottom corner, 120, 40, and still counts as inside;
    // one pixel further right, at 121, the text is left.
    move(w, {120, 40});
    EXPECT_EQ(flag(), "falso") << "the edge is inside";
    EXPECT_EQ(platform::cursor_Get(w), 10816);
    move(w, {121, 40});
    EXPECT_EQ(flag(), "vero");
    EXPECT_EQ(platform::cursor_Get(w), 1);
    EXPECT_EQ(count(pagedb::database_stato(), "struttura_unica_1"), 0u);
}

// A linked text drawn as its page draws it: under the pointer exactly its letters take the link's
// colour (the text is drawn once, where it stands), and once the pointer has left the window they
// take their own again.
TEST_F(HoverTest, ALinkedTextsHoverLookLiesOnItsLettersAndGoes) {
    const Window w = page_window();
    // The style repeats the values set one by one below: depth 2 and 2, shadow 8421504, highlight
    // 16777215. The text is drawn from the fields but registered with this string, so the two must
    // agree, or the hover look would not match the drawn letters.
    const std::string style = "0 0 2 2 8421504 16777215 0";
    const platform::Rct r{20, 20, 220, 60};
    constexpr platform::Colour kOwn = 32768, kLink = 255;
    text_controls::Scrittura page_text;
    page_text.window = w;
    page_text.rect = r;
    page_text.text = "Esercizio: tre domande";
    page_text.style = style;
    page_text.colour = kOwn;
    page_text.depth_x = page_text.depth_y = 2;
    page_text.shadow = 8421504;
    page_text.highlight = 16777215;
    ASSERT_TRUE(text_controls::operazione_scrittura_2(page_text));
    render::registra({w, "testo semplice", page_text.text, std::to_string(kOwn), style, r, {"", "#b.pag", "255"}});
    const auto look = [&] {
        std::vector<platform::Colour> out;
        // The 300 by 120 pixels read reach beyond the text's rectangle on every side, so anything
        // drawn outside it is noticed too.
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 300; ++x) out.push_back(platform::win_GetPixel(w, {x, y}));
        return out;
    };
    // Taken after the text is drawn and before the pointer moves, as it serves both to find the
    // changed pixels and to check that they come back.
    const std::vector<platform::Colour> before = look();

    move(w, {30, 30});
    const std::vector<platform::Colour> hovered = look();
    int turned = 0, elsewhere = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == hovered[i]) continue;
        // Only a change from the text's own colour to the link's counts as a letter turned; a
        // changed shadow, highlight or background pixel falls under elsewhere.
        if (before[i] == kOwn && hovered[i] == kLink) ++turned;
        else ++elsewhere;
    }
    EXPECT_GT(turned, 100) << "the letters did not take the link's colour";
    EXPECT_EQ(elsewhere, 0) << "the hover look is drawn off the letters";
    // The pointer leaves the window from the text's letters.
    platform::win_SendEvent(w, platform::ev_plain(platform::e_mouseleave));
    EXPECT_EQ(flag(), "vero");
    EXPECT_TRUE(look() == before) << "the hover look stayed";
}

TEST_F(HoverTest, ColourLinksAreKeyedByTheWholeColour) {
    const Window w = page_window();
    // The pen has the brush's colour so that the square's outline matches its inside. 16777200 is
    // 0xFFFFF0 and 16777215 is 0xFFFFFF, so the two differ in the lowest byte only, and a
    // comparison of part of the colour could take one for the other.
    platform::win_SetPen(w, {1, platform::ps_Solid, 16777200});
    platform::win_SetBrush(w, {platform::pat_Solid, 16777200});
    platform::draw_Rect(w, {0, 0, 50, 50});
    area(w, "coordinate colore", "colore 16777215", "x;<niente>", {0, 0, 400, 300}, platform::win_GetText(w));
    move(w, {10, 10});
    EXPECT_EQ(flag(), "vero") << "16777200 is not the link of 16777215";
    move(w, {100, 100});
    EXPECT_EQ(flag(), "falso");
    // The pointer is still within the registered rectangle here; it is the colour below it that
    // ends the hover.
    move(w, {10, 10});
    EXPECT_EQ(flag(), "vero") << "leaving the colour ends the hover, with no link window to close";
    EXPECT_EQ(count(pagedb::database_stato(), "colore_prescelto"), 0u);
}

TEST_F(HoverTest, LeavingAnAreaPutsThePageBackEvenWithoutALinkWindow) {
    const Window w = page_window();
    area(w, "coordinate", "#b.pag", "inset", {100, 100, 200, 150}, platform::win_GetText(w));
    move(w, {150, 120});
    EXPECT_EQ(flag(), "falso");
    // The pixel is the area's corner, away from the pointer at 150, 120, and the same pixel must
    // be white again after leaving.
    EXPECT_NE(platform::win_GetPixel(w, {100, 100}), 16777215u) << "the inset look";
    move(w, {250, 250});
    EXPECT_EQ(flag(), "vero");
    EXPECT_EQ(platform::win_GetPixel(w, {100, 100}), 16777215u);
    EXPECT_EQ(count(pagedb::database_stato(), "pittura_per_update"), 0u);
    move(w, {150, 120});
    EXPECT_EQ(flag(), "falso") << "the area can be entered again";
}

}  // namespace
}  // namespace media_test
