// Native controls standing on a window: the kinds, their front handler seeing the input first,
// and marks that only the program changes.
#include <QAbstractButton>
#include <QLineEdit>

#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/picture.h"
#include "tests/platform/control_input.h"
#include "tests/platform/gui_fixture.h"

using namespace platform;

// Checks native controls through one shared log: the page's handler adds what controls tell their
// parent, and a front handler set on a control adds the input it sees, so comparing the whole log
// proves both which events arrived and their order. Tests clear the log between steps, or entries
// from an earlier step would fail the next comparison.
class ControlTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        page = top(300, 200, Handler([this](Window, const Event& e) {
            // Only control notifications are logged, as "control id/notification"; the page's
            // other events would otherwise mix into the exact comparisons.
            if (e.kind == e_control) log.push_back("control " + std::to_string(e.id) + "/" + std::to_string(e.notification));
            return false;
        }));
    }
    // A front handler that logs the events it sees and handles those of `handled`.
    Handler front(std::vector<EventKind> handled) {
        // The list is captured by value because the handler runs long after this call has
        // returned.
        return Handler([this, handled](Window, const Event& e) {
            log.push_back(std::to_string(e.kind) + " " + std::to_string(e.point.x) + "," + std::to_string(e.point.y) +
                          (e.kind == e_char ? " key " + std::to_string(e.key) : ""));
            return std::find(handled.begin(), handled.end(), e.kind) != handled.end();
        });
    }
    Window page;
};

TEST_F(ControlTest, EachKindStandsOnTheWindowAtItsRectangleWithItsText) {
    struct Case {
        int kind;
        const char* text;
        const char* shown;
    };
    int id = 0;
    for (const Case& c : {Case{ctl_PushButton, "Via", "Via"}, Case{ctl_DefPushButton, "Ok", "Ok"},
                          Case{ctl_CheckBox, "Citt\xE0", "Citt\xE0"}, Case{ctl_Radio, "Si", "Si"},
                          Case{ctl_Edit, "Roma", "Roma"}, Case{ctl_ListBox, "", ""}}) {
        SCOPED_TRACE(c.kind);
        // The rectangle uses the id before it is incremented, so controls stack 25 pixels apart:
        // the first gets id 1 and spans 20 to 40 down the page, the sixth gets id 6 and spans 145
        // to 165.
        const Rct rect{10, 20 + id * 25, 110, 40 + id * 25};
        ++id;
        const Window control = win_CreateControl(c.kind, rect, c.text, page, id);
        EXPECT_EQ(win_GetCtlHandle(page, id), control);
        EXPECT_EQ(win_GetParent(control), page);
        EXPECT_EQ(win_GetText(control), c.shown);
        EXPECT_EQ(win_GetOuterRect(control), rect);
        EXPECT_TRUE(win_IsVisible(control));
    }
    // The list box is the sixth case above, hence id 6; reordering the cases breaks this lookup.
    const Window list = win_GetCtlHandle(page, 6);
    lbox_Add(list, -1, "Milano");
    lbox_Add(list, -1, "Bari");
    EXPECT_EQ(lbox_GetItem(list, 1), "Bari") << "rows stay in the order they were added";
}

TEST_F(ControlTest, KindsThatCannotStandOnAWindowAndPictureParentsAreRefused) {
    const Window picture = pict_Open({0, 0, 50, 50});
    // Each case has a single wrong thing: the static text gets a valid parent, and the edit field
    // is a kind the page accepts.
    expect_run_errors({
        {"a static text", [&] { win_CreateControl(ctl_Static, {0, 0, 20, 20}, "x", page, 1); }, kErrInvalidParameter},
        {"a picture parent", [&] { win_CreateControl(ctl_Edit, {0, 0, 20, 20}, "x", picture, 1); }, kErrInvalidParameter},
    });
    pict_Destroy(pict_Close(picture));
}

// The front handler sees each input first, in the control's own coordinates; what it handles
// the control never sees, what it declines the control processes as usual.
TEST_F(ControlTest, TheFrontHandlerSeesTheInputFirst) {
    const Window button = win_CreateControl(ctl_PushButton, {10, 10, 100, 40}, "Via", page, 1);
    win_SetSubClassHandler(button, front({e_mousedown, e_mouseup}));
    control_input::click(button, {7, 8});
    // The point is 7,8 and not 17,18, though the button stands at 10,10 on the page.
    EXPECT_EQ(log, (std::vector<std::string>{"5 7,8", "6 7,8"})) << "handled: the button is not clicked";
    log.clear();
    // The new handler replaces the earlier one: each event is logged once below, not twice.
    win_SetSubClassHandler(button, front({}));
    control_input::click(button, {7, 8});
    EXPECT_EQ(log, (std::vector<std::string>{"5 7,8", "6 7,8", "control 1/0"})) << "declined: the button clicks";

    const Window edit = win_CreateControl(ctl_Edit, {10, 50, 100, 70}, "", page, 2);
    win_SetSubClassHandler(edit, front({e_char}));
    log.clear();
    control_input::answer(edit, "roma");
    // The helper sets the whole text at once instead of sending letter keys, so there is one
    // change notification and the only key event is Enter, character 13.
    EXPECT_EQ(log, (std::vector<std::string>{"control 2/1", "9 0,0 key 13"})) << "typing is told, Enter offered";
    EXPECT_EQ(win_GetText(edit), "roma");

    const Window list = win_CreateControl(ctl_ListBox, {110, 10, 200, 100}, "", page, 3);
    lbox_Add(list, -1, "uno");
    win_SetSubClassHandler(list, front({e_mousedbl}));
    log.clear();
    // The helper selects the row first, which gives notification 3/2, then sends a lone double
    // click at 4,4 in the viewport; the frame makes that 5,5.
    control_input::double_click_row(list, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"control 3/2", "8 5,5"}))
        << "the row chosen is told; the double click reaches the front handler only, at its point in the list (whose rows lie inside its 1-pixel frame)";
}

TEST_F(ControlTest, CheckBoxesAndRadioButtonsKeepTheirMark) {
    const Window check = win_CreateControl(ctl_CheckBox, {10, 10, 100, 30}, "a", page, 1);
    const Window radio = win_CreateControl(ctl_Radio, {10, 40, 100, 60}, "b", page, 2);
    const Window other = win_CreateControl(ctl_Radio, {10, 70, 100, 90}, "c", page, 3);
    ctl_SetChecked(page, 3, true);
    for (Window w : {check, radio}) control_input::click(w);
    EXPECT_FALSE(ctl_IsChecked(page, 1));
    EXPECT_FALSE(ctl_IsChecked(page, 2));
    EXPECT_TRUE(ctl_IsChecked(page, 3)) << "radio buttons on one window do not clear each other";
    // The log was not cleared after ctl_SetChecked, so the absence of an entry for control 3 also
    // shows that a mark set by the program is not notified.
    EXPECT_EQ(log, (std::vector<std::string>{"control 1/0", "control 2/0"})) << "the clicks are still told";
    (void)other;
}

// A front handler that destroys its control (a page change) leaves the widget to the event loop.
TEST_F(ControlTest, AFrontHandlerMayDestroyItsControl) {
    const Window button = win_CreateControl(ctl_PushButton, {10, 10, 100, 40}, "Via", page, 1);
    win_SetSubClassHandler(button, Handler([](Window w, const Event& e) {
        if (e.kind == e_mousedown) win_Destroy(w);
        return true;
    }));
    // The helper sends the release only if the widget still exists after the press.
    control_input::click(button);
    EXPECT_FALSE(win_Exists(button));
    // Pending events run here, so an error raised by the widget's late removal would be caught by
    // the check below.
    flush_events();
    EXPECT_TRUE(errors.empty());
}
