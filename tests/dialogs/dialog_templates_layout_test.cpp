// Every dialog template of the program drawn offscreen with the font its dialog is drawn with:
// every text fits its control, no two controls overlap unless their template rectangles do (a
// closed drop-down list one line high), every control lies inside its dialog, the layout picture
// shows whole in its picture control and every icon control shows its icon.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogs/bitmap_preview.h"
#include "dialogs/colour_swatches.h"
#include "dialogs/layout_picker.h"
#include "dialogs/picture_preview.h"
#include "dialogs/shape_preview.h"
#include "dialogs/video_marking_dialog.h"
#include "pagedb/term.h"
#include "platform/gui/resources.h"
#include "platform/gui/window_registry.h"
#include "resources/dialogs.h"
#include "tests/dialogs/composition_fixture.h"

namespace {

using platform::Window;
using resources::DialogControl;
using resources::DialogResource;

QWidget* widget_of(Window w) { return platform::win_rec(w).frame.data(); }

// A text as a control shows it: "&" marks the mnemonic and takes no room.
QString shown(const QString& text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// The lines a static text breaks into between words at `width`.
QStringList wrapped(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// What is wrong with the way a control shows its text (its text cut on the right or below), or
// nothing. The room is what the style leaves for the text in the control's rectangle.
std::string text_fault(QWidget* w) {
    const QFontMetrics metrics(w->font());
    const auto cut = [&](const QString& text, const QRect& room) -> std::string {
        if (text.isEmpty()) return "";
        const int width = metrics.horizontalAdvance(shown(text));
        if (width <= room.width() && metrics.height() <= room.height()) return "";
        return "\"" + text.toStdString() + "\" needs " + std::to_string(width) + "x" + std::to_string(metrics.height()) +
               ", has " + std::to_string(room.width()) + "x" + std::to_string(room.height());
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty()) return "";
        const QRect room = label->contentsRect();
        const QStringList lines = wrapped(label->text(), label->font(), room.width());
        int width = 0;
        for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line.trimmed()));
        // The last line needs room down to its lowest ink only.
        const int height = int(lines.size() - 1) * metrics.height() + metrics.ascent() +
                           std::max(0, metrics.tightBoundingRect(lines.back()).bottom() + 1);
        if (width <= room.width() && height <= room.height()) return "";
        return "\"" + label->text().toStdString() + "\" needs " + std::to_string(width) + "x" + std::to_string(height) +
               ", has " + std::to_string(room.width()) + "x" + std::to_string(room.height());
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return cut(box->title(), QRect(label.left(), 0, box->width() - label.left(), box->height()));
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(w)) contents = QStyle::SE_CheckBoxContents;
        if (qobject_cast<QRadioButton*>(w)) contents = QStyle::SE_RadioButtonContents;
        return cut(button->text(), button->style()->subElementRect(contents, &option, button));
    }
    return "";
}

// A template rectangle in dialog units, right and bottom just outside.
QRect units(const DialogControl& c) { return QRect(c.x, c.y, c.w, c.h); }

class DialogTemplates : public dialogs_test::CompositionFixture {
protected:
    void SetUp() override {
        CompositionFixture::SetUp();
        dialogs::bmpctrl_register();
        dialogs::colori_register();
        dialogs::forme_register();
        dialogs::avictrl_register();
        dialogs::bmp_risorse();
        // The layout picker's preview shows the layout picture, no zone framed.
        shell::set_single(pagedb::state(), pagedb::Term::compound("arrivo_da1", {pagedb::Term::string("autocomposizione_lezione")}));
        pagedb::state().remove_all("selezionato_per_custom_5");
    }

    static Window open(const DialogResource& d) {
        return platform::win_CreateResDialog(platform::w_ModelessDialog, d.id, Window{},
                                             platform::Handler([](Window, const platform::Event&) { return false; }));
    }
};

// Every text of every template fits its control; no two controls overlap where their template
// rectangles do not (drop-down lists count one line high); every control lies in its dialog.
TEST_F(DialogTemplates, EveryTemplateReadsWholeInItsFont) {
    for (const DialogResource& d : resources::all_dialog_resources()) {
        SCOPED_TRACE(std::to_string(d.id) + " " + d.title);
        const Window dialog = open(d);
        const std::vector<Window> controls = platform::win_children(dialog);
        ASSERT_EQ(controls.size(), d.controls.size());
        const QRect client = widget_of(dialog)->rect();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogControl& c = d.controls[i];
            SCOPED_TRACE("control " + std::to_string(c.id) + " \"" + c.text + "\"");
            QWidget* w = widget_of(controls[i]);
            EXPECT_EQ(text_fault(w), "");
            if (c.x + c.w <= d.w && c.y + c.h <= d.h) {
                EXPECT_TRUE(client.contains(w->geometry())) << "outside its dialog";
            }
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                EXPECT_LT(combo->height(), 2 * QFontMetrics(combo->font()).height()) << "a closed list is one line high";
            }
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                if (!c.visible || !d.controls[j].visible || units(c).intersects(units(d.controls[j]))) continue;
                EXPECT_FALSE(w->geometry().intersects(widget_of(controls[j])->geometry()))
                    << "overlaps control " << d.controls[j].id << " \"" << d.controls[j].text << "\"";
            }
        }
        platform::win_Destroy(dialog);
    }
}

// The frame lines of a group box as its widget draws them, found in its pixels (those that differ
// from the dialog's background at its top-left corner), in the widget's coordinates: the first row
// drawn from the top (looked for near the right end, away from the title), the first and last
// columns drawn three quarters down, the last row drawn in the middle.
struct FrameLines {
    int top = -1, left = -1, right = -1, bottom = -1;
};

FrameLines frame_lines(QWidget* box) {
    const QImage seen = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb outside = seen.pixel(0, 0);
    FrameLines lines;
    const int column = seen.width() - 4, row = (seen.height() * 3) / 4;
    for (int y = 0; y < seen.height() && lines.top < 0; ++y)
        if (seen.pixel(column, y) != outside) lines.top = y;
    for (int x = 0; x < seen.width() && lines.left < 0; ++x)
        if (seen.pixel(x, row) != outside) lines.left = x;
    for (int x = seen.width() - 1; x >= 0 && lines.right < 0; --x)
        if (seen.pixel(x, row) != outside) lines.right = x;
    for (int y = seen.height() - 1; y >= 0 && lines.bottom < 0; --y)
        if (seen.pixel(seen.width() / 2, y) != outside) lines.bottom = y;
    return lines;
}

// Half the height of a dialog font's text, in vertical dialog units (eight to the text's height):
// where the top line of a group box's frame runs below the top of its rectangle.
constexpr int kTitleMiddle = 4;

// For every group box of every template: a control that lies inside the box's rectangle and that
// the template keeps off one of the frame's lines (below the title's middle, right of the left
// edge, left of the right edge, above the bottom edge) does not touch that line as drawn.
TEST_F(DialogTemplates, NoControlTouchesTheFrameOfItsGroupBox) {
    int boxes = 0;
    for (const DialogResource& d : resources::all_dialog_resources()) {
        const Window dialog = open(d);
        const std::vector<Window> controls = platform::win_children(dialog);
        ASSERT_EQ(controls.size(), d.controls.size());
        for (std::size_t g = 0; g < controls.size(); ++g) {
            const DialogControl& box = d.controls[g];
            if (box.kind != DialogControl::Kind::GroupBox || !box.visible) continue;
            SCOPED_TRACE(std::to_string(d.id) + " " + d.title + ", group box \"" + box.text + "\"");
            ++boxes;
            QWidget* frame = widget_of(controls[g]);
            const FrameLines lines = frame_lines(frame);
            ASSERT_GE(lines.top, 0);
            const QPoint at = frame->pos();
            const QRect top(at.x(), at.y() + lines.top, frame->width(), 1);
            const QRect left(at.x() + lines.left, at.y() + lines.top, 1, frame->height() - lines.top);
            const QRect right(at.x() + lines.right, at.y() + lines.top, 1, frame->height() - lines.top);
            const QRect bottom(at.x(), at.y() + lines.bottom, frame->width(), 1);
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const DialogControl& c = d.controls[i];
                if (i == g || !c.visible || !units(box).contains(units(c))) continue;
                SCOPED_TRACE("control " + std::to_string(c.id) + " \"" + c.text + "\"");
                const QRect r = widget_of(controls[i])->geometry();
                if (c.y > box.y + kTitleMiddle) { EXPECT_FALSE(r.intersects(top)) << "on the top line"; }
                if (c.x > box.x) { EXPECT_FALSE(r.intersects(left)) << "on the left line"; }
                if (c.x + c.w < box.x + box.w) { EXPECT_FALSE(r.intersects(right)) << "on the right line"; }
                if (c.y + c.h < box.y + box.h) { EXPECT_FALSE(r.intersects(bottom)) << "on the bottom line"; }
            }
        }
        platform::win_Destroy(dialog);
    }
    EXPECT_GT(boxes, 0);
}

// Every icon control shows its icon resource, whole, and the layout picker's picture control is as
// large as the layout picture and shows all of it.
TEST_F(DialogTemplates, PicturesAndIconsShowWhole) {
    int icons = 0;
    for (const DialogResource& d : resources::all_dialog_resources()) {
        const Window dialog = open(d);
        const std::vector<Window> controls = platform::win_children(dialog);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (d.controls[i].kind != DialogControl::Kind::Icon) continue;
            SCOPED_TRACE(std::to_string(d.id) + " icon " + std::to_string(d.controls[i].icon_id));
            ++icons;
            const QImage icon = platform::res_IconImage(d.controls[i].icon_id).convertToFormat(QImage::Format_RGB32);
            const QImage seen = widget_of(controls[i])->grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(icon.isNull());
            ASSERT_EQ(seen.size(), icon.size());
            EXPECT_EQ(seen, icon);
        }
        platform::win_Destroy(dialog);
    }
    EXPECT_GT(icons, 0);

    const QImage layouts(QString::fromStdString(std::string(PELAGRIN_SOURCE_DIR) + "/program/" + dialogs::kImmagineLayout));
    ASSERT_EQ(layouts.size(), QSize(220, 250));
    const Window picker = open(*resources::dialog_resource(10034));
    const Window preview = platform::win_GetCtlHandle(picker, 10036);
    platform::win_Invalidate(preview);
    platform::flush_events();
    const QImage seen = widget_of(preview)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(seen.width(), layouts.width());
    ASSERT_GE(seen.height(), layouts.height());
    EXPECT_EQ(seen.copy(QRect(QPoint(0, 0), layouts.size())), layouts.convertToFormat(QImage::Format_RGB32));
    platform::win_Destroy(picker);
}

}  // namespace
