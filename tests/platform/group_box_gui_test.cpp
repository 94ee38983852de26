// The group box of a dialog, drawn offscreen: its frame's top line runs through the middle of its
// title (the title's top is the top of the box's rectangle), the lines of its other edges lie on
// the rectangle's edges, nothing is drawn inside, and clicks go through it to the controls.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>

#include "gui_fixture.h"
#include "platform/gui/dialog.h"
#include "platform/gui/dialog_font.h"
#include "platform/gui/window_registry.h"

using namespace platform;

namespace {

constexpr int kBox = 200, kInside = 201, kUnder = 202;
const Rct kBoxRect{10, 10, 210, 110};

class GroupBoxTest : public GuiTest {
protected:
    // A modeless dialog in the font of the templates with a group box titled "Allinea il testo", a
    // radio button inside it and a push button listed before the box and lying under it.
    Window dialog(std::vector<std::string>* clicks = nullptr) {
        DialogDesc d;
        d.title = "Gruppo";
        d.rect = {50, 50, 300, 200};
        d.font = font;
        d.controls = {dialog_control(kUnder, ctl_PushButton, {150, 80, 200, 100}, "Sotto"),
                      dialog_control(kBox, ctl_GroupBox, kBoxRect, "Allinea il testo"),
                      dialog_control(kInside, ctl_Radio, {20, 40, 120, 56}, "Sinistra")};
        return make(win_CreateDynDialog(w_ModelessDialog, d, {}, Handler([clicks](Window, const Event& e) {
                                            if (clicks && e.kind == e_control)
                                                clicks->push_back(std::to_string(e.id));
                                            return false;
                                        })));
    }
    static QImage seen(Window dialog) {
        flush_events();
        return win_rec(dialog).frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    const DialogFont font{"MS Sans Serif", 8};
};

TEST_F(GroupBoxTest, TheTopLineRunsThroughTheMiddleOfTheTitle) {
    const Window d = dialog();
    const QImage shot = seen(d);
    const QFontMetrics metrics(dialog_qfont(font));
    const int line = kBoxRect.top + metrics.height() / 2;
    const int title_end = kBoxRect.left + 8 + metrics.horizontalAdvance("Allinea il testo");
    const QRgb background = shot.pixel(kBoxRect.left + 150, kBoxRect.top + 60);
    const QRgb frame = shot.pixel(kBoxRect.right - 4, line);
    EXPECT_NE(frame, background) << "no line at the title's middle";
    // The top line runs from the title to the right edge on that row, and on no row above it.
    for (int x = title_end + 4; x < kBoxRect.right - 2; ++x) {
        EXPECT_EQ(shot.pixel(x, line), frame) << x;
        for (int y = kBoxRect.top; y < line; ++y) EXPECT_EQ(shot.pixel(x, y), background) << x << "," << y;
    }
    // Left of the title too, with a gap for the title.
    EXPECT_EQ(shot.pixel(kBoxRect.left + 2, line), frame);
    EXPECT_EQ(shot.pixel(kBoxRect.left + 8 + 2, line + 1 + metrics.height() / 2 + 2), background);
    // The title's ink starts at the top of the box's rectangle, within its first rows.
    int ink_top = -1;
    for (int y = kBoxRect.top - 2; y < kBoxRect.top + metrics.height() && ink_top < 0; ++y)
        for (int x = kBoxRect.left + 8; x < title_end && ink_top < 0; ++x)
            if (shot.pixel(x, y) != background) ink_top = y;
    EXPECT_GE(ink_top, kBoxRect.top);
    EXPECT_LT(ink_top, line);
    // The other lines lie on the edges of the rectangle, the light line beside each inside it.
    const int middle = (kBoxRect.top + kBoxRect.bottom) / 2;
    EXPECT_EQ(shot.pixel(kBoxRect.left, middle), frame);
    EXPECT_EQ(shot.pixel(kBoxRect.left - 1, middle), background);
    EXPECT_EQ(shot.pixel(kBoxRect.right - 2, middle), frame);
    EXPECT_EQ(shot.pixel(kBoxRect.right, middle), background);
    EXPECT_EQ(shot.pixel(kBoxRect.left + 150, kBoxRect.bottom - 2), frame);
    EXPECT_EQ(shot.pixel(kBoxRect.left + 150, kBoxRect.bottom), background);
    // Nothing inside but the controls.
    for (int y = line + 3; y < kBoxRect.bottom - 3; ++y) EXPECT_EQ(shot.pixel(kBoxRect.left + 130, y), background) << y;
}

// A control the box lies over (listed before it) still takes the mouse: the box only frames.
TEST_F(GroupBoxTest, ClicksGoThroughTheBoxToTheControlUnderIt) {
    std::vector<std::string> clicks;
    const Window d = dialog(&clicks);
    QWidget* client = win_rec(d).frame;
    client->show();
    QWidget* target = client->childAt(QPoint(175, 90));
    ASSERT_TRUE(target);
    const QPoint at = target->mapFrom(client, QPoint(175, 90));
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
    flush_events();
    EXPECT_EQ(clicks, std::vector<std::string>{std::to_string(kUnder)});
}

}  // namespace
