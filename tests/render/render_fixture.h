#pragma once
// The page-engine fixture with what the child windows of a page need: a page window whose title
// is a page file and whose handler logs the events it gets, pictures whose pixel (x, y) has the
// colour (x, y, 128), and readers of the facts the render library writes.
#include <QImage>
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/registry.h"
#include "shell/handles.h"
#include "tests/shell/page_fixture.h"

namespace render_test {

using platform::Window;
using pagedb::Pattern;
using pagedb::Term;

inline constexpr const char* kPageFile = "C:\\Corsi\\pagina.pag";

class RenderFixture : public page_test::PageFixture {
protected:
    // A top-level page window of 400 x 300 titled with the page file.
    Window page_window() {
        platform::Handler log([this](Window, const platform::Event& e) {
            received.push_back(e);
            return false;
        });
        return keep(platform::win_Create(platform::w_TopLevel, {0, 0, 400, 300}, kPageFile, 0, {}, {1}, log));
    }

    // A picture whose pixel (x, y) is colour_at(x, y).
    static platform::Picture picture(int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 128));
        return platform::pict_FromImage(image);
    }
    static platform::Colour colour_at(int x, int y) { return platform::vpi_ComposeRGB(x % 256, y % 256, 128); }

    static std::vector<Term> facts(const pagedb::Database& db, const char* kind) {
        return db.all(Pattern::any(kind));
    }
    static std::string first_string(const pagedb::Database& db, const char* kind) {
        auto fact = db.first(Pattern::any(kind));
        return fact ? fact->args()[0].as_string() : "<none>";
    }

    std::vector<platform::Event> received;  // events of the page window, oldest first
};

}  // namespace render_test
