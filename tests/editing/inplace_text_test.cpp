// Typing a simple text on the page: a box over the band, committed by the next left press on the
// page; an existing text opened in the box is replaced only by the commit, and stays on the page
// when the box goes without one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "editing/inplace_text.h"
#include "editing/list_primitives.h"
#include "editing/selection_state.h"
#include "platform/gui/editor.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/menu.h"
#include "platform/gui/window_registry.h"
#include "pagedb/clipboard_text.h"
#include "shell/page_saving.h"
#include "tests/editing/editing_fixture.h"

namespace editing_test {
namespace {

class InPlaceText : public EditingFixture {
protected:
    std::optional<Window> box() const {
        auto f = pagedb::database_stato().first(pagedb::Pattern::any("finestra_di_edit_testo_semplice"));
        if (!f) return std::nullopt;
        return shell::window_of(f->args()[0]);
    }
    static bool box_flag() {
        return shell::holds(pagedb::database_stato(), "presente_il_testo_semplice", "vero");
    }
    static std::vector<pagedb::TestoSem> texts() {
        auto f = pagedb::database_pagina().first(pagedb::Pattern::any("testo_semplice"));
        return f ? pagedb::from_list_fact<pagedb::TestoSem>(*f).value_or(std::vector<pagedb::TestoSem>{})
                 : std::vector<pagedb::TestoSem>{};
    }
};

TEST_F(InPlaceText, ABoxOverTheBandCommitsIntoANewText) {
    set_mode("testo semplice");
    drag({600, 300}, {520, 250});
    const auto b = box();
    ASSERT_TRUE(b);
    EXPECT_TRUE(box_flag());
    EXPECT_TRUE(platform::menu_IsEnabled(page, 10617));
    platform::edit_SetText(*b, "Buongiorno");
    EXPECT_TRUE(press(10, 400));
    EXPECT_FALSE(platform::win_Exists(*b));
    EXPECT_FALSE(box_flag());
    EXPECT_FALSE(box());
    const auto list = texts();
    ASSERT_EQ(list.size(), 2u);
    const pagedb::TestoSem expected{"", "", "0", "Buongiorno", {520, 250, 600, 300}, kLayout, {}, 0};
    EXPECT_EQ(pagedb::term_to_string(pagedb::to_term(list.front())), pagedb::term_to_string(pagedb::to_term(expected)));
    EXPECT_NE(text_of("pagina.pag").find(pagedb::term_to_string(pagedb::to_term(expected))), std::string::npos);
    EXPECT_EQ(editing::tipo_operazione(), "testo semplice");
    EXPECT_EQ(snapshot_count(), 1u);
}

TEST_F(InPlaceText, AnEditedTextIsReplacedOnlyByTheCommit) {
    const std::string before = text_of("pagina.pag");
    EXPECT_TRUE(double_click(120, 20));
    const auto b = box();
    ASSERT_TRUE(b);
    EXPECT_EQ(platform::edit_GetText(*b), "Ciao");
    EXPECT_EQ(platform::win_GetClientRect(*b).width(), 100);
    EXPECT_EQ(text_of("pagina.pag"), before);  // nothing deleted while the box is open
    EXPECT_EQ(snapshot_count(), 0u);
    platform::edit_SetText(*b, "Salve");
    press(10, 400);
    Objects expected;
    expected.text.text = "Salve";
    EXPECT_EQ(text_of("pagina.pag"), page_text(expected));
    EXPECT_EQ(snapshot_count(), 1u);
}

// Whatever save comes while the box is open (a paste, a nudge of another object, an apply), the
// box is committed once, with its own font, in place of the text it was opened over.
TEST_F(InPlaceText, ASaveWhileTheBoxIsOpenLeavesOneCommitWithItsFont) {
    struct Case {
        const char* name;
        std::function<void()> other_save;
    };
    const Case cases[] = {
        {"paste",
         [this] {
             platform::cb_PutString(pagedb::testo_appunti(Objects{}.drawing));
             command(10618);
         }},
        {"apply of a dialog",
         [this] {
             const Window dialog = platform::win_Create(platform::w_Child, {0, 0, 20, 20}, "", 0, page, {1}, {});
             shell::bibbo(dialog, page, "", *editing::ritrova_spec());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_over();
        ASSERT_TRUE(double_click(120, 20));
        const auto b = box();
        ASSERT_TRUE(b);
        c.other_save();
        platform::flush_events();
        ASSERT_TRUE(platform::win_Exists(*b));
        const std::string saved_between = text_of("pagina.pag");
        platform::edit_SetText(*b, "Salve");
        press(10, 400);
        EXPECT_FALSE(platform::win_Exists(*b));
        const auto committed = texts();
        ASSERT_EQ(committed.size(), 1u) << text_of("pagina.pag");
        EXPECT_EQ(committed[0].text, "Salve");
        EXPECT_EQ(committed[0].font, kFont);
        EXPECT_EQ(text_of("pagina.pag"), edited(saved_between, [](pagedb::Database& db) {
                      Objects o;
                      o.text.text = "Salve";
                      db.remove_all("testo_semplice");
                      db.add_front(pagedb::list_fact("testo_semplice", std::vector{o.text}));
                  }));
    }
}

// A box takes the keys typed right after it opens, with no click into it first: keys reach the
// widget that holds the focus of the active frame, as the window system hands them over.
TEST_F(InPlaceText, ABoxJustOpenedTakesTheKeysTypedAtOnce) {
    const struct {
        const char* how;
        std::function<void()> open;
        const char* before;
    } cases[] = {
        {"a band in the text mode", [this] { set_mode("testo semplice"); drag({600, 300}, {520, 250}); }, ""},
        {"a double click on a text", [this] { double_click(120, 20); }, "Ciao"},
    };
    QWidget* frame = platform::win_rec(task).frame;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        start_over();
        frame->activateWindow();
        platform::win_SetFocus(page);  // the press on the page gave it the focus
        QApplication::processEvents();
        c.open();
        const auto b = box();
        ASSERT_TRUE(b);
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        for (const char* key : {"S", "i"}) {
            QKeyEvent typed(QEvent::KeyPress, QChar(key[0]).unicode(), Qt::NoModifier, key);
            QApplication::sendEvent(focus, &typed);
        }
        EXPECT_EQ(platform::edit_GetText(*b), std::string("Si") + c.before);
        editing::close_text_box();
    }
}

TEST_F(InPlaceText, ABoxClosedWithoutCommitLeavesTheTextAndForgetsTheBox) {
    const std::string before = text_of("pagina.pag");
    double_click(120, 20);
    const auto b = box();
    ASSERT_TRUE(b);
    platform::win_Destroy(*b);
    EXPECT_FALSE(box_flag());
    EXPECT_FALSE(box());
    EXPECT_EQ(text_of("pagina.pag"), before);
    // The next press is an ordinary press again: it selects, and the insertion mode stays.
    set_mode("immagini");
    press(140, 140);
    EXPECT_EQ(editing::tipo_operazione(), "immagini");
    EXPECT_TRUE(pagedb::database_stato().contains(pagedb::Pattern::any("struttura_unica_sel")));
}

TEST_F(InPlaceText, ARightPressOnThePageIsSwallowedWhileTheBoxIsOpen) {
    set_mode("testo semplice");
    drag({600, 300}, {520, 250});
    ASSERT_TRUE(box());
    EXPECT_TRUE(press(10, 400, platform::mb_Right));
    EXPECT_FALSE(pagedb::database_pagina().contains(pagedb::Pattern::any("point")));
    EXPECT_TRUE(box());
}

TEST_F(InPlaceText, ADoubleClickInTheBoxOpensTheTextSettingsWithoutTheMark) {
    shell::set_single(pagedb::database_stato(),
                      Term::compound("specifiche_testo_semplice",
                                     {Term::string("@vola.ani"), Term::string("<storia>"), Term::string("255")}));
    set_mode("testo semplice");
    drag({600, 300}, {520, 250});
    const auto b = box();
    ASSERT_TRUE(b);
    EXPECT_TRUE(platform::win_SendEvent(*b, platform::ev_mouse(platform::e_mousedbl, {5, 5}, platform::mb_Left)));
    EXPECT_EQ(dialogs, std::vector<std::string>{"specifiche_testo(vola.ani|<storia>|255)"});
}

}  // namespace
}  // namespace editing_test
