#pragma once
// A page window over the page engine's fixture, with picture files written into the program
// folder (C:\Corsi) and readers of the window's pixels and of the registry entries.
#include <QImage>
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "tests/shell/page_fixture.h"

namespace render_test {

using platform::Colour;
using platform::Window;

inline constexpr Colour kRed = 255, kGreen = 65280, kBlue = 16711680, kWhite = 16777215, kGrey = 8421504;
inline constexpr Colour kYellow = 65535, kBlack = 0;

inline QRgb qt_rgb(Colour c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

class PicturePageTest : public page_test::PageFixture {
protected:
    static constexpr const char* kTag = "C:\\Corsi\\pagina.pag";

    void SetUp() override {
        PageFixture::SetUp();
        set_flag("pagine_proibite", "non proibite");
    }

    // A top-level window titled with the page file, its client area cleared to grey.
    Window page_window(int width = 200, int height = 150) {
        const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, width, height}, kTag, 0, {}, {1}, {}));
        platform::win_Clear(w, kGrey);
        return w;
    }

    static void set_flag(const char* kind, const std::string& value) {
        shell::set_single(pagedb::database_stato(), shell::str_fact(kind, value));
    }
    static std::string flag(const char* kind) {
        auto fact = pagedb::database_stato().first(pagedb::Pattern::any(kind));
        return fact ? fact->args()[0].as_string() : "<none>";
    }

    // Saves the image as C:\Corsi\<name> and gives that Windows name.
    std::string save(const QImage& image, const std::string& name) {
        EXPECT_TRUE(image.save(host(QString::fromStdString("c/Corsi/" + name)), "BMP"));
        return "C:\\Corsi\\" + name;
    }
    // A file of that name that no picture reader can read.
    std::string corrupt(const std::string& name) {
        make_file(QString::fromStdString("c/Corsi/" + name), "not a picture");
        return "C:\\Corsi\\" + name;
    }

    // An image in `left` on its left half and `right` on its right half.
    static QImage halves(int width, int height, Colour left, Colour right) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(qt_rgb(right));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width / 2; ++x) image.setPixel(x, y, qt_rgb(left));
        return image;
    }

    static Colour pixel(Window w, int x, int y) { return platform::win_GetPixel(w, {x, y}); }

    // The registry entries, newest first, as "kind|s1|s2|s3|l,t,r,b".
    static std::vector<std::string> registry() {
        std::vector<std::string> out;
        for (const pagedb::Term& f : pagedb::database_stato().all(pagedb::Pattern::any("struttura_unica"))) {
            const auto& a = f.args();
            const auto& r = a[5].args();
            out.push_back(a[1].as_string() + "|" + a[2].as_string() + "|" + a[3].as_string() + "|" + a[4].as_string() +
                          "|" + std::to_string(r[0].as_integer()) + "," + std::to_string(r[1].as_integer()) + "," +
                          std::to_string(r[2].as_integer()) + "," + std::to_string(r[3].as_integer()));
        }
        return out;
    }
    // The string lists of the registry entries, newest first.
    static std::vector<std::vector<std::string>> registered_strings() {
        std::vector<std::vector<std::string>> out;
        for (const pagedb::Term& f : pagedb::database_stato().all(pagedb::Pattern::any("struttura_unica"))) {
            out.emplace_back();
            for (const pagedb::Term& s : f.args()[6].items()) out.back().push_back(s.as_string());
        }
        return out;
    }
};

}  // namespace render_test
