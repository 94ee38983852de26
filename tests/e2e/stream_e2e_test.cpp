// A teacher makes a timed picture stream: "Immagini con timer" of the "&Presentazione" menu opens
// "stream di immagini", "Aggiungi" takes two pictures of the course through the file dialog and
// "&Applica" stores the stream; in reader mode the page window shows the two pictures in turn.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cctype>
#include <functional>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

constexpr std::uint32_t kStreamColours[] = {0xFF00FF, 0x00FFFF};  // colours no sample page uses

std::vector<std::pair<std::string, std::string>> pictures() {
    std::vector<std::pair<std::string, std::string>> files;
    for (int n = 0; n < 2; ++n) {
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(QColor::fromRgb(kStreamColours[n]));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        files.push_back({n == 0 ? "uno.bmp" : "due.bmp", bytes.toStdString()});
    }
    return files;
}

// The screen point of a point given in dialog units of the dialog "stream di immagini".
ScreenPoint in_dialog(Display* d, XWindow dialog, int x, int y) {
    return unit_point(dialog_area(d, dialog, "stream di immagini"), x, y);
}

TEST(Streams, ATeacherMakesATimedPictureStreamAndSeesItRun) {
    VoduruSession s("lezione_1.pag", "", pictures());
    ASSERT_TRUE(s.close_new_page_with_return());
    ASSERT_TRUE(s.wait_for_page_origin()) << "the page did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string page = s.folder() + "/lezione_1.pag";

    // "&Sfondi", right to "&Presentazione" ("Con toolbar" lit), then up from its foot.
    ASSERT_TRUE(walk_menu(s.display(), s.task_window(), XK_s,
                          {XK_Right, XK_Right, XK_Right, XK_Up, XK_Up, XK_Up, XK_Up}));
    const XWindow dialog = wait_for_window(s.display(), "stream di immagini");
    if (!dialog) s.keep_screenshot("no_stream_dialog.png");
    ASSERT_NE(dialog, 0u);
    for (const char* name : {"uno.bmp", "due.bmp"}) {
        for (int attempt = 0; attempt < 5 && find_windows(s.display(), "Carica il file grafico").empty(); ++attempt) {
            focus(s.display(), dialog);
            click(s.display(), in_dialog(s.display(), dialog, 150, 43));  // "Aggiungi"
            wait_until([&] { return !find_windows(s.display(), "Carica il file grafico").empty(); }, std::chrono::seconds(10));
        }
        ASSERT_TRUE(choose_file(s.display(), "Carica il file grafico", s.folder() + "/" + name, [&] {
            return !find_windows(s.display(), "stream di immagini").empty() &&
                   find_windows(s.display(), "Carica il file grafico").empty();
        })) << name;
    }
    // "&Applica": a key that comes before the file dialog's end has given the dialog back its
    // input is lost, so it is pressed again until the page holds the stream (applying twice
    // stores the same stream).
    ASSERT_TRUE(press_until(s.display(), "stream di immagini", [&] { chord(s.display(), XK_Alt_L, XK_a); }, [&] {
        const std::string text = read_file(page);
        return text.find("stream_immagini(1000,[") != std::string::npos && text.find("due.bmp") != std::string::npos;
    })) << read_file(page);

    ASSERT_TRUE(s.enter_reader_mode());
    for (std::uint32_t colour : kStreamColours)
        EXPECT_TRUE(wait_until([&] {
            const Shot shot = screenshot(s.display());
            return count_colour(shot, colour, 0, 0, shot.width, shot.height) > 1000;
        })) << std::hex << colour;
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("stream.png");
}

}  // namespace
}  // namespace e2e
