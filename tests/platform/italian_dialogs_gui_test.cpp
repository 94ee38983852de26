// Qt's own dialogs in Italian beyond their labels: the sizes in the file dialogs' lists ("131
// byte", "1,16 KiB"), the style names of the font dialog ("Grassetto corsivo"); and the numbers
// the program writes itself keep the point whatever the locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <functional>
#include <optional>
#include <cstdio>

#include "gui_fixture.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/desktop_modals.h"
#include "platform/gui/font.h"
#include "platform/gui/italian_font_dialog.h"

using namespace platform;

namespace {

// Polls `done` with the event loop running, for up to five seconds.
bool settles(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

template <typename T>
T* shown_dialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) return d;
    return nullptr;
}

class ItalianDialogsTest : public GuiTest {};

// The sizes in a file dialog's list, as the user reads them: Italian unit and decimal comma.
TEST_F(ItalianDialogsTest, FileSizesReadInItalian) {
    QTemporaryDir folder;
    const struct {
        const char* name;
        int bytes;
        const char* shown;
    } files[] = {{"piccolo.pag", 131, "131 byte"}, {"medio.pag", 1190, "1,16 KiB"}, {"grande.bmp", 2621440, "2,50 MiB"}};
    for (const auto& f : files) {
        QFile out(folder.filePath(f.name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(f.bytes, 'x'));
    }
    QFileDialog dialog(nullptr, "Apri pagina", folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_TRUE(model);
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const QString path = folder.filePath(f.name);
        ASSERT_TRUE(settles([&] { return !model->index(path, 1).data().toString().isEmpty(); }));
        EXPECT_EQ(model->index(path, 1).data().toString(), f.shown);
    }
}

// The headers of the file dialogs' detailed lists, as drawn with Qt's own column widths (no widths
// kept from an earlier use): each column holds its Italian header in the header's font with the
// style's margins, in the page chooser and in the folder chooser alike.
TEST_F(ItalianDialogsTest, TheFileDialogsShowTheirColumnHeadersWhole) {
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    set_modal_provider(make_desktop_modals());
    const std::function<void()> choosers[] = {
        [] { dlg_GetFileName("*.pag", {{"Pagina", "*.pag"}}, "Apri pagina", 0); },
        [] { dlg_GetDirectoryName("Cartella", ""); },
    };
    for (const auto& choose : choosers) {
        QStringList cut;
        int columns = 0;
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = nullptr;
            settles([&] { return (dialog = shown_dialog<QFileDialog>()) != nullptr; });
            ASSERT_TRUE(dialog);
            for (QHeaderView* header : dialog->findChildren<QHeaderView*>()) {
                if (header->orientation() != Qt::Horizontal) continue;
                const QFontMetrics metrics(header->font());
                const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                for (int i = 0; i < header->count(); ++i, ++columns) {
                    const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                    if (!header->isSectionHidden(i) && header->sectionSize(i) < metrics.horizontalAdvance(text) + margins)
                        cut << text + " " + QString::number(header->sectionSize(i));
                }
            }
            dialog->reject();
        });
        choose();
        EXPECT_GE(columns, 4);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(", ").toStdString();
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

TEST_F(ItalianDialogsTest, StyleNamesReadInItalianWordByWord) {
    const std::pair<const char*, const char*> names[] = {
        {"Regular", "Normale"},         {"Bold", "Grassetto"},
        {"Italic", "Corsivo"},          {"Bold Italic", "Grassetto corsivo"},
        {"Oblique", "Obliquo"},         {"Condensed Bold Oblique", "Condensato grassetto obliquo"},
        {"Book", "Normale"},            {"Light", "Leggero"},
        {"Grassetto corsivo", "Grassetto corsivo"},  // already Italian
        {"Wide", "Wide"},               // no Italian known: as it is
    };
    for (const auto& [english, italian] : names) EXPECT_EQ(italian_style_name(english), italian) << english;
}

// The real font dialog lists the styles of a face in Italian and shows the chosen one so in its
// field, and the font it gives is the style chosen.
TEST_F(ItalianDialogsTest, TheFontDialogShowsItalianStylesAndGivesTheStyleChosen) {
    set_modal_provider(make_desktop_modals());
    QApplication::processEvents();
    QStringList listed;
    QString field;
    QTimer::singleShot(0, [&] {
        QFontDialog* dialog = nullptr;
        settles([&] { return (dialog = shown_dialog<QFontDialog>()) != nullptr; });
        ASSERT_TRUE(dialog);
        const auto lists = dialog->findChildren<QListView*>(Qt::FindDirectChildrenOnly);
        const auto fields = dialog->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        ASSERT_GE(lists.size(), 2);
        ASSERT_GE(fields.size(), 2);
        QListView* styles = lists[1];
        auto* delegate = qobject_cast<QStyledItemDelegate*>(styles->itemDelegate());
        ASSERT_TRUE(delegate);
        int bold_italic = -1;
        for (int row = 0; row < styles->model()->rowCount(); ++row) {
            const QModelIndex index = styles->model()->index(row, 0);
            listed << delegate->displayText(index.data(), QLocale());
            if (index.data().toString() == "Bold Italic") bold_italic = row;
        }
        ASSERT_GE(bold_italic, 0);
        styles->setCurrentIndex(styles->model()->index(bold_italic, 0));
        field = fields[1]->text();
        dialog->accept();
    });
    const auto chosen = dlg_ChooseFont(font_Create(ff_Times, 0, 12));
    EXPECT_TRUE(listed.contains("Grassetto corsivo")) << listed.join(", ").toStdString();
    EXPECT_TRUE(listed.contains("Normale"));
    EXPECT_FALSE(listed.contains("Bold Italic"));
    EXPECT_EQ(field, "Grassetto corsivo");
    ASSERT_TRUE(chosen);
    const QFont font = qfont_from_bytes(*chosen);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
}

// What the font dialog showed when it opened, and the record it gave.
struct FontDialogRun {
    QString face, style, size;
    std::optional<FontBytes> answer;
};

// Opens the real font dialog on `stored` through the program's font chooser, reads its face, style
// and size fields as drawn, lets `touch` change it (nothing by default) and presses OK.
FontDialogRun run_font_dialog(const FontBytes& stored, const std::function<void(QFontDialog&)>& touch = {}) {
    set_modal_provider(make_desktop_modals());
    FontDialogRun run;
    QTimer::singleShot(0, [&] {
        QFontDialog* dialog = nullptr;
        settles([&] { return (dialog = shown_dialog<QFontDialog>()) != nullptr; });
        ASSERT_TRUE(dialog);
        const auto fields = dialog->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        ASSERT_GE(fields.size(), 3);
        run = {fields[0]->text(), fields[1]->text(), fields[2]->text(), std::nullopt};
        if (touch) touch(*dialog);
        dialog->accept();
    });
    run.answer = dlg_ChooseFont(stored);
    return run;
}

// Picks the item of the dialog's list `which` (0 faces, 1 styles, 2 sizes) whose own text is `item`.
void pick_in_font_list(QFontDialog& dialog, int which, const QString& item) {
    QListView* list = dialog.findChildren<QListView*>(Qt::FindDirectChildrenOnly).at(which);
    const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, item, 1,
                                                       Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << item.toStdString();
    list->setCurrentIndex(found.front());
}

// The bytes of `stored` where `given` differs from it.
std::vector<std::size_t> changed_bytes(const FontBytes& stored, const FontBytes& given) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < std::max(stored.size(), given.size()); ++i)
        if (i >= stored.size() || i >= given.size() || stored[i] != given[i]) at.push_back(i);
    return at;
}

// A font record as a page stores it, with the face that this machine may lack and the bytes after
// the face's end that Windows leaves there.
FontBytes stored_font(const char* face, int height, int weight, bool italic) {
    FontRecord r;
    r.height = height;
    r.weight = weight;
    r.italic = italic ? 1 : 0;
    r.pitch_and_family = 0x12;
    r.face = face;
    FontBytes bytes = font_record_to_bytes(r);
    bytes.back() = 0x7F;
    return bytes;
}

// The font dialog opens on the record's own face (its stand-in here), style and size, and OK with
// nothing touched gives the record back byte for byte, its face name included.
TEST_F(ItalianDialogsTest, TheFontDialogOpensOnTheStoredFontAndOkKeepsItsBytes) {
    const struct {
        FontBytes stored;
        const char* face;
        const char* style;
        const char* size;
    } cases[] = {
        {stored_font("Times New Roman", -32, 700, false), "Liberation Serif", "Grassetto", "24"},
        {stored_font("Times New Roman", -16, 400, false), "Liberation Serif", "Normale", "12"},
        {stored_font("Courier New", -13, 400, true), "Liberation Mono", "Corsivo", "10"},
        {stored_font("Arial", -21, 700, true), "Liberation Sans", "Grassetto corsivo", "16"},
        {stored_font("Liberation Serif", -32, 0, false), "Liberation Serif", "Normale", "24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(font_record_from_bytes(c.stored).face + " " + c.style);
        const FontDialogRun run = run_font_dialog(c.stored);
        EXPECT_EQ(run.face, c.face);
        EXPECT_EQ(run.style, c.style);
        EXPECT_EQ(run.size, c.size);
        ASSERT_TRUE(run.answer);
        EXPECT_EQ(*run.answer, c.stored);
    }
}

// A style or a size changed in the dialog changes only its own bytes of the record.
TEST_F(ItalianDialogsTest, AStyleOrSizeChangedInTheFontDialogChangesOnlyItsBytes) {
    const FontBytes title = stored_font("Times New Roman", -32, 700, false);
    const struct {
        const char* what;
        int list;
        const char* item;
        std::vector<std::size_t> bytes;
        FontRecord expected;
    } cases[] = {
        {"style", 1, "Bold Italic", {20}, font_record_from_bytes(stored_font("Times New Roman", -32, 700, true))},
        {"style", 1, "Regular", {16, 17}, font_record_from_bytes(stored_font("Times New Roman", -32, 400, false))},
        {"size", 2, "36", {0}, font_record_from_bytes(stored_font("Times New Roman", -48, 700, false))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.item);
        const FontDialogRun run =
            run_font_dialog(title, [&](QFontDialog& dialog) { pick_in_font_list(dialog, c.list, c.item); });
        ASSERT_TRUE(run.answer);
        EXPECT_EQ(changed_bytes(title, *run.answer), c.bytes);
        EXPECT_EQ(font_record_from_bytes(*run.answer), c.expected);
    }
}

// Page files and fields hold numbers with a point: the C library's number format stays the
// portable one under the program's Italian dialogs.
TEST_F(ItalianDialogsTest, TheProgramsOwnNumbersKeepThePoint) {
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char text[16];
    std::snprintf(text, sizeof text, "%g", 1.5);
    EXPECT_STREQ(text, "1.5");
}

}  // namespace
