#pragma once
// The page-engine fixture with the media library installed, in reader mode, on the virtual clock
// with clock devices (a wave file's length is its own, any other file lasts 2 s), and a log of
// every command string and wave sound.
#include <string>
#include <vector>

#include "media/install.h"
#include "pagedb/databases.h"
#include "platform/gui/window.h"
#include "platform/media/mci.h"
#include "platform/media/midi.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/page_window.h"
#include "tests/shell/page_fixture.h"

namespace media_test {

// Colours as the pages give them (0xBBGGRR).
inline constexpr platform::Colour kRed = 255, kGreen = 65280, kBlue = 16711680, kWhite = 16777215, kBlack = 0;

using pagedb::Pattern;
using pagedb::Term;
using platform::Window;

inline constexpr std::int64_t kOtherLength = 2000;

class MediaFixture : public page_test::PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        media::install();
        platform::media_UseClockDevices(true, kOtherLength);
        platform::media_SetLog([this](const std::string& call, const std::string& arg) {
            media_log.push_back(call == "mciSendStringA" ? arg : call + " " + arg);
        });
        set_mode("zureduv");
    }
    void TearDown() override {
        platform::media_SetLog(nullptr);
        platform::mciSendStringA("close all");
        platform::media_UseClockDevices(false);
        PageFixture::TearDown();
    }

    // A page window of 400 x 300 with the page window handler, titled with `page`.
    Window page_window(const std::string& page = "C:\\Corsi\\pagina.pag") {
        return keep(platform::win_Create(platform::w_TopLevel, {0, 0, 400, 300}, page, 0, {}, {1},
                                         shell::win_finestra_principale_eh()));
    }
    // A wave file of `ms` milliseconds at C:\Corsi\<name>.
    void wave(const std::string& name, int ms) {
        ASSERT_TRUE(platform::write_wave(host("c/Corsi/" + QString::fromStdString(name)).toStdString(),
                                         std::vector<std::int16_t>(static_cast<std::size_t>(8 * ms), 0), 1, 8000));
    }
    bool logged(const std::string& line) const {
        return std::find(media_log.begin(), media_log.end(), line) != media_log.end();
    }
    static std::size_t count(const pagedb::Database& db, const char* kind) { return db.count(kind); }
    static std::string string_fact(const pagedb::Database& db, const char* kind) {
        auto f = db.first(Pattern::any(kind));
        return f ? f->args()[0].as_string() : "<none>";
    }
    static void set(pagedb::Database& db, const char* kind, Term value) {
        shell::set_single(db, Term::compound(kind, {std::move(value)}));
    }

    std::vector<std::string> media_log;
};

}  // namespace media_test
