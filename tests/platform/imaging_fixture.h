#pragma once
// A fixture for tests of the imaging calls: the window layer's fixture with drive C mapped to a
// temporary folder, where tests write picture files and name them as the program does.
#include <QImage>
#include <QTemporaryDir>

#include "gui_fixture.h"
#include "host_fixture.h"
#include "pagedb/error_codes.h"
#include "platform/imaging/bitmap_image.h"
#include "platform/imaging/dc_target.h"

class ImagingTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        platform::set_drive_root('C', dir.path());
        platform::set_current_folder("C:\\");
    }

    void TearDown() override {
        platform::reset_host_paths();
        GuiTest::TearDown();
    }

    // Saves `image` as the file `name` of drive C and gives its Windows name "C:\<name>".
    std::string save(const QImage& image, const QString& name) {
        EXPECT_TRUE(image.save(dir.filePath(name)));
        return "C:\\" + name.toStdString();
    }

    // An image of `width` x `height` filled with `colour` (a Qt colour, 0xRRGGBB).
    static QImage filled(int width, int height, QRgb colour) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    static platform::BitmapHandle bitmap_of(const QImage& image) {
        platform::BitmapHandle b;
        platform::bitmap_image(b) = platform::to_bitmap_format(image);
        return b;
    }

    // The backing image of a window, as a copy.
    static QImage pixels(platform::Window w) { return platform::dc_image(platform::GetDC(w)).copy(); }

    QTemporaryDir dir;
};
