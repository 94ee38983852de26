// Dialogs built from descriptions, their controls, and modal dialogs driven by a script.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QListWidget>
#include <QTest>

#include "gui_fixture.h"
#include "pagedb/run_error.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/window_registry.h"

using namespace platform;

namespace {

constexpr int kName = 101, kKinds = 102, kSorted = 103, kBold = 104, kAsk = 105, kId = 10568;

DialogDesc sample_dialog() {
    DialogDesc d;
    d.title = "Nuova pagina";
    d.rect = {100, 100, 400, 300};
    d.controls = {
        dialog_control(kName, ctl_Edit, {10, 10, 200, 30}, "temporanea.pag"),
        dialog_control(kKinds, ctl_ListBox, {10, 40, 200, 100}),
        dialog_control(kSorted, ctl_SortedCombo, {10, 110, 200, 130}),
        dialog_control(kBold, ctl_CheckBox, {10, 140, 200, 160}, "Grassetto"),
        dialog_control(kAsk, ctl_PushButton, {210, 10, 290, 30}, "Chiedi"),
        dialog_control(1, ctl_DefPushButton, {210, 150, 250, 170}, "OK"),
        dialog_control(2, ctl_PushButton, {250, 150, 290, 170}, "Annulla"),
    };
    return d;
}

}  // namespace

class DialogTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        res_RegisterDialog(kId, sample_dialog());
    }

    // The handler of the sample dialog: fills the lists on create, asks a question for kAsk and
    // logs the values when OK is pressed, leaving the closing to the default processing.
    Handler handler() {
        return Handler([this](Window dlg, const Event& e) {
            if (e.kind == e_create) {
                for (const char* k : {"prima", "tabella"}) lbox_Add(win_GetCtlHandle(dlg, kKinds), -1, k);
                for (const char* k : {"zeta", "alfa", "emme"}) lbox_Add(win_GetCtlHandle(dlg, kSorted), -1, k);
                return true;
            }
            if (e.kind == e_control && e.id == kAsk) {
                log.push_back("ask " + std::to_string(dlg_Ask("Domanda", "?", {"Si", "No"})));
                return true;
            }
            if (e.kind == e_control && e.id == 1) {
                const Window kinds = win_GetCtlHandle(dlg, kKinds);
                log.push_back(ctl_GetText(dlg, kName) + "|" + lbox_GetItem(kinds, lbox_GetSelIndex(kinds)) + "|" +
                              (ctl_IsChecked(dlg, kBold) ? "bold" : "plain"));
            }
            return false;
        });
    }
};

TEST_F(DialogTest, ModalDialogIsFilledByTheScriptAndClosedByOk) {
    modals->push([](const ModalRequest& r) {
        EXPECT_EQ(r.kind, ModalKind::dialog);
        ctl_SetText(r.dialog, kName, "pag_2.pag");
        lbox_SetSel(win_GetCtlHandle(r.dialog, kKinds), 1);
        ctl_Click(r.dialog, kBold);
        ctl_Click(r.dialog, kAsk);  // opens a question of its own
        ctl_Click(r.dialog, 1);
        EXPECT_FALSE(win_Exists(r.dialog)) << "an OK the handler leaves closes the dialog";
        return answer_button(0);
    });
    modals->push(answer_button(1));
    const Window dlg = win_CreateResDialog(w_ModalDialog, kId, {}, handler());
    EXPECT_FALSE(win_Exists(dlg));
    EXPECT_EQ(log, (std::vector<std::string>{"ask 1", "pag_2.pag|tabella|bold"}));
}

TEST_F(DialogTest, ModalDialogTheScriptLeavesOpenEndsWithTheScript) {
    modals->push(answer_cancel());
    const Window dlg = win_CreateResDialog(w_ModalDialog, kId, {}, handler());
    EXPECT_FALSE(win_Exists(dlg));
    EXPECT_TRUE(log.empty());
}

TEST_F(DialogTest, ModelessDialogStaysUntilCancel) {
    const Window dlg = make(win_CreateResDialog(w_ModelessDialog, kId, {}, handler()));
    ASSERT_TRUE(win_Exists(dlg));
    const Window sorted = win_GetCtlHandle(dlg, kSorted);
    EXPECT_EQ((std::vector<std::string>{lbox_GetItem(sorted, 0), lbox_GetItem(sorted, 1), lbox_GetItem(sorted, 2)}),
              (std::vector<std::string>{"alfa", "emme", "zeta"}));
    EXPECT_EQ(lbox_CountAll(win_GetCtlHandle(dlg, kKinds)), 2);
    EXPECT_EQ(win_GetParent(sorted), dlg);
    ctl_Enable(dlg, kName, false);
    EXPECT_FALSE(win_IsEnabled(win_GetCtlHandle(dlg, kName)));
    ctl_Click(dlg, 2);
    EXPECT_FALSE(win_Exists(dlg));
}

TEST_F(DialogTest, UnknownResourcesAndControlsAreRunErrors) {
    const Window dlg = make(win_CreateResDialog(w_ModelessDialog, kId, {}, {}));
    expect_run_errors({
        {"dialog", [] { win_CreateResDialog(w_ModalDialog, 424242, {}, {}); }, kErrResourceNotFound},
        {"control", [&] { win_GetCtlHandle(dlg, 999); }, kErrControlNotFound},
        {"items of an edit", [&] { lbox_Add(win_GetCtlHandle(dlg, kName), -1, "x"); }, kErrInvalidParameter},
    });
}

TEST_F(DialogTest, CustomControlsAreChildWindowsOfTheirClass) {
    ctl_RegisterClass("anteprima", Handler([this](Window, const Event& e) {
        if (e.kind == e_create) log.push_back("preview created");
        return false;
    }));
    DialogDesc d = sample_dialog();
    ControlDesc preview = dialog_control(200, ctl_Custom, {10, 180, 110, 230});
    preview.class_name = "anteprima";
    d.controls.push_back(preview);
    const Window dlg = make(win_CreateDynDialog(w_ModelessDialog, d, {}, {}));
    const Window c = win_GetCtlHandle(dlg, 200);
    EXPECT_EQ(win_GetClientRect(c), (Rct{0, 0, 100, 50}));
    EXPECT_EQ(log, (std::vector<std::string>{"preview created"}));
}

// Esc in a dialog is its Cancel (control 2), whatever has the focus: a box with only OK closes, a
// dialog with Cancel cancels, and a disabled Cancel keeps the dialog open.
TEST_F(DialogTest, EscCancelsEveryDialog) {
    struct Case {
        const char* name;
        std::vector<ControlDesc> controls;
        bool cancel_enabled;
        bool closes;
    };
    const Case cases[] = {
        {"only OK", {dialog_control(1, ctl_DefPushButton, {10, 10, 60, 30}, "OK")}, true, true},
        {"OK and Cancel", sample_dialog().controls, true, true},
        {"Cancel disabled", sample_dialog().controls, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogDesc d = sample_dialog();
        d.controls = c.controls;
        log.clear();
        const Window dlg = make(win_CreateDynDialog(w_ModelessDialog, d, {}, Handler([this](Window, const Event& e) {
                                                        if (e.kind == e_control) log.push_back("control " + std::to_string(e.id));
                                                        return false;
                                                    })));
        if (!c.cancel_enabled) ctl_Enable(dlg, 2, false);
        QWidget* focus = win_rec(win_GetCtlHandle(dlg, 1)).frame;  // Esc goes first to the focused button
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(focus, &esc);
        EXPECT_EQ(win_Exists(dlg), !c.closes);
        EXPECT_EQ(log, c.closes ? std::vector<std::string>{"control 2"} : std::vector<std::string>{});
    }
}

// Enter that a control leaves (here in the list) presses the default button, unless it is disabled.
TEST_F(DialogTest, EnterPressesTheDefaultButton) {
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        log.clear();
        const Window dlg = make(win_CreateDynDialog(w_ModelessDialog, sample_dialog(), {}, Handler([this](Window, const Event& e) {
                                                        if (e.kind == e_control && e.id <= 2) log.push_back("control " + std::to_string(e.id));
                                                        return false;
                                                    })));
        if (!enabled) ctl_Enable(dlg, 1, false);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(win_rec(win_GetCtlHandle(dlg, kKinds)).frame, &enter);
        EXPECT_EQ(win_Exists(dlg), !enabled);
        EXPECT_EQ(log, enabled ? std::vector<std::string>{"control 1"} : std::vector<std::string>{});
        if (win_Exists(dlg)) win_Destroy(dlg);
    }
}

// Return on an open drop-down list takes the highlighted entry and nothing more, also when the
// pick opens a modal: the keystroke, which the window system gives to the dialog's window while
// the list is open, does not go on to press the default button. Return on the closed list then
// presses it as before.
TEST_F(DialogTest, ReturnOnAnOpenListTakesTheEntryWithoutPressingTheDefaultButton) {
    log.clear();
    bool filled = false;  // filling the list moves its selection too
    modals->push([this](const ModalRequest& r) {
        log.push_back("asked " + r.title);
        return ModalAnswer{};
    });
    const Window dlg = make(win_CreateDynDialog(w_ModelessDialog, sample_dialog(), {}, Handler([&](Window d, const Event& e) {
        if (e.kind == e_create)
            for (const char* k : {"zeta", "alfa", "emme"}) lbox_Add(win_GetCtlHandle(d, kSorted), -1, k);
        else if (e.kind == e_control && e.id == kSorted && e.notification == cn_SelChanged && filled)
            dlg_Ask("Suono", "?", {"Si", "No"});
        else if (e.kind == e_control && e.id <= 2)
            log.push_back("control " + std::to_string(e.id));
        return false;
    })));
    auto* combo = qobject_cast<QComboBox*>(win_rec(win_GetCtlHandle(dlg, kSorted)).frame.data());
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(0);
    filled = true;
    QWindow* window = win_rec(dlg).frame->windowHandle();
    ASSERT_TRUE(window);
    combo->setFocus();
    combo->showPopup();
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(log, std::vector<std::string>{"asked Suono"});
    ASSERT_TRUE(win_Exists(dlg)) << "Return on the open list closed the dialog";
    EXPECT_FALSE(combo->view()->isVisible()) << "the list did not close";
    EXPECT_EQ(combo->currentIndex(), 1);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_FALSE(win_Exists(dlg)) << "Return on the closed list did not press the default button";
    EXPECT_EQ(log, (std::vector<std::string>{"asked Suono", "control 1"}));
}

// The standard dialogs show Qt's own texts in Italian, like the rest of the program.
TEST_F(DialogTest, QtsOwnDialogTextsAreItalian) {
    EXPECT_EQ(QApplication::translate("QFileDialog", "Look in:"), "Cerca in:");
    EXPECT_EQ(QApplication::translate("QPlatformTheme", "Cancel"), "Annulla");
}

// A list box tells its dialog of a choice by the mouse once the list shows it: the row the screen
// highlights when the dialog hears of the choice is the row pressed, so a picker the dialog opens
// then stands over a list showing the entry taken. A press on the entry already chosen is a choice
// too (a dialog that opens with an entry chosen waits for it); a press below the entries is none.
// Keys tell each entry they reach; a double click tells each press and then the double click.
TEST_F(DialogTest, AListBoxTellsAChoiceByTheMouseOnceItsHighlightShowsIt) {
    bool filled = false;
    std::vector<std::string> told;
    QListWidget* list = nullptr;
    // The row drawn highlighted: the one whose left margin is not drawn in the list's ground colour.
    const auto highlighted = [&] {
        const QImage shot = list->viewport()->grab().toImage();
        const QColor ground = list->palette().color(QPalette::Base);
        for (int row = 0; row < list->count(); ++row)
            if (shot.pixelColor(2, list->visualItemRect(list->item(row)).center().y()) != ground) return row;
        return -1;
    };
    const Window dlg = make(win_CreateDynDialog(w_ModelessDialog, sample_dialog(), {}, Handler([&](Window d, const Event& e) {
        const Window kinds = win_GetCtlHandle(d, kKinds);
        if (e.kind == e_create) {
            for (const char* k : {"avanti", "indietro", "uscita"}) lbox_Add(kinds, -1, k);
            lbox_SetSel(kinds, 0);
        } else if (e.kind == e_control && e.id == kKinds && filled) {
            const std::string what = e.notification == cn_DoubleClick ? "double " : "chosen ";
            told.push_back(what + lbox_GetItem(kinds, lbox_GetSelIndex(kinds)) + " drawn " + std::to_string(highlighted()));
        }
        return false;
    })));
    filled = true;
    list = qobject_cast<QListWidget*>(win_rec(win_GetCtlHandle(dlg, kKinds)).frame.data());
    ASSERT_TRUE(list);
    win_rec(dlg).frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win_rec(dlg).frame.data()));
    const auto row = [&](int r) { return list->visualItemRect(list->item(r)).center(); };

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row(2) + QPoint(0, 60));
    EXPECT_EQ(told, (std::vector<std::string>{"chosen avanti drawn 0", "chosen indietro drawn 1", "chosen indietro drawn 1"}));

    told.clear();
    QTest::keyClick(list, Qt::Key_Down);
    // A double click as the window system gives it: a click, then a press that comes as a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row(0));
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, row(0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row(0));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, row(0));
    EXPECT_EQ(told, (std::vector<std::string>{"chosen uscita drawn 2", "chosen avanti drawn 0", "chosen avanti drawn 0",
                                              "double avanti drawn 0"}));
}
