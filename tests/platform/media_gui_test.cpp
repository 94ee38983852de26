// The multimedia command strings through the real players (Qt Multimedia on GStreamer,
// FluidSynth), and through the clock devices under the virtual clock.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "gui_fixture.h"
#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "platform/host/drives.h"
#include "platform/host/paths.h"
#include "platform/media/mci.h"
#include "platform/media/midi.h"

namespace {

using namespace platform;

// A 16-bit mono tone of `ms` milliseconds at 8 kHz.
std::vector<std::int16_t> tone(int ms) {
    std::vector<std::int16_t> s(static_cast<std::size_t>(8 * ms));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::int16_t>(6000 * std::sin(i * 0.3));
    return s;
}

// A two-note MIDI file.
std::string two_notes() {
    const char bytes[] = "MThd\0\0\0\6\0\0\0\1\1\xE0"
                         "MTrk\0\0\0\x16"
                         "\0\x90\x3C\x64\x83\x60\x80\x3C\0"
                         "\0\x90\x40\x64\x83\x60\x80\x40\0"
                         "\0\xFF\x2F";
    return std::string(bytes, sizeof(bytes) - 1) + std::string(1, '\0');
}

class MediaTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        reset_host_paths();
        set_drive_root('C', tmp.path());
        QDir(tmp.path()).mkpath("my sounds");
        ASSERT_TRUE(write_wave(host("my sounds/tone.wav"), tone(1000), 1, 8000));
        QFile midi(QString::fromStdString(host("tune.mid")));
        ASSERT_TRUE(midi.open(QIODevice::WriteOnly));
        const std::string bytes = two_notes();
        midi.write(bytes.data(), qint64(bytes.size()));
    }
    void TearDown() override {
        media_SetLog(nullptr);
        mciSendStringA("close all");
        sndPlaySoundA("", 0);
        media_UseClockDevices(false);
        media_AssumeAudioOutput(std::nullopt);
        media_SetUnheardNotice(nullptr);
        clock_UseVirtual(true);
        reset_host_paths();
        GuiTest::TearDown();
    }
    std::string host(const std::string& relative) const { return tmp.filePath(QString::fromStdString(relative)).toStdString(); }
    static std::string status(const std::string& alias, const std::string& item) {
        std::string reply;
        mciSendStringA("status " + alias + " " + item, &reply, 200);
        return reply;
    }
    static std::int64_t number(const std::string& alias, const std::string& item) {
        return std::atoll(status(alias, item).c_str());
    }

    QTemporaryDir tmp;
};

TEST_F(MediaTest, AWaveFileWithABlankInItsFolderPlaysAndItsPositionAdvances) {
    clock_UseVirtual(false);
    ASSERT_EQ(mciSendStringA("open \"c:\\MY SOUNDS\\tone.wav\" type waveaudio alias sound"), 0);
    EXPECT_NEAR(number("sound", "length"), 1000, 10);
    EXPECT_EQ(status("sound", "mode"), "stopped");
    ASSERT_EQ(mciSendStringA("play sound"), 0);
    vpi_Sleep(300);
    const std::int64_t first = number("sound", "position");
    vpi_Sleep(200);
    EXPECT_GT(first, 0);
    EXPECT_GT(number("sound", "position"), first);
    EXPECT_EQ(status("sound", "mode"), "playing");
    EXPECT_EQ(mciSendStringA("close all"), 0);
    EXPECT_EQ(mciSendStringA("status sound position"), MCIERR_INVALID_DEVICE_ID);
}

// On a machine without an audio output a sound that a player decodes plays to nothing: it still
// follows its length on the clock, and the notice is told, for a wave and a MIDI sequence alike;
// with an output, nobody is told. Real players, the machine's answer taken as given.
TEST_F(MediaTest, ASoundOpenedWithoutAnAudioOutputIsToldAndKeepsItsLength) {
    clock_UseVirtual(false);
    for (const bool output : {false, true}) {
        SCOPED_TRACE(output ? "with an audio output" : "without an audio output");
        media_AssumeAudioOutput(output);
        std::vector<std::string> told;
        media_SetUnheardNotice([&](const std::string& name) { told.push_back(name); });
        ASSERT_EQ(mciSendStringA("open \"c:\\my sounds\\tone.wav\" type waveaudio alias sound"), 0);
        ASSERT_EQ(mciSendStringA("open c:\\tune.mid type sequencer alias bello"), 0);
        EXPECT_NEAR(number("sound", "length"), 1000, 10);
        EXPECT_NEAR(number("bello", "length"), 1500, 30);
        const std::vector<std::string> unheard{"c:\\my sounds\\tone.wav", "c:\\tune.mid"};
        EXPECT_EQ(told, output ? std::vector<std::string>() : unheard);
        ASSERT_EQ(mciSendStringA("play sound from 600 wait"), 0);
        EXPECT_NEAR(number("sound", "position"), 1000, 10) << "the sound kept its pace to its end";
        mciSendStringA("close all");
    }
}

// A machine with GStreamer's libraries but not its plugins, where Qt would build its player on
// elements that do not exist and end the program: no player opens there. Its sounds go on as on a
// machine without an audio output, for their length on the clock, and are told unheard; a video
// and a recording do not open, and a short sound does not play. GStreamer reads its plugin folders
// once, as a program starts: a helper program runs with them hidden, and beside it the same
// program on this machine's plugins (the lines that do not depend on its sound devices).
TEST_F(MediaTest, WithoutGStreamersPluginsNoPlayerOpensAndSoundsFollowTheClock) {
    ASSERT_TRUE(QFile::copy(QString::fromStdString(host("my sounds/tone.wav")), QString::fromStdString(host("tono.wav"))));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(host("tune.mid")), QString::fromStdString(host("brano.mid"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PELAGRIN_SOURCE_DIR "/sample/filmato.avi"),
                            QString::fromStdString(host("filmato.avi"))));
    QTemporaryDir plugins;
    ASSERT_TRUE(plugins.isValid());
    const std::string wave = "open c:\\tono.wav type waveaudio alias sound: ";
    const std::string midi = "open c:\\brano.mid type sequencer alias bello: ";
    const std::string video = "open c:\\filmato.avi type AVIVideo alias movie1: ";
    const std::string recording = "open new type waveaudio alias tuosound: ";
    struct Case {
        bool plugins;
        std::map<std::string, std::string> said;  // the start of a line, and what follows it
    };
    const Case cases[] = {
        {false,
         {{wave, "0 1000"}, {midi, "0 1000"}, {video, "275"}, {recording, "262"}, {"sndPlaySoundA: ", "0"},
          {"non udibili:", " c:\\tono.wav c:\\brano.mid"}, {"fine", ""}}},
        {true, {{wave, "0 1000"}, {midi, "0 1500"}, {video, "0 2000"}, {"sndPlaySoundA: ", "1"}, {"fine", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plugins ? "this machine's plugins" : "no plugins");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        if (!c.plugins) {
            environment.insert("GST_PLUGIN_SYSTEM_PATH_1_0", plugins.path());
            environment.insert("GST_PLUGIN_PATH_1_0", plugins.path());
            environment.insert("GST_REGISTRY_1_0", plugins.filePath("registro.bin"));
        }
        QProcess helper;
        helper.setProcessEnvironment(environment);
        helper.start(QStringLiteral(MEDIA_HELPER), {tmp.path()});
        ASSERT_TRUE(helper.waitForFinished(60000));
        EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit) << helper.readAllStandardError().toStdString();
        EXPECT_EQ(helper.exitCode(), 0);
        std::map<std::string, std::string> said;
        for (const QByteArray& line : helper.readAllStandardOutput().split('\n'))
            for (const auto& [start, rest] : c.said)
                if (line.startsWith(start.c_str())) said[start] = line.mid(qsizetype(start.size())).toStdString();
        EXPECT_EQ(said, c.said);
    }
}

TEST_F(MediaTest, PlayWaitReturnsAtTheEnd) {
    clock_UseVirtual(false);
    ASSERT_EQ(mciSendStringA("open \"c:\\my sounds\\tone.wav\" type waveaudio alias sound"), 0);
    ASSERT_EQ(mciSendStringA("play sound from 600 wait"), 0);
    EXPECT_EQ(status("sound", "mode"), "stopped");
    EXPECT_NEAR(number("sound", "position"), 1000, 10);
}

TEST_F(MediaTest, AMidiFileRendersSoundAndOpensAsASequencer) {
    ASSERT_FALSE(midi_SoundFont().empty());
    auto samples = midi_Render(host("tune.mid"));
    ASSERT_TRUE(samples);
    int loudest = 0;
    for (std::int16_t s : *samples) loudest = std::max(loudest, std::abs(int(s)));
    EXPECT_GT(loudest, 1000);
    // Two quarter notes at 120 beats a minute, and the release.
    EXPECT_NEAR(double(samples->size()) / 2 / kMidiSampleRate, 1.5, 0.1);
    clock_UseVirtual(false);
    ASSERT_EQ(mciSendStringA("open c:\\tune.mid type sequencer alias bello"), 0);
    EXPECT_NEAR(number("bello", "length"), 1500, 30);
    EXPECT_FALSE(midi_Render(host("my sounds/tone.wav")));
}

// A note that lasts days: the sequencer knows its length (held to 30 minutes and the release) at
// once, renders only the blocks it plays, and plays from any position asked.
TEST_F(MediaTest, ASequencerRendersWhileItPlays) {
    const char bytes[] = "MThd\0\0\0\6\0\0\0\1\1\xE0"
                         "MTrk\0\0\0\x0F"
                         "\0\x90\x3C\x64"
                         "\xFF\xFF\xFF\x7F\x80\x3C\0"
                         "\0\xFF\x2F\0";
    QFile long_note(QString::fromStdString(host("lunga.mid")));
    ASSERT_TRUE(long_note.open(QIODevice::WriteOnly));
    long_note.write(bytes, qint64(sizeof(bytes) - 1));
    long_note.close();
    clock_UseVirtual(false);
    const std::int64_t before = midi_BlocksRendered();
    ASSERT_EQ(mciSendStringA("open c:\\lunga.mid type sequencer alias lunga"), 0);
    EXPECT_EQ(number("lunga", "length"), 30 * 60 * 1000 + 500);
    ASSERT_EQ(mciSendStringA("play lunga from 600000"), 0);
    vpi_Sleep(300);
    EXPECT_GT(number("lunga", "position"), 600000);
    EXPECT_EQ(status("lunga", "mode"), "playing");
    // The blocks of a few seconds of music, not of 30 minutes (77,520 blocks).
    EXPECT_LT(midi_BlocksRendered() - before, 2000);
    ASSERT_EQ(mciSendStringA("close lunga"), 0);
}

TEST_F(MediaTest, AVideoDrawsIntoItsWindowAndReportsItsLength) {
    const std::string video = std::string(PELAGRIN_SOURCE_DIR) + "/sample/filmato.avi";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(video), QString::fromStdString(host("filmato.avi"))));
    clock_UseVirtual(false);
    Window page = top(320, 240);
    Window child = make(win_Create(w_Child, {10, 10, 170, 130}, "v", 0, page, {wsf_Visible}, {}));
    ASSERT_EQ(mciSendStringA("open c:\\filmato.avi type AVIVideo alias movie1"), 0);
    EXPECT_EQ(number("movie1", "length"), 2000);
    ASSERT_EQ(mciSendStringA("window movie1 handle " + std::to_string(child.id)), 0);
    ASSERT_EQ(mciSendStringA("put movie1 destination"), 0);
    ASSERT_EQ(mciSendStringA("play movie1"), 0);
    vpi_Sleep(400);
    EXPECT_GT(number("movie1", "position"), 0);
    // The colour bars: the left bar is light grey, the third one (cyan) has no red.
    EXPECT_NE(win_GetPixel(child, {5, 20}) & 0xFF, 0u);
    EXPECT_LT(win_GetPixel(child, {55, 20}) & 0xFF, 0x40u);
    EXPECT_EQ(win_GetPixel(page, {200, 200}), 0xFFFFFFu);
}

// Opening a file is one blocking call, as on Windows: while the player reads the file, no handler
// of the program runs (a page rebuilt meanwhile would open its video a second time).
TEST_F(MediaTest, NoHandlerRunsWhileAFileIsOpened) {
    clock_UseVirtual(false);
    static bool opening = false;
    const Window w = top(50, 50, Handler([&](Window, const Event& e) {
        if (e.kind == e_update) log.push_back(opening ? "update during open" : "update after");
        return e.kind == e_update;
    }));
    flush_events();
    log.clear();
    win_Invalidate(w);
    opening = true;
    ASSERT_EQ(mciSendStringA("open \"c:\\my sounds\\tone.wav\" type waveaudio alias sound"), 0);
    opening = false;
    flush_events();
    win_Destroy(w);
    EXPECT_EQ(log, std::vector<std::string>{"update after"});
}

TEST_F(MediaTest, CommandsThatCannotRunGiveTheirErrorCode) {
    struct Case {
        const char* command;
        int code;
    };
    const Case cases[] = {
        {"fly sound", MCIERR_UNRECOGNIZED_COMMAND},
        {"", MCIERR_UNRECOGNIZED_COMMAND},
        {"open c:\\nothing.wav type waveaudio alias sound", MCIERR_FILE_NOT_FOUND},
        {"open c:\\tune.mid type waveaudio alias sound", MCIERR_FILE_NOT_FOUND},
        {"open \"c:\\my sounds\\tone.wav type waveaudio alias sound", MCIERR_MISSING_STRING_ARGUMENT},
        {"open \"c:\\my sounds\\tone.wav\" type cdaudio alias sound", MCIERR_INVALID_DEVICE_NAME},
        {"open \"c:\\my sounds\\tone.wav\" type waveaudio", MCIERR_MISSING_PARAMETER},
        {"play sound", MCIERR_INVALID_DEVICE_ID},
        {"status nothing position", MCIERR_INVALID_DEVICE_ID},
        {"close sound", MCIERR_INVALID_DEVICE_ID},
        {"close all", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(mciSendStringA(c.command), c.code) << c.command;
    ASSERT_EQ(mciSendStringA("open \"c:\\my sounds\\tone.wav\" type waveaudio alias sound"), 0);
    const Case open_cases[] = {
        {"open \"c:\\my sounds\\tone.wav\" type waveaudio alias sound", MCIERR_DEVICE_OPEN},
        {"play sound from x", MCIERR_BAD_INTEGER},
        {"play sound from 5000", MCIERR_OUTOFRANGE},
        {"play sound sideways", MCIERR_UNRECOGNIZED_KEYWORD},
        {"status sound colour", MCIERR_UNRECOGNIZED_KEYWORD},
        {"set sound time format frames", MCIERR_UNSUPPORTED_FUNCTION},
        {"record sound overwrite", MCIERR_UNSUPPORTED_FUNCTION},
        {"set sound time format ms", 0},
    };
    for (const Case& c : open_cases) EXPECT_EQ(mciSendStringA(c.command), c.code) << c.command;
}

TEST_F(MediaTest, ClockDevicesFollowTheVirtualClock) {
    media_UseClockDevices(true, 4000);
    std::vector<std::string> log;
    media_SetLog([&](const std::string& call, const std::string& arg) { log.push_back(call + ": " + arg); });
    ASSERT_EQ(mciSendStringA("open \"c:\\my sounds\\tone.wav\" type waveaudio alias stream"), 0);
    ASSERT_EQ(mciSendStringA("open c:\\tune.mid type sequencer alias bello"), 0);
    EXPECT_EQ(number("stream", "length"), 1000);
    EXPECT_EQ(number("bello", "length"), 4000);
    mciSendStringA("play stream from 1");
    clock_Advance(300);
    EXPECT_EQ(number("stream", "position"), 301);
    mciSendStringA("pause stream");
    clock_Advance(300);
    EXPECT_EQ(number("stream", "position"), 301);
    mciSendStringA("play stream from 301 wait");
    EXPECT_EQ(number("stream", "position"), 1000);
    EXPECT_EQ(status("stream", "mode"), "stopped");
    mciSendStringA("play bello to 1");
    EXPECT_EQ(status("bello", "mode"), "paused");
    EXPECT_TRUE(sndPlaySoundA("c:\\my sounds\\tone.wav", SND_SYNC));
    EXPECT_FALSE(sndPlaySoundA("c:\\nothing.wav", SND_ASYNC));
    EXPECT_EQ(log.front(), "mciSendStringA: open \"c:\\my sounds\\tone.wav\" type waveaudio alias stream");
    EXPECT_EQ(log.back(), "sndPlaySoundA: c:\\nothing.wav");
}

// A sound that no player here can play (a wave of a format no decoder knows) still opens, since
// its file tells its length: silent, it follows the clock for that long, and the notice is told.
TEST_F(MediaTest, ASoundThatCannotBeHeardFollowsItsLengthOnTheClock) {
    QByteArray wave("RIFF");
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wave.append(char((value >> (8 * i)) & 0xFF));
    };
    const std::uint32_t data = 32000;  // 2 s at 16000 bytes a second
    put(36 + data, 4);
    wave.append("WAVEfmt ");
    put(16, 4), put(0x7777, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
    wave.append("data");
    put(data, 4);
    wave.append(QByteArray(data, '\x11'));
    QFile file(QString::fromStdString(host("muto.wav")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wave);
    file.close();
    std::vector<std::string> told;
    media_SetUnheardNotice([&](const std::string& name) { told.push_back(name); });
    ASSERT_EQ(mciSendStringA("open c:\\muto.wav type waveaudio alias voce"), 0);
    EXPECT_EQ(told, std::vector<std::string>{"c:\\muto.wav"});
    EXPECT_EQ(number("voce", "length"), 2000);
    mciSendStringA("play voce");
    clock_Advance(1500);
    EXPECT_EQ(number("voce", "position"), 1500);
    clock_Advance(1000);
    EXPECT_EQ(status("voce", "mode"), "stopped");
    EXPECT_EQ(mciSendStringA("open c:\\nessuno.wav type waveaudio alias altra"), MCIERR_FILE_NOT_FOUND);
    EXPECT_EQ(told.size(), 1u);
    media_SetUnheardNotice(nullptr);
}

TEST_F(MediaTest, ARecordingUnderTheClockIsSavedAsAWaveOfItsLength) {
    media_UseClockDevices(true);
    ASSERT_EQ(mciSendStringA("open new type waveaudio alias tuosound"), 0);
    mciSendStringA("delete tuosound from 1");
    mciSendStringA("seek tuosound to start");
    ASSERT_EQ(mciSendStringA("record tuosound overwrite"), 0);
    clock_Advance(500);
    mciSendStringA("stop tuosound");
    EXPECT_EQ(number("tuosound", "length"), 500);
    ASSERT_EQ(mciSendStringA("save tuosound c:\\voce.wav"), 0);
    media_UseClockDevices(true);
    mciSendStringA("open c:\\voce.wav type waveaudio alias sound");
    EXPECT_EQ(number("sound", "length"), 500);
}

}  // namespace
