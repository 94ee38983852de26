// A teacher makes a tree and a table on an empty page through their dialogs: "Albero" (then
// "Tab") of the "Oggetti" menu by its key, a rectangle drawn with the mouse, the tree file typed
// into the dialog's file field, the table's row from a title and a page chosen with "Pag...";
// each shows on the page and the page file keeps it; in reader mode the table shows its page.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/dialog_steps.h"

namespace e2e {
namespace {

// A white page with lezione_1's band at its foot, by which the page is found on the screen.
const std::string kWhiteBandPage =
    "sfondo([colore(16777215,0,0,640,480),colore(14737632,0,430,640,480)],[])\r\n";

// The background of "vero.pag", the page of the table's tab.
constexpr std::uint32_t kVeroGreen = 0xCCFFCC;

// A control's point of a dialog, from its place in dialog units, a few pixels into the control.
ScreenPoint in_dialog(const DialogArea& dialog, int x_units, int y_units) {
    const ScreenPoint corner = unit_point(dialog, x_units, y_units);
    return {corner.x + 12, corner.y + 6};
}

// Types text made of characters that are their own unshifted keys (small letters, digits, dot).
void type_plain(Display* d, const std::string& text) {
    for (char c : text) key(d, static_cast<unsigned long>(c));
}

// The item `downs` below the first of the "Oggetti" menu, then a rectangle drawn from `from` to
// `to` (page points); gives the dialog `title` that opens, or 0.
XWindow draw_object(VoduruSession& s, ScreenPoint origin, int downs, ScreenPoint from, ScreenPoint to,
                    const std::string& title) {
    if (!walk_menu(s.display(), s.task_window(), XK_g, std::vector<unsigned long>(std::size_t(downs), XK_Down)))
        return 0;
    drag(s.display(), at(origin, from), at(origin, to));
    const XWindow dialog = wait_for_window(s.display(), title);
    if (dialog) focus(s.display(), dialog);
    return dialog;
}

// Pixels of the page rectangle that are not white.
int marked_pixels(VoduruSession& s, ScreenPoint origin, ScreenPoint from, ScreenPoint to) {
    const Shot shot = screenshot(s.display());
    return (to.x - from.x) * (to.y - from.y) -
           count_colour(shot, 0xFFFFFF, origin.x + from.x, origin.y + from.y, origin.x + to.x, origin.y + to.y);
}

TEST(ObjectDialogs, ATreeAndATableMadeThroughTheirDialogsShowOnThePage) {
    VoduruSession s("vuota.pag", "", {{"vuota.pag", kWhiteBandPage}});
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "the page did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string page = s.folder() + "/vuota.pag";
    const ScreenPoint tree_from{40, 40}, tree_to{300, 400}, table_from{340, 40}, table_to{620, 400};
    s.settled_page(*origin);
    ASSERT_EQ(marked_pixels(s, *origin, tree_from, tree_to), 0);
    ASSERT_EQ(marked_pixels(s, *origin, table_from, table_to), 0);

    // "Albero" is the seventh item: the tree file typed into its field, then "&Applica".
    const XWindow tree = draw_object(s, *origin, 6, tree_from, tree_to, "albero");
    ASSERT_TRUE(tree) << "no tree dialog";
    const DialogArea tree_box = dialog_area(s.display(), tree, "albero");
    click(s.display(), in_dialog(tree_box, 56, 6));
    type_plain(s.display(), "corso.alb");
    click(s.display(), in_dialog(tree_box, 30, 108));
    ASSERT_TRUE(wait_for_no_window(s.display(), "albero"));
    EXPECT_TRUE(wait_until([&] { return read_file(page).find("elenco_alberi([albero(\"corso.alb\",") != std::string::npos; }))
        << read_file(page);
    EXPECT_TRUE(wait_until([&] { return marked_pixels(s, *origin, tree_from, tree_to) > 100; })) << "no tree shows";

    // "Tab" is the sixth: a title, "Pag..." with a page typed into the file dialog, "&Applica".
    const XWindow table = draw_object(s, *origin, 5, table_from, table_to, "tabella");
    ASSERT_TRUE(table) << "no table dialog";
    const DialogArea table_box = dialog_area(s.display(), table, "tabella");
    click(s.display(), in_dialog(table_box, 38, 36));
    type_plain(s.display(), "uno");
    click(s.display(), in_dialog(table_box, 176, 36));
    ASSERT_TRUE(answer_file_dialog(s, "Carica la pagina", "vero.pag")) << "no file dialog";
    ASSERT_TRUE(press_until_closed(s, in_dialog(table_box, 30, 150), "tabella"));
    EXPECT_TRUE(wait_until([&] {
        const std::string text = read_file(page);
        return text.find("tabelle([tabella(") != std::string::npos && text.find("\"uno;") != std::string::npos &&
               text.find("vero.pag\"])") != std::string::npos;
    })) << read_file(page);
    // In author mode a table draws its tab over a blank panel: the tab is what shows of it.
    EXPECT_TRUE(wait_until([&] {
        return marked_pixels(s, *origin, {table_from.x, table_from.y - 16}, {table_from.x + 40, table_from.y - 1}) > 10;
    })) << "the table has no tab";
    EXPECT_NE(read_file(page).find("elenco_alberi([albero(\"corso.alb\","), std::string::npos) << "the tree was lost";

    // In reader mode the table shows its tab's page, the light green "vero.pag", inside its panel.
    ASSERT_TRUE(s.enter_reader_mode()) << "no reader mode";
    EXPECT_TRUE(wait_until([&] {
        const Shot shot = screenshot(s.display());
        const ScreenPoint a = at(*origin, table_from), b = at(*origin, table_to);
        return count_colour(shot, kVeroGreen, a.x, a.y, b.x, b.y) > 5000;
    })) << "the table does not show its page";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("object_dialogs.png");
}

}  // namespace
}  // namespace e2e
