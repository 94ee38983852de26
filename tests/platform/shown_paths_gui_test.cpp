// Full file names in controls and in the folder dialog: the user reads and types host paths, the
// program writes and reads Windows names; and Qt's file dialogs speak Italian.
#include <gtest/gtest.h>

#include <sys/time.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTimer>

#include "gui_fixture.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/desktop_modals.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window_registry.h"
#include "platform/host/drives.h"
#include "platform/host/paths.h"

using namespace platform;

namespace {

constexpr int kShownField = 301, kShownOther = 302, kShownList = 303, kShownCombo = 304, kShownLabel = 305;

DialogDesc shown_fields_dialog() {
    DialogDesc d;
    d.title = "Pulsanti";
    d.rect = {0, 0, 400, 200};
    d.controls = {dialog_control(kShownField, ctl_Edit, {10, 10, 390, 30}), dialog_control(kShownOther, ctl_Edit, {10, 40, 390, 60}),
                  dialog_control(kShownList, ctl_ListBox, {10, 70, 390, 120}), dialog_control(kShownCombo, ctl_Combo, {10, 130, 390, 150}),
                  dialog_control(kShownLabel, ctl_Static, {10, 160, 390, 180})};
    return d;
}

// Polls `done` with the event loop running, for up to five seconds.
bool shown_settles(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

}  // namespace

class ShownPathsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("Corsi/Foto"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("Corsi/FOTO"));
        QFile(host("Corsi/sole.bmp")).open(QIODevice::WriteOnly);
        set_drive_root('C', dir.path());
        set_current_folder("C:\\Corsi");
    }
    void TearDown() override {
        reset_host_paths();
        GuiTest::TearDown();
    }
    QString host(const QString& relative) const { return QDir::cleanPath(dir.filePath(relative)); }

    QTemporaryDir dir;
};

// Fields, list items, drop-down items and labels show the host path of a full Windows name and
// read back exactly what the program wrote; a host path typed into a field that holds names comes
// back as the Windows name, as typed; other texts are untouched both ways.
TEST_F(ShownPathsTest, ControlsShowHostPathsAndGiveTheProgramWindowsNames) {
    const Window d = make(win_CreateDynDialog(w_ModelessDialog, shown_fields_dialog(), {}, {}));
    const auto widget = [&](int id) { return win_rec(win_GetCtlHandle(d, id)).frame.data(); };
    const std::string sun = "C:\\CORSI\\Sole.BMP";

    ctl_SetText(d, kShownField, sun);
    ctl_SetText(d, kShownLabel, sun);
    ctl_SetText(d, kShownOther, "Titolo\\uno");
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(kShownField))->text(), host("Corsi/sole.bmp"));
    EXPECT_EQ(qobject_cast<QLabel*>(widget(kShownLabel))->text(), host("Corsi/sole.bmp"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(kShownOther))->text(), "Titolo\\uno");
    EXPECT_EQ(ctl_GetText(d, kShownField), sun);
    EXPECT_EQ(ctl_GetText(d, kShownLabel), sun);
    EXPECT_EQ(ctl_GetText(d, kShownOther), "Titolo\\uno");

    const struct {
        QString typed;
        std::string read;
    } typed[] = {
        {host("Corsi/Foto"), "C:\\Corsi\\Foto"},
        {host("Corsi/FOTO") + "/", "C:\\Corsi\\FOTO"},
        {host("Corsi/Nuova/x.bmp"), "C:\\Corsi\\Nuova\\x.bmp"},
        {"sole.bmp", "sole.bmp"},
        {"", ""},
    };
    for (const auto& t : typed) {
        qobject_cast<QLineEdit*>(widget(kShownField))->setText(t.typed);  // as the user types it
        EXPECT_EQ(ctl_GetText(d, kShownField), t.read) << t.typed.toStdString();
    }
    qobject_cast<QLineEdit*>(widget(kShownOther))->setText("/titolo");
    EXPECT_EQ(ctl_GetText(d, kShownOther), "/titolo") << "a field that never held a name";

    for (int id : {kShownList, kShownCombo}) {
        const Window items = win_GetCtlHandle(d, id);
        lbox_Add(items, -1, "prima");
        lbox_Add(items, -1, sun);
        EXPECT_EQ(lbox_GetItem(items, 0), "prima");
        EXPECT_EQ(lbox_GetItem(items, 1), sun);
    }
    EXPECT_EQ(qobject_cast<QListWidget*>(widget(kShownList))->item(1)->text(), host("Corsi/sole.bmp"));
    EXPECT_EQ(qobject_cast<QComboBox*>(widget(kShownCombo))->itemText(1), host("Corsi/sole.bmp"));
    lbox_SetSel(win_GetCtlHandle(d, kShownCombo), 1);
    EXPECT_EQ(ctl_GetText(d, kShownCombo), sun);
}

// A relative name (a link's page ".\\vero.pag") shows in the host's relative form in a field and in
// a drop-down, reads back as stored while the user leaves it, and a relative host name the user
// types there is stored in the program's form, as a name typed before was.
TEST_F(ShownPathsTest, RelativeNamesShowInTheHostsFormAndGoBackAsStored) {
    constexpr int kLink = 306;  // a drop-down with its edit line, as "Collega con :" has
    DialogDesc desc = shown_fields_dialog();
    desc.controls.push_back(dialog_control(kLink, ctl_EditCombo, {10, 185, 390, 199}));
    const Window d = make(win_CreateDynDialog(w_ModelessDialog, desc, {}, {}));
    const auto widget = [&](int id) { return win_rec(win_GetCtlHandle(d, id)).frame.data(); };
    for (int id : {kShownField, kLink}) ctl_SetText(d, id, ".\\vero.pag");
    EXPECT_EQ(qobject_cast<QLineEdit*>(widget(kShownField))->text(), "./vero.pag");
    EXPECT_EQ(qobject_cast<QComboBox*>(widget(kLink))->currentText(), "./vero.pag");
    for (int id : {kShownField, kLink}) EXPECT_EQ(ctl_GetText(d, id), ".\\vero.pag");

    qobject_cast<QLineEdit*>(widget(kShownField))->setText("./falso.pag");
    EXPECT_EQ(ctl_GetText(d, kShownField), ".\\falso.pag");
    qobject_cast<QComboBox*>(widget(kLink))->setEditText("../indice.pag");
    EXPECT_EQ(ctl_GetText(d, kLink), "..\\indice.pag");
}

// A link's page after its action mark, alone or within the link's text, shows in the host's form
// in a field and in a drop-down's line, reads back as stored while the user leaves it, and comes
// back in the program's form, the rest as the user changed it, once the user changes the text.
TEST_F(ShownPathsTest, NamesAfterALinksMarkShowInTheHostsFormAndGoBackAsStored) {
    constexpr int kLink = 306;
    DialogDesc desc = shown_fields_dialog();
    desc.controls.push_back(dialog_control(kLink, ctl_EditCombo, {10, 185, 390, 199}));
    const Window d = make(win_CreateDynDialog(w_ModelessDialog, desc, {}, {}));
    const auto shown = [&](int id) {
        QWidget* w = win_rec(win_GetCtlHandle(d, id)).frame.data();
        if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
        return qobject_cast<QLineEdit*>(w)->text();
    };
    const auto type = [&](int id, const QString& text) {
        QWidget* w = win_rec(win_GetCtlHandle(d, id)).frame.data();
        if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setEditText(text);
        else qobject_cast<QLineEdit*>(w)->setText(text);
    };
    const QString sun = host("Corsi/sole.bmp");
    const struct {
        std::string stored;
        QString shown;
        QString edited;      // the shown text as the user changes it
        std::string stored_edit;
    } cases[] = {
        {"*.\\vero.pag", "*./vero.pag", "*./falso.pag", "*.\\falso.pag"},
        {"#C:\\CORSI\\Sole.BMP", "#" + sun, "-" + sun, "-C:\\Corsi\\sole.bmp"},
        {"\xB0..\\indice.pag", QString::fromUtf8("\u00B0../indice.pag"), QString::fromUtf8("\u00E7../indice.pag"),
         "\xE7..\\indice.pag"},
        {"|80 *.\\vero.pag 380 60 620 250;capitale=|20 *.\\falso.pag 380 60 620 250;capitale",
         "|80 *./vero.pag 380 60 620 250;capitale=|20 *./falso.pag 380 60 620 250;capitale",
         "|80 *./vero.pag 390 60 620 250;capitale=|20 *./falso.pag 380 60 620 250;capitale",
         "|80 *.\\vero.pag 390 60 620 250;capitale=|20 *.\\falso.pag 380 60 620 250;capitale"},
    };
    for (const auto& c : cases) {
        for (int id : {kShownField, kLink}) {
            SCOPED_TRACE(c.stored + (id == kLink ? " drop-down" : " field"));
            ctl_SetText(d, id, c.stored);
            EXPECT_EQ(shown(id), c.shown);
            EXPECT_EQ(ctl_GetText(d, id), c.stored);
            type(id, c.edited);
            EXPECT_EQ(ctl_GetText(d, id), c.stored_edit);
        }
    }
}

// The real folder dialog: it opens in the folder it is given (a Windows name), shows host paths
// only, speaks Italian (its button, the kind and the date of a folder in its list), and gives a
// host path typed into it back as the Windows name, with the case the user typed.
TEST_F(ShownPathsTest, TheFolderDialogOpensInTheGivenFolderSpeaksItalianAndTakesANativePath) {
    const QDateTime noon(QDate(2026, 12, 15), QTime(12, 30));
    const timeval times[2] = {{noon.toSecsSinceEpoch(), 0}, {noon.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(::utimes(host("Corsi/Foto").toLocal8Bit().constData(), times), 0);
    set_modal_provider(make_desktop_modals());
    QApplication::processEvents();  // nothing of the tests before reaches the dialog
    struct Seen {
        QString directory, field, button, kind, date;
    } seen;
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        shown_settles([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<QFileDialog*>(w); f && f->isVisible()) dialog = f;
            return dialog != nullptr;
        });
        ASSERT_TRUE(dialog);
        auto* model = dialog->findChild<QFileSystemModel*>();
        auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_TRUE(model && field && buttons);
        shown_settles([&] { return !model->index(host("Corsi/Foto"), 3).data().toString().isEmpty(); });
        const QModelIndex foto = model->index(host("Corsi/Foto"));
        seen.directory = dialog->directory().absolutePath();
        seen.field = field->text();
        seen.button = buttons->button(QDialogButtonBox::Open)->text().remove(u'&');
        seen.kind = foto.siblingAtColumn(2).data().toString();
        seen.date = foto.siblingAtColumn(3).data().toString();
        field->setText(host("Corsi/FOTO"));
        buttons->button(QDialogButtonBox::Open)->click();
    });
    const auto chosen = dlg_GetDirectoryName("Cambia DIR ...", "C:\\corsi");
    EXPECT_EQ(seen.directory, host("Corsi"));
    EXPECT_FALSE(seen.field.contains(u'\\')) << seen.field.toStdString();
    EXPECT_EQ(seen.button, "Scegli");
    EXPECT_EQ(seen.kind, "Cartella");
    EXPECT_EQ(seen.date, QLocale(QLocale::Italian, QLocale::Italy).toString(noon, QLocale::ShortFormat));
    EXPECT_EQ(chosen, "C:\\Corsi\\FOTO");
}
