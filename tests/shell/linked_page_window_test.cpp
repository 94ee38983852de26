/*
 * Drives the window that opens on a linked page when its button is double-clicked, from the
 * gesture on the owning page to the text written back on closing. Each window test writes uno.pag,
 * registers its button as a struttura_unica fact, opens the linked window and then compares the
 * file with the expected text. The file and the fact must describe the same button, because the
 * fact leads to the window and the file receives the new action. The last two tests check the text
 * functions alone, without windows.
 */
#include "shell/linked_page_window.h"

#include <gtest/gtest.h>

#include <functional>

#include "pagedb/state_resets.h"
#include "platform/gui/window_registry.h"
#include "shell/facts.h"
#include "shell/page_window.h"
#include "shell/window_teardown.h"
#include "tests/shell/task_fixture.h"

namespace {

using namespace platform;
using pagedb::database_stato;
using pagedb::Term;

const char* const kOwner = "C:\\lezione\\uno.pag";
const std::string kStates = R"("","","","","","","","","","","","","","","","","","","")";
// Holds "pulsanti([" in the middle of a line, so a search for the button line that ignored line
// starts would hit this one first.
const std::string kSound = "midi(\"suoni\\\\pulsanti([1]).mid\",\"\")";

// The button line with the down action `action` and the link rectangle `link`.
std::string button_line(const std::string& picture, const std::string& link, const std::string& action) {
    // substr(3) drops the first empty string and its comma from kStates, because the action is
    // written out in front of the rest.
    return "pulsanti([pulsante(\"" + picture + "\",10,10,60,40," + link + ",\"\",\"" + action + "\"," +
           kStates.substr(3) + ")])";
}

// The action text as a page file writes it: backslashes doubled.
std::string escaped(std::string text) {
    // The search resumes two characters on, past both the inserted backslash and the original one;
    // otherwise it would find the same one forever. For a\b the match is at 1, the text becomes
    // a\\b and the search goes on at 3.
    for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 2)) text.insert(at, 1, '\\');
    return text;
}

class LinkedPage : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        shell::install_linked_page_clauses();
        shell::install_teardown(shell::services());
        start_task();
        pagedb::rimetti_tutto(Term::binary(""));
        // Both pages end in 300,250, the width and height of the link rectangle 100,50,400,300
        // used by the tests, so opening there needs no other size.
        write_file("lezione/due.pag", "sfondo([colore(255,0,0,300,250)],[])\r\n");
        write_file("lezione/tre.pag", "sfondo([colore(65280,0,0,300,250)],[])\r\n");
    }

    // The owning page with one button whose down action is `action`; the page is shown and the
    // button recorded in the registry under `registered` as the button builder records it.
    void open_owner(const std::string& action, const std::string& picture = "C:\\lezione\\tasto.bmp",
                    const std::string& registered = "C:\\lezione\\tasto.bmp") {
        // The button line stands between the sound and coordinate lines, so its move to the end of
        // the file on a rewrite shows in the comparison.
        owner_text = "sfondo([colore(16777214,0,0,640,480)],[])\r\n" + kSound + "\r\n" +
                     button_line(escaped(picture), "100,50,400,300", escaped(action)) + "\r\ncoordinate([])\r\n";
        write_file("lezione/uno.pag", QByteArray::fromStdString(owner_text));
        owner = make(win_Create(w_TopLevel, {0, 0, 640, 480}, kOwner, shell::kPageMenu, task, {3, 9, 4, 17},
                                shell::win_finestra_principale_eh()));
        flush_events();
        std::vector<Term> strings;
        // Same order as in button_line after the button's own rectangle: the link's four numbers,
        // an empty string, then the action. Empty strings fill the list up to 24.
        for (const char* s : {"100", "50", "400", "300", "", action.c_str()}) strings.push_back(Term::string(s));
        while (strings.size() < 24) strings.push_back(Term::string(""));
        // The registered picture name may differ from the one in the file; tests use this to
        // separate finding a button from naming it.
        database_stato().add_front(Term::compound(
            "struttura_unica", {shell::window_term(owner), Term::string("pulsanti"), Term::string(registered),
                                Term::string(""), Term::string(kOwner), pagedb::to_term(pagedb::Rct{10, 10, 60, 40}),
                                Term::list(strings), Term::binary("")}));
    }

    // Ctrl + double click on the button; the linked-page window it opened, if any.
    Window double_click_button() {
        // The point 20,20 lies inside the button's rectangle 10,10,60,40.
        win_SendEvent(owner, ev_mouse(e_mousedbl, {20, 20}, mb_Left, ss_Ctrl));
        for (Window w : win_children(owner))
            if (win_GetType(w) == w_Child) return make(w);
        // An empty Window means that nothing opened, so callers assert on the result before using
        // it.
        return {};
    }

    Rct placed(Window w) const {
        // Measures the client area, not the outer frame, and maps its corners into the owner's
        // coordinates, the ones in which link rectangles are given.
        const Rct r = win_GetClientRect(w);
        const auto c = win_MapPoints(w, owner, {{r.left, r.top}, {r.right, r.bottom}});
        return {c[0].x, c[0].y, c[1].x, c[1].y};
    }

    std::string owner_file() const {
        // The "<missing>" text keeps a lost file from looking like an empty one in a failed
        // comparison.
        QFile file(tmp.filePath("c/lezione/uno.pag"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
    }

    // The owning page's text once the button line has moved to its end with `action` in it.
    std::string rewritten(const std::string& link, const std::string& action,
                          const std::string& picture = "C:\\lezione\\tasto.bmp") const {
        return "sfondo([colore(16777214,0,0,640,480)],[])\r\n" + kSound + "\r\ncoordinate([])\r\n" +
               button_line(escaped(picture), link, escaped(action)) + "\r\n";
    }

    Window owner;
    // The exact text last written to uno.pag, kept as the reference for closes that must change
    // nothing.
    std::string owner_text;
};

// The window opens at the link's rectangle on the linked page; closing it writes the button's
// down action back with the page shown and the window's rectangle, the rest of the file intact.
TEST_F(LinkedPage, CloseBoxWritesTheActionOfTheWindowsPlaceAndPage) {
    // The held buttons are set apart from the button that the event names, so a move can say
    // whether the left button is still down.
    const auto mouse = [](EventKind kind, Pnt p, int buttons) {
        Event e = ev_mouse(kind, p, mb_Left);
        e.buttons = buttons;
        return e;
    };
    const struct {
        const char* name;
        std::function<void(Window)> gesture;
        const char* link;
        const char* action;
    } cases[] = {
        {"closed at once", [](Window) {}, "100,50,400,300", "-c:\\lezione\\due.pag 100 50 400 300"},
        {"dragged",
         [&](Window w) {
             // The pointer goes from 10,10 to 30,20, a shift of 20 and 10, so 100,50,400,300
             // becomes 120,60,420,310 with its size kept.
             win_SendEvent(w, mouse(e_mousedown, {10, 10}, 1));
             win_SendEvent(w, mouse(e_mousemove, {30, 20}, 1));
             win_SendEvent(w, mouse(e_mouseup, {30, 20}, 0));
         },
         "120,60,420,310", "-c:\\lezione\\due.pag 120 60 420 310"},
        {"released outside, then moved over it",
         [&](Window w) {
             // No button-up arrives here. The move with no button held must end the drag, and the
             // later move with the button down must not resume it, so the rectangle stays put.
             win_SendEvent(w, mouse(e_mousedown, {10, 10}, 1));
             win_SendEvent(w, mouse(e_mousemove, {30, 20}, 0));
             win_SendEvent(w, mouse(e_mousemove, {50, 40}, 1));
         },
         "100,50,400,300", "-c:\\lezione\\due.pag 100 50 400 300"},
        {"resized", [](Window w) { win_Move(w, {100, 50, 500, 350}); }, "100,50,500,350",
         "-c:\\lezione\\due.pag 100 50 500 350"},
        {"another page picked",
         [&](Window w) {
             // The answer is queued first because the double click asks for the page while it is
             // being handled. The picked name is stored with its capital C, unlike the name taken
             // from the action, which comes out in lower case.
             modals->push(answer_text("C:\\lezione\\tre.pag"));
             win_SendEvent(w, ev_mouse(e_mousedbl, {5, 5}, mb_Left));
         },
         "100,50,400,300", "-C:\\lezione\\tre.pag 100 50 400 300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mixed-case name goes in so that the window title and the written action can show the
        // lower-case form. Writing uno.pag anew also gives every case the same starting text.
        open_owner("-C:\\Lezione\\Due.pag 100 50 400 300");
        const Window linked = double_click_button();
        ASSERT_TRUE(linked);
        EXPECT_EQ(win_GetText(linked), "c:\\lezione\\due.pag");
        EXPECT_EQ(placed(linked), (Rct{100, 50, 400, 300}));
        c.gesture(linked);
        win_SendEvent(linked, Event{e_closerequest});
        EXPECT_FALSE(win_Exists(linked));
        EXPECT_EQ(owner_file(), rewritten(c.link, c.action));
        win_Destroy(owner);
    }
}

// The button is found by its registry entry also when its picture was found under another path,
// and keeps the name its page stores.
TEST_F(LinkedPage, ButtonFoundWhenItsPictureWasFoundElsewhereKeepsItsStoredName) {
    write_file("Corsi/pulsanti/tasto.bmp", "x");
    // The page stores the E: path while the registry holds the one under C:\Corsi\pulsanti, so
    // comparing the two names directly would not match. The file written above exists at the
    // registered path.
    open_owner("-c:\\lezione\\due.pag 100 50 400 300", "E:\\vecchio\\tasto.bmp", "C:\\Corsi\\pulsanti\\tasto.bmp");
    const Window linked = double_click_button();
    ASSERT_TRUE(linked);
    win_SendEvent(linked, Event{e_closerequest});
    EXPECT_FALSE(win_Exists(linked));
    EXPECT_EQ(owner_file(),
              rewritten("100,50,400,300", "-c:\\lezione\\due.pag 100 50 400 300", "E:\\vecchio\\tasto.bmp"));
}

// Leaving without a change: a right double click, or a close whose button cannot be found,
// which says so. The page file stays as it was.
TEST_F(LinkedPage, DiscardedOrUnmatchedCloseLeavesThePageFile) {
    // In the second case the registry names a picture in C:\altrove, which the page's stored
    // C:\lezione\tasto.bmp does not match, so the close gives one note.
    const struct {
        const char* name;
        const char* registered;
        bool right_double_click;
        std::size_t notes;
    } cases[] = {
        {"right double click", "C:\\lezione\\tasto.bmp", true, 0},
        {"button not in the remembered list", "C:\\altrove\\tasto.bmp", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open_owner("-c:\\lezione\\due.pag 100 50 400 300", "C:\\lezione\\tasto.bmp", c.registered);
        const Window linked = double_click_button();
        ASSERT_TRUE(linked);
        // The log keeps growing over the cases, so only the difference from this count belongs to
        // the close.
        const std::size_t logged = modals->log().size();
        if (c.right_double_click) {
            win_SendEvent(linked, ev_mouse(e_mousedbl, {5, 5}, mb_Right));
        } else {
            modals->push(answer_button(0));
            win_SendEvent(linked, Event{e_closerequest});
        }
        EXPECT_FALSE(win_Exists(linked));
        EXPECT_EQ(modals->log().size() - logged, c.notes);
        EXPECT_EQ(owner_file(), owner_text);
        win_Destroy(owner);
    }
}

// Only a Ctrl, Alt or Shift double click on an action that names a page opens a window; the
// others say why.
TEST_F(LinkedPage, DoubleClickWithoutAPageLinkGivesANote) {
    // Ctrl and Shift together do not count as either key alone, the second action names no page,
    // and the third has a page and a rectangle but a trailing <x>, which gets a different note.
    const struct {
        const char* action;
        int shift;
        const char* note;
    } cases[] = {
        {"-c:\\lezione\\due.pag 100 50 400 300", ss_Ctrl | ss_Shift,
         "Questa procedura del pulsante non \xE8 collegata con una pagina"},
        {"<pag.successiva>", ss_Ctrl, "Questa procedura del pulsante non \xE8 collegata con una pagina"},
        {"-c:\\lezione\\due.pag 100 50 400 300 <x>", ss_Ctrl, "Questo tipo di finestra non \xE8 visibile in questo modulo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        open_owner(c.action);
        modals->push(answer_button(0));
        win_SendEvent(owner, ev_mouse(e_mousedbl, {20, 20}, mb_Left, c.shift));
        // The emptiness test must come first, since front() on an empty list is undefined.
        EXPECT_TRUE(win_children(owner).empty() || win_GetType(win_children(owner).front()) != w_Child);
        ASSERT_FALSE(modals->log().empty());
        EXPECT_EQ(modals->log().back().text, c.note);
        win_Destroy(owner);
    }
}

// The first character and whatever follows the rectangle are kept; a missing rectangle is added,
// and words standing in its place are dropped. An action without a page link gives nullopt. The
// "\xB0" literal is split from "C:" because the hex escape would otherwise take the C as another
// digit.
TEST(LinkedPageText, ActionPointsAtThePageAndRectangle) {
    const struct {
        const char* old_action;
        const char* expected;
    } cases[] = {
        {"-c:\\lezione\\due.pag 100 50 400 300", "-T 1 2 3 4"},
        {"\xB0" "C:\\A.PAG 100 50 400 300 <effetto 3>", "\xB0T 1 2 3 4 <effetto 3>"},
        {"-c:\\a.pag", "-T 1 2 3 4"},
        {"-c:\\a.pag nessun rettangolo", "-T 1 2 3 4"},
    };
    for (const auto& c : cases) EXPECT_EQ(shell::relink_action(c.old_action, "T", {1, 2, 3, 4}), c.expected) << c.old_action;
    EXPECT_EQ(shell::relink_action("<pag.successiva>", "T", {1, 2, 3, 4}), std::nullopt);
}

// The matching line is removed and the new one is appended at the end, so a, button, b becomes a,
// b, button. The same characters inside another line's string do not count, and a button line
// without a closing newline gives nullopt.
TEST(LinkedPageText, ButtonLineIsOnlyALineThatBeginsWithIt) {
    const struct {
        const char* text;
        std::optional<std::string> expected;
    } cases[] = {
        {"a\npulsanti([x])\nb\n", "a\nb\npulsanti(L)\n"},
        {"pulsanti([x])\nb\n", "b\npulsanti(L)\n"},
        {"s(\"pulsanti([\")\npulsanti([x])\nb\n", "s(\"pulsanti([\")\nb\npulsanti(L)\n"},
        {"s(\"pulsanti([\")\nb\n", std::nullopt},
        {"a\npulsanti([x])", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(shell::replace_button_line(c.text, "L"), c.expected) << c.text;
}

}  // namespace
