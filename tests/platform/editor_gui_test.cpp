// Text editor windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "gui_fixture.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/draw.h"
#include "platform/gui/editor.h"
#include "platform/gui/font.h"
#include "platform/gui/menu.h"
#include "platform/gui/window_registry.h"

using namespace platform;

// These tests open an editor window with some text and check it through the platform calls,
// looking at the Qt widget behind it for the font and for key input. Text goes in and comes out as
// single-byte characters. Keys are sent straight to the window's canvas and handled before the
// call returns, so the text can be read at once.
class EditorTest : public GuiTest {
protected:
    Window editor(const std::string& text, Handler h = {}) {
        EditOptions o;
        o.text = text;
        MenuItem save;
        save.id = 10606;
        save.text = "&Salva testo pagina...";
        save.enabled = false;
        return make(edit_Create(w_TopLevel, {20, 40, 320, 240}, "pagina.pag", MenuDesc{{save}}, {},
                                {2, 9, 5, 6, 4, 18, 17, 8, 7}, o, std::move(h)));
    }
    static void press(Window w, Qt::Key key, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(win_rec(w).canvas, &down);
    }
};

TEST_F(EditorTest, KeepsTextAsBytesAndCutsToTheClipboard) {
    const Window w = editor("citt\xE0 1\r\nseconda");
    EXPECT_EQ(edit_GetText(w), "citt\xE0 1\nseconda") << "the editor keeps lines, not carriage returns";
    win_SetFont(w, font_Create(ff_Times, 0, 8));
    // 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
    EXPECT_EQ(win_rec(w).canvas->font().pixelSize(), 11);
    EXPECT_FALSE(menu_IsEnabled(w, 10606));
    // Positions count characters: the accented letter is one byte, so 0 to 5 is the whole first
    // word.
    edit_SetSelection(w, 0, 5);
    edit_Cut(w);
    EXPECT_EQ(cb_GetString(), "citt\xE0");
    EXPECT_EQ(edit_GetText(w), " 1\nseconda");
}

TEST_F(EditorTest, KeysGoToTheHandlerFirstAndTheRestToTheEditor) {
    const Window w = editor("  a", Handler([this](Window, const Event& e) {
        // Returning false passes the key on to the editor; true keeps it away, so the delete key
        // is logged and changes nothing.
        if (e.kind != e_keydown || e.key != k_Del) return false;
        log.push_back("delete");
        return true;
    }));
    edit_SetSelection(w, 3, 3);
    press(w, Qt::Key_Delete);
    press(w, Qt::Key_Return, "\r");
    press(w, Qt::Key_B, "b");
    EXPECT_EQ(log, (std::vector<std::string>{"delete"}));
    EXPECT_EQ(edit_GetText(w), "  a\n  b") << "a new line keeps the indentation";
}
