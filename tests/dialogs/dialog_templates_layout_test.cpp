// Every dialog template of the program drawn offscreen with the font its dialog is drawn with:
// every text fits its control, no two controls overlap unless their template rectangles do (a
// closed drop-down list one line high), every control lies inside its dialog, no shown control
// crosses the title or a line of a group box as drawn, the layout picture shows whole in its
// picture control and every icon control shows its icon; every entry that a dialog puts into a
// drop-down list shows whole in the list's closed box.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogs/animated_button_dialog.h"
#include "dialogs/animation_builder.h"
#include "dialogs/bitmap_preview.h"
#include "dialogs/button_automation_dialogs.h"
#include "dialogs/button_dialog.h"
#include "dialogs/colour_swatches.h"
#include "dialogs/drawing_defaults_dialog.h"
#include "dialogs/hotspot_dialog.h"
#include "dialogs/image_dialog.h"
#include "dialogs/layout_picker.h"
#include "dialogs/lesson_dialog.h"
#include "dialogs/link_dialog.h"
#include "dialogs/mark_dialogs.h"
#include "dialogs/page_control_dialog.h"
#include "dialogs/page_copies_dialog.h"
#include "dialogs/picture_preview.h"
#include "dialogs/rich_text_dialog.h"
#include "dialogs/setup_dialogs.h"
#include "dialogs/shape_dialog.h"
#include "dialogs/shape_preview.h"
#include "dialogs/slide_show_dialog.h"
#include "dialogs/stream_dialogs.h"
#include "dialogs/text_details_dialog.h"
#include "dialogs/text_style_dialog.h"
#include "dialogs/tree_dialog.h"
#include "dialogs/video_dialog.h"
#include "dialogs/video_marking_dialog.h"
#include "editing/selection_state.h"
#include "pagedb/term.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/task_window.h"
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

// The width of the widest of `lines`, its spaces at either end left out.
int widest_line_width(const QStringList& lines, const QFontMetrics& metrics) {
    int width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line.trimmed()));
    return width;
}

// Where the style puts the text of a push button, check box or radio button.
QRect button_text_room(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(contents, &option, button);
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
        const int width = widest_line_width(lines, metrics);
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
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return cut(button->text(), button_text_room(button));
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

// The lines of a group box as its widget draws them, found in its pixels (those that differ from
// the dialog's background at its top-left corner), in the widget's coordinates: the top line is
// the first row drawn left of the title, the left and right lines the first and last columns
// drawn three quarters down, the bottom line the last row drawn in the middle. Each line is a
// dark line with a light one beside it inside, so two pixels wide.
struct FrameLines {
    int top = -1, left = -1, right = -1, bottom = -1;
};

FrameLines frame_lines(QWidget* box) {
    const QImage seen = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb outside = seen.pixel(0, 0);
    FrameLines lines;
    const int row = (seen.height() * 3) / 4;
    for (int y = 0; y < seen.height() && lines.top < 0; ++y)
        if (seen.pixel(3, y) != outside) lines.top = y;
    for (int x = 0; x < seen.width() && lines.left < 0; ++x)
        if (seen.pixel(x, row) != outside) lines.left = x;
    for (int x = seen.width() - 1; x >= 0 && lines.right < 0; --x)
        if (seen.pixel(x, row) != outside) lines.right = x;
    for (int y = seen.height() - 1; y >= 0 && lines.bottom < 0; --y)
        if (seen.pixel(seen.width() / 2, y) != outside) lines.bottom = y;
    return lines;
}

// Where a group box draws, in the dialog's coordinates: its title with the top line (every row
// down to the top line's light pixel, the box's whole width) and its other three lines.
struct FrameBand {
    const char* what;
    QRect where;
};

std::vector<FrameBand> drawn_bands(QWidget* box) {
    const FrameLines l = frame_lines(box);
    const QPoint at = box->pos();
    const int below_top = l.top + 2;
    return {{"on the title or the top line", QRect(0, 0, box->width(), below_top).translated(at)},
            {"on the left line", QRect(l.left, 0, 2, box->height()).translated(at)},
            {"on the right line", QRect(l.right - 1, 0, 2, box->height()).translated(at)},
            {"on the bottom line", QRect(0, l.bottom - 1, box->width(), 2).translated(at)}};
}

// The room a control shows itself in: its widget, and where its text needs more (a static text
// or the text beside a check box or radio button, which start at the left), the room the text
// needs from the widget's top-left corner.
QRect shown_room(QWidget* w) {
    QSize need;
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
        const QFontMetrics metrics(label->font());
        const QStringList lines = wrapped(label->text(), label->font(), label->contentsRect().width());
        need = QSize(widest_line_width(lines, metrics), int(lines.size()) * metrics.height());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !qobject_cast<QPushButton*>(w)) {
        const int text = QFontMetrics(button->font()).horizontalAdvance(shown(button->text()));
        need = QSize(button_text_room(button).left() + text, w->height());
    }
    return need.isValid() ? w->geometry().united(QRect(w->pos(), need)) : w->geometry();
}

// For every group box of every template, as its dialog is drawn: no shown control crosses the
// box's title, its top line or any of its other lines. A control lies wholly inside the frame or
// wholly off the box; its text too, where it needs more room than its widget has.
TEST_F(DialogTemplates, NoShownControlCrossesTheLinesOfAGroupBox) {
    int boxes = 0;
    for (const DialogResource& d : resources::all_dialog_resources()) {
        const Window dialog = open(d);
        const std::vector<Window> controls = platform::win_children(dialog);
        ASSERT_EQ(controls.size(), d.controls.size());
        // A control the template hides shows in some state of its dialog ("&Crea", "Esegui").
        for (Window c : controls) platform::win_SetState(c, {platform::wsf_Visible});
        platform::flush_events();
        for (std::size_t g = 0; g < controls.size(); ++g) {
            QWidget* box = widget_of(controls[g]);
            if (!qobject_cast<QGroupBox*>(box)) continue;
            SCOPED_TRACE(std::to_string(d.id) + " " + d.title + ", group box \"" + d.controls[g].text + "\"");
            ++boxes;
            const std::vector<FrameBand> bands = drawn_bands(box);
            ASSERT_GE(frame_lines(box).top, 0);
            for (std::size_t i = 0; i < controls.size(); ++i) {
                if (i == g) continue;
                QWidget* w = widget_of(controls[i]);
                const QRect room = shown_room(w);
                for (const FrameBand& band : bands) {
                    EXPECT_FALSE(room.intersects(band.where))
                        << "control " << d.controls[i].id << " \"" << d.controls[i].text << "\" at "
                        << room.x() << "," << room.y() << " " << room.width() << "x" << room.height() << " "
                        << band.what;
                }
            }
        }
        platform::win_Destroy(dialog);
    }
    EXPECT_GT(boxes, 0);
}

// The room a drop-down list gives the entry it shows closed: its edit field as the style lays it
// out, less the pixel kept free at either side; an editable list's edit line less its margins.
int entry_room(QComboBox* combo) {
    if (QLineEdit* line = combo->lineEdit()) {
        const QMargins m = line->textMargins();
        return line->contentsRect().width() - m.left() - m.right() - 4;
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() - 2;
}

// The entries of a drop-down list that its closed box cuts, each with the room it needs and has.
std::vector<std::string> cut_entries(QComboBox* combo) {
    const QFontMetrics metrics(combo->font());
    const int room = entry_room(combo);
    std::vector<std::string> cut;
    for (int i = 0; i < combo->count(); ++i) {
        const int width = metrics.horizontalAdvance(combo->itemText(i));
        if (width > room)
            cut.push_back("\"" + combo->itemText(i).toStdString() + "\" needs " + std::to_string(width) + ", has " +
                          std::to_string(room));
    }
    return cut;
}

// The titles of the templates that hold a drop-down list.
std::set<std::string> titles_with_lists() {
    std::set<std::string> titles;
    for (const DialogResource& d : resources::all_dialog_resources())
        for (const DialogControl& c : d.controls)
            if (c.kind == DialogControl::Kind::DropDownList || c.kind == DialogControl::Kind::SortedDropDownList ||
                c.kind == DialogControl::Kind::DropDown)
                titles.insert(d.title);
    return titles;
}

// Looks at every dialog as its opener fills it: the drop-down entries its lists cut are kept by
// the dialog's title, and the dialog is closed.
class ListEntries : public platform::ModalProvider {
public:
    platform::ModalAnswer run(const platform::ModalRequest& r) override {
        if (r.kind == platform::ModalKind::dialog) look_at(r.dialog);
        return platform::answer_cancel();
    }
    void look_at(Window dialog) {
        const std::string title = platform::win_GetText(dialog);
        auto& cut = seen[title];
        for (Window c : platform::win_children(dialog))
            if (auto* combo = qobject_cast<QComboBox*>(widget_of(c)))
                for (const std::string& entry : cut_entries(combo))
                    cut.push_back("control " + std::to_string(platform::win_rec(c).ctl_id) + ": " + entry);
        if (platform::win_Exists(dialog)) platform::win_Destroy(dialog);
    }
    std::map<std::string, std::vector<std::string>> seen;
};

// Every entry that each dialog puts into its drop-down lists shows whole in the list's closed box:
// every template that holds a drop-down list is opened by its own opener, as the program opens it.
TEST_F(DialogTemplates, EveryDropDownEntryShowsWholeInItsClosedList) {
    open_text(dialogs_test::kBackground);
    shell::set_task_defaults();
    set_mode("voduru");
    for (const char* list : {"gradiente.lst", "lista_movimento_testo.lst", "listacompleta.lst", "forme.lst"}) copy_template(list);
    auto entries = std::make_shared<ListEntries>();
    platform::set_modal_provider(entries);
    editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", {40, 30, 200, 150});
    shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "nuovo"));
    shell::set_single(pagedb::database_stato(), shell::str_fact("allineamento", "0x0000 0x0000 2 2 8421504 16777215 0"));
    const Window task = platform::vpi_GetTaskWin();
    const std::vector<std::function<void()>> openers = {
        [&] { dialogs::dlg_animazioni_Create(page); },
        [&] { dialogs::dlg_pulsanti_animati_Create(page, "", "", "auto", "100"); },
        [&] { dialogs::dlg_frase_Create(page); },
        [&] { dialogs::dlg_automposizione_lezione_Create(task, "Immagine e Suono"); },
        [&] { dialogs::dlg_coordinate_Create(page, "", ""); },
        [&] { dialogs::dlg_specifiche_controlli_Create(page, "bottone", "", "", {}); },
        [&] { dialogs::dlg_file_rtf_Create(page, "", "", "no", "no"); },
        [&] { dialogs::dlg_immagini1_Create(page, "", "stira", "1000 1 1"); },
        [&] {
            dialogs::dlg_immagini_Create(page, "", "", "",
                                         {"0", "0", "0", "0", "niente", "nessuna", "mano", "", "", "niente", "nessuna", "mano",
                                          "", "", "inset", "nessuna", "mano", "", "", "niente", "nessuna", "freccia", "", ""});
        },
        [&] { dialogs::dlg_robot_Create(page); },
        [&] { dialogs::dlg_link_Create(page); },
        [&] { dialogs::dlg_gradient_Create(page); },
        [&] { dialogs::dlg_transizione_Create(page, "2000", "1", "1"); },
        [&] { dialogs::dlg_visualizza_le_immagini_di_una_cartella_Create(page); },
        [&] { dialogs::dlg_stream_di_pagine_Create(page); },
        [&] { dialogs::dlg_automazione_pulsanti_Create(page); },
        [&] { dialogs::dlg_forme_Create(page); },
        [&] { dialogs::dlg_configura_font_Create(page); },
        [&] { dialogs::dlg_setup_disegni_Create(page); },
        [&] { dialogs::dlg_specifiche_testo_Create(page, "", "", ""); },
        [&] { dialogs::dlg_video_Create(page, "", "", "down"); },
        [&] { dialogs::dlg_albero_Create(page, "", "alto", "8"); },
    };
    for (const auto& open_it : openers) {
        shell::trap(open_it);
        for (Window parent : {page, task})
            for (Window w : platform::win_children(parent))
                if (platform::win_Exists(w) && platform::win_GetType(w) == platform::w_ModelessDialog) entries->look_at(w);
        platform::flush_events();
    }
    for (const std::string& title : titles_with_lists()) {
        SCOPED_TRACE(title);
        const auto it = entries->seen.find(title);
        if (it == entries->seen.end()) {
            ADD_FAILURE() << "not opened";
            continue;
        }
        EXPECT_EQ(it->second, std::vector<std::string>{});
    }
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
