// "<run>", "<auto>" and sound-file actions run through the interpreter.
#include <gtest/gtest.h>

#include <QFile>
#include <QThread>

#include "shell/error_sink.h"
#include "reader/more_actions.h"
#include "reader/program_links.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

// Checks actions that start a program, show a fixed note or play a sound file, all run through
// azione_ipertestuale on one page window. Started programs are real shell scripts that write their
// arguments to a file, which the test waits for and reads. Notes are answered from a queue filled
// beforehand, and sound commands are compared with the recorded media list. Failed starts are
// looked for in an error recorder.
class ProgramLinksTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        reader::install_more_actions();
        page("pag1.pag");
        w = page_window_of("C:\\Corsi\\pag1.pag");
        // Drops whatever opening the page recorded, so the list starts empty for the test.
        media.clear();
    }
    // A program that writes each of its arguments on a line of "argomenti.txt" beside it.
    void script(const QString& relative) {
        // The quoted "$@" keeps an argument with spaces on one line, so a document name split in
        // two would show as two lines. The redirection creates the file even when there are no
        // arguments.
        make_file(relative, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/argomenti.txt\"\n");
        // Without the owner's execute permission the system would refuse to start the script.
        QFile::setPermissions(host(relative), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The lines the script wrote, once it has run.
    QByteArray written(const QString& relative) {
        // The script runs as a separate process, so its file is awaited for up to 200 x 10 ms,
        // about two seconds.
        for (int i = 0; i < 200 && !QFile::exists(host(relative)); ++i) QThread::msleep(10);
        // The shell creates the file before the first echo writes to it; this pause leaves time
        // for the lines.
        QThread::msleep(20);
        return bytes_of(relative);
    }
    Window w;
};

TEST_F(ProgramLinksTest, RunStartsAnExistingProgramWithTheDocumentAsOneArgument) {
    script("c/Corsi/prog/mostra.sh");
    make_file("c/Corsi/mie schede/prima scheda.txt", "testo");
    // The text before ';' is the program and the text after it the document, spaces included; the
    // script receives the document as a host path.
    EXPECT_TRUE(reader::azione_ipertestuale(w, "<run>C:\\Corsi\\prog\\mostra.sh;C:\\Corsi\\mie schede\\prima scheda.txt"));
    EXPECT_EQ(written("c/Corsi/prog/argomenti.txt"), host("c/Corsi/mie schede/prima scheda.txt").toUtf8() + "\n");
    // Otherwise written() would find the first run's file at once and return its old line.
    QFile::remove(host("c/Corsi/prog/argomenti.txt"));
    EXPECT_TRUE(reader::azione_ipertestuale(w, "<run>C:\\Corsi\\prog\\mostra.sh;"));
    EXPECT_EQ(written("c/Corsi/prog/argomenti.txt"), "") << "an empty document gives no argument";
    EXPECT_EQ(fact_text(pagedb::database_stato(), "evita_update"), "evita_update(\"no\")");
}

TEST_F(ProgramLinksTest, RunRefusesWhatItCannotStartWithoutAnError) {
    make_file("c/Corsi/prog/dati.txt", "non eseguibile");
    // Two actions name a missing file, with and without ';'. "sh" is a bare command name, which
    // must not be started. dati.txt exists but was not made executable, so only its start is
    // attempted and fails.
    for (const char* action : {"<run>C:\\Corsi\\prog\\manca.sh;", "<run>C:\\Corsi\\prog\\manca.sh",
                               "<run>sh;-c", "<run>C:\\Corsi\\prog\\dati.txt;"}) {
        SCOPED_TRACE(action);
        // Made anew for each action, so its entries belong to that action alone.
        shell::SinkRecorder trapped;
        EXPECT_TRUE(reader::azione_ipertestuale(w, action));
        const bool refused_start = std::string(action).find("dati.txt") != std::string::npos;
        const bool start_trapped = std::any_of(trapped.entries().begin(), trapped.entries().end(),
                                               [](const shell::SinkRecorder::Entry& e) { return e.code == 2; });
        EXPECT_EQ(start_trapped, refused_start) << "only an existing program is started; a refused start is trapped";
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ProgramLinksTest, AutoShowsItsNote) {
    // One answer is queued for each of the two notes before the actions that show them.
    modals->push(platform::answer_button(0));
    modals->push(platform::answer_button(0));
    EXPECT_TRUE(reader::azione_ipertestuale(w, "<auto>"));
    EXPECT_TRUE(reader::azione_ipertestuale(w, "<auto>qualsiasi cosa"));
    ASSERT_EQ(modals->log().size(), 2u);
    // This is the note of the second action: text after "<auto>" does not change it.
    EXPECT_EQ(modals->log()[1].text,
              "Questa procedura \xE8 attivata solo nel ZUREDUV. Lancia 'zureduv.exe' per verificarne il funzionamento.");
}

TEST_F(ProgramLinksTest, SoundFilesOpenAsOneQuotedName) {
    make_file("c/Corsi/Suoni/Applauso.WAV", "RIFF");
    make_file("c/Corsi/mie musiche/brano.mid", "MThd");
    struct Case {
        const char* action;
        std::vector<std::string> commands;
    };
    // The extension picks the device type, waveaudio for .wav and sequencer for .mid, and the path
    // is sent in lower case within quotes. A quote inside the name stops the work after "close
    // sound".
    const Case cases[] = {
        {"C:\\Corsi\\Suoni\\Applauso.WAV",
         {"close sound", "open \"c:\\corsi\\suoni\\applauso.wav\" type waveaudio alias sound", "play sound"}},
        {"C:\\Corsi\\mie musiche\\brano.mid",
         {"close sound", "open \"c:\\corsi\\mie musiche\\brano.mid\" type sequencer alias sound", "play sound"}},
        {"C:\\Corsi\\a\".wav alias x", {"close sound"}},  // a name that would end its token early
        {"brano.mp3", {}},                                // no sound extension of the interpreter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        media.clear();
        EXPECT_TRUE(reader::azione_ipertestuale(w, c.action));
        std::vector<std::string> expected;
        for (const std::string& command : c.commands) expected.push_back("mciSendStringA(" + command + ")");
        // Whole lists are compared, so an extra command or a changed order fails too.
        EXPECT_EQ(media, expected);
    }
    EXPECT_EQ(reader::prendi_drive_suono("a.aifc"), "MPEGVideo");
    EXPECT_EQ(reader::prendi_drive_suono("a.txt"), std::nullopt);
}

}  // namespace
}  // namespace reader_test
