// The sound, stream, recording and video keywords run through the interpreter: the command
// strings each sends and the facts it leaves; the movement timer of videos with marks.
#include <gtest/gtest.h>

#include <map>

#include "platform/gui/timer.h"
#include "reader/media_keywords.h"
#include "reader/more_actions.h"
#include "render/registry.h"
#include "tests/reader/reader_fixture.h"
#include "platform/host/codepage.h"

namespace reader_test {
namespace {

using Commands = std::vector<std::string>;

// Runs the media keywords through azione_ipertestuale with the shared service table replaced by
// functions that note each command and timer call and play nothing. The maps answers and failing
// decide what a command reports back, so a test fills them before it calls run(), which returns
// the commands of that one keyword. What a keyword leaves behind is read from the state database,
// and dialogs are answered from a queue filled in advance. The last test leaves the keywords aside
// and starts movement timers directly.
class MediaKeywordsTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        reader::install_more_actions();
        page("pag1.pag");
        w = page_window_of("C:\\Corsi\\pag1.pag");
        // The copy has to be taken before the table is changed. The new functions capture this
        // fixture, so they must not outlive it; TearDown puts the copy back.
        saved = reader::media_keyword_services();
        auto& s = reader::media_keyword_services();
        s.send = [this](const std::string& command) {
            sent.push_back(command);
            // A command not listed in failing returns 0, which counts as success; count() is asked
            // first so that the lookup adds no entry to the map.
            return failing.count(command) ? failing[command] : 0;
        };
        s.ask = [this](const std::string& command) {
            sent.push_back(command);
            // A question with no prepared answer gets an empty string, and the stream rows of the
            // table below depend on that.
            return answers[command];
        };
        s.startTimerMCI = [this](Window on) { return timer("start", on); };
        s.killTimerMCI = [this](Window on) { return timer("kill", on); };
        s.inizia_video = [this](Window on) { return timer("video", on); };
    }
    void TearDown() override {
        reader::media_keyword_services() = saved;
        ReaderFixture::TearDown();
    }
    bool timer(const char* what, Window on) {
        // The window is noted by its title, which for a page window is the path of its page.
        timers.push_back(std::string(what) + " " + title(on));
        return true;
    }
    Commands run(const std::string& keyword) {
        // Clearing first keeps the commands of an earlier keyword out of the result. The keyword
        // must be accepted even where it sends nothing.
        sent.clear();
        EXPECT_TRUE(reader::azione_ipertestuale(w, keyword));
        return sent;
    }
    static std::string state_text(const char* kind) { return fact_text(pagedb::database_stato(), kind); }
    // A video window recorded as the page's video `alias`, newest first.
    Window video(const std::string& alias) {
        const Window v = keep(platform::win_Create(platform::w_Child, {0, 0, 20, 20}, alias, 0, w, {}, {}));
        pagedb::database_pagina().add_front(Term::compound(
            "rettangolo_per_avi", {Term::string("automatico"), shell::window_term(v), render::rct_term({0, 0, 20, 20}),
                                   Term::string(alias), Term::string("")}));
        return v;
    }

    Window w;
    Commands sent, timers;
    std::map<std::string, std::string> answers;
    std::map<std::string, int> failing;
    reader::MediaKeywordServices saved;
};

TEST_F(MediaKeywordsTest, EachKeywordSendsItsCommandsAndLeavesItsFacts) {
    // Only the sound has a position to report; the stream's stays empty.
    answers["status sound position"] = "400";
    struct Case {
        const char* keyword;
        Commands commands;
        const char* fact;   // a state fact afterwards, as term text
        Commands timers;    // polling timer and video calls
    };
    const std::string page = "C:\\Corsi\\pag1.pag";
    // The rows run in order on one window and build on each other's facts. <pausa stream> stores
    // the empty position as fermo_a(""), so <ricomincia stream> sends "play stream from " with
    // nothing after the blank; with a position of 400 the number would follow. Starting or
    // resuming the stream kills the polling timer before starting it, so two never run together.
    const Case cases[] = {
        {"<inizia suono>", {"play sound from 1"}, nullptr, {}},
        {"<pausa suono>", {"pause sound", "status sound position"}, "fermo_a(\"400\")", {}},
        {"<ricomincia suono>", {"resume sound"}, nullptr, {}},
        {"<inizia stream>", {"play stream from 1"}, nullptr, {"kill " + page, "start " + page}},
        {"<pausa stream>", {"pause stream", "status stream position"}, "fermo_a(\"\")", {"kill " + page}},
        {"<ricomincia stream>", {"play stream from "}, nullptr, {"kill " + page, "start " + page}},
        {"<inizia registrazione>",
         {"open new type waveaudio alias tuosound", "delete tuosound from 1", "seek tuosound to start",
          "record tuosound overwrite"},
         nullptr, {}},
        {"<ferma registrazione>", {"stop tuosound"}, nullptr, {}},
        {"<ascolta registrazione>", {"seek tuosound to start", "play tuosound"}, nullptr, {}},
        {"<inizia video>", {}, nullptr, {"video " + page}},
        {"<pausa video>", {"pause movie1"}, nullptr, {}},
        {"<ricomincia video>", {"resume movie1"}, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        timers.clear();
        EXPECT_EQ(run(c.keyword), c.commands);
        // A null fact means that the row makes no claim about fermo_a, not that the fact must be
        // absent.
        if (c.fact) {
            EXPECT_EQ(state_text("fermo_a"), c.fact);
        }
        EXPECT_EQ(timers, c.timers);
    }
    auto followed = pagedb::database_stato().first(Pattern::any("analizza_differita1"));
    ASSERT_TRUE(followed) << "the stream resumed is followed";
    EXPECT_EQ(shell::window_of(followed->args()[0]), w);
    EXPECT_EQ(followed->args()[1].as_string(), "stream_di_suoni");
    // An empty position still lets the stream resume, as the table shows; a missing fact does not.
    pagedb::database_stato().remove_all("fermo_a");
    EXPECT_EQ(run("<ricomincia stream>"), Commands{}) << "without a paused position nothing is played";
}

// Pause and resume address the video that was started, not always "movie1".
TEST_F(MediaKeywordsTest, PauseAndResumeAddressTheStartedVideo) {
    video("movie1");
    const Window second = video("movie2");
    // This fact names the window of movie2, and both commands must follow it. In the table above,
    // where no video is recorded, they fall back to movie1.
    shell::set_single(pagedb::database_pagina(),
                      Term::compound("finestra_ora_attiva", {shell::window_term(second), Term::integer(5000)}));
    EXPECT_EQ(run("<pausa video>"), (Commands{"pause movie2"}));
    EXPECT_EQ(run("<ricomincia video>"), (Commands{"resume movie2"}));
}

TEST_F(MediaKeywordsTest, SavingTheRecordingGoesToAQuotedPathAndAFailureIsReported) {
    modals->push(platform::answer_cancel());
    EXPECT_EQ(run("<salva suono>"), Commands{}) << "a cancelled save sends nothing";
    // The path contains a blank, so it is quoted to stay one word of the command.
    const std::string save = "save tuosound \"C:\\Corsi\\mia voce.wav\"";
    modals->push(platform::answer_text("C:\\Corsi\\mia voce.wav"));
    EXPECT_EQ(run("<salva suono>"), Commands{save});
    // Two entries are the two save dialogs, the cancelled one and this one; a message box would
    // have made three.
    ASSERT_EQ(modals->log().size(), 2u) << "a saved recording shows nothing";
    EXPECT_EQ(modals->log()[1].title, "Salva il suono");
    // Any result other than 0 counts as a failure.
    failing[save] = 286;
    modals->push(platform::answer_text("C:\\Corsi\\mia voce.wav"));
    // The failure opens a message box after the save dialog, so a second answer must be waiting;
    // the log grows from 2 to 4.
    modals->push(platform::answer_button(0));
    EXPECT_EQ(run("<salva suono>"), Commands{save});
    ASSERT_EQ(modals->log().size(), 4u);
    // The message names the file by its host path, in the single-byte code page 1252, where \xE8
    // is the accented e.
    EXPECT_EQ(modals->log()[3].text,
              "Il suono non \xE8 stato salvato in " + platform::to_cp1252(host("c/Corsi/mia voce.wav")));
    // A quote inside the path would end the quoted word early, so the command is dropped and a
    // message shown instead: two more dialogs, 6 in all.
    modals->push(platform::answer_text("C:\\Corsi\\a\".wav"));
    modals->push(platform::answer_button(0));
    EXPECT_EQ(run("<salva suono>"), Commands{}) << "a path that cannot be one word is not sent";
    EXPECT_EQ(modals->log().size(), 6u);
}

TEST_F(MediaKeywordsTest, AStartedMovementTimerStopsTheOneBeforeIt) {
    // Both windows show the same page and so have the same title; only the window stored in the
    // fact tells them apart.
    const Window other = page_window_of("C:\\Corsi\\pag1.pag");
    reader::starttimermove(w);
    auto first = pagedb::database_timermove().first(Pattern::any("timermove"));
    ASSERT_TRUE(first);
    const int first_id = static_cast<int>(first->args()[1].as_integer());
    EXPECT_EQ(platform::timer_Period(first_id), 10);
    reader::starttimermove(other);
    // Asking for the period of a timer that no longer exists throws, which is how the test sees
    // that it was stopped.
    EXPECT_THROW(platform::timer_Period(first_id), pagedb::RunError) << "the earlier timer was stopped";
    EXPECT_EQ(pagedb::database_timermove().count("timermove"), 1u);
    EXPECT_EQ(shell::window_of(pagedb::database_timermove().first(Pattern::any("timermove"))->args()[0]), other);
}

}  // namespace
}  // namespace reader_test
