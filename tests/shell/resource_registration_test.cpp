/*
 * Checks that the program's menus, accelerator keys, pictures, dialogs and toolbars can be found
 * by number once they are registered, and that menu items can be switched on and off. The fixture
 * registers the program's resources before each test, and the tests then ask the platform's lookup
 * functions. What is registered outlives a single test, so a test that replaces a dialog has to
 * put the original back.
 */
#include "shell/resource_registration.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "pagedb/run_error.h"
#include "platform/gui/accel.h"
#include "platform/gui/menu.h"
#include "platform/gui/resources.h"
#include "resources/dialogs.h"
#include "resources/pictures.h"
#include "shell/menu_enabling.h"
#include "tests/platform/gui_fixture.h"

namespace {

using namespace platform;

class Registered : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        shell::register_resources(resources::resource_dir(""));
    }

    // Searches depth first through the submenus and gives the first match, or nullptr. A separator
    // is never the answer, even when its id fits. The pointer leads into the given list and is
    // valid only as long as that list.
    static const MenuItem* find(const std::vector<MenuItem>& items, int id) {
        for (const MenuItem& item : items) {
            if (item.id == id && !item.separator) return &item;
            if (const MenuItem* inner = find(item.items, id)) return inner;
        }
        return nullptr;
    }
};

TEST_F(Registered, MenusKeepTheirTextsKeysAndGreyedItems) {
    struct Case {
        int menu, item;
        const char* text;
        bool enabled;
    };
    for (const Case& c : {Case{10695, 10659, "Word Processor\tctrl + W", true}, Case{10695, 10701, "Aiuto", true},
                          Case{10599, 10612, "&Ripristina\tCtrl+Z", false}, Case{10595, 10598, "Esci", true}}) {
        const MenuItem* item = find(res_Menu(c.menu).items, c.item);
        // Ends the test when the item is missing, since the next checks read through the pointer.
        ASSERT_NE(item, nullptr) << c.item;
        EXPECT_EQ(item->text, c.text);
        EXPECT_EQ(item->enabled, c.enabled) << c.item;
    }
}

TEST_F(Registered, AcceleratorKeysGiveTheirCommands) {
    // The key table has to be loaded before accel_Command can be asked about its keys.
    accel_Load(9001);
    struct Case {
        int key, shift, command;
    };
    // The last row is the counterpart of the first: N with Ctrl gives 10696, while N alone gives
    // 0, which stands for no command.
    for (const Case& c : {Case{'N', ss_Ctrl, 10696}, Case{'A', ss_Ctrl, 10697}, Case{'W', ss_Ctrl, 10659},
                          Case{k_F1 + 6, 0, 10630}, Case{k_Esc, 0, 10597}, Case{k_Right, ss_Alt, 10631},
                          Case{k_Del, ss_Ctrl, 10614}, Case{'N', 0, 0}})
        EXPECT_EQ(accel_Command(c.key, c.shift), c.command) << c.key << "+" << c.shift;
}

TEST_F(Registered, PicturesIconsAndCursorsAreThere) {
    EXPECT_EQ(res_Bitmap(10724).size(), QSize(20, 20));
    EXPECT_EQ(res_Bitmap(10749).size(), QSize(20, 20));
    EXPECT_TRUE(res_HasIcon(10710));
    EXPECT_TRUE(res_HasIcon(10711));
    // 10724 is a picture, as checked above, but having a picture does not make a number an icon.
    EXPECT_FALSE(res_HasIcon(10724));
    EXPECT_TRUE(res_HasCursor(10816));
}

// Pictures are registered by their files and decoded when first asked for: a file that cannot be
// decoded counts as absent, and one removed before its first use is absent too.
TEST_F(Registered, PicturesAreDecodedWhenFirstAskedFor) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder + "/10710.bmp"));  // an icon too
    ASSERT_TRUE(picture.save(folder + "/4711.bmp"));
    ASSERT_TRUE(picture.save(folder + "/4712.bmp"));
    QFile broken(folder + "/4713.bmp");
    // The file begins with the two letters of a bitmap header but holds no picture, so it fails
    // only when it is decoded and not when it is registered.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write("BM not a picture") > 0);
    broken.close();
    shell::register_resources(folder.toStdString());
    // The removal comes after the registration and before any lookup of 4712. Had the file been
    // decoded while registering, the picture would still be found below.
    ASSERT_TRUE(QFile::remove(folder + "/4712.bmp"));
    EXPECT_EQ(res_Bitmap(4711).size(), QSize(3, 2));
    EXPECT_EQ(res_Bitmap(4711).pixel(0, 0), qRgb(255, 0, 0));
    // The file reuses the number of one of the program's icons. The size 3 x 2 shows that the
    // later registration replaced that icon.
    EXPECT_EQ(res_IconImage(10710).size(), QSize(3, 2));
    EXPECT_FALSE(res_HasBitmap(4712));
    EXPECT_FALSE(res_HasBitmap(4713));
    // Asking whether the picture exists just says no, but fetching it raises an error.
    EXPECT_THROW(res_Bitmap(4713), pagedb::RunError);
    EXPECT_TRUE(res_HasCursor(10816)) << "the cursors of the first registration stay";
}

// Dialogs are described from their resources when first looked up; one registered by the program
// stands before the resource of its id, and an id without either is no dialog.
TEST_F(Registered, DialogsAreDescribedFromTheirResourcesWhenFirstLookedUp) {
    const std::vector<resources::DialogResource>& all = resources::all_dialog_resources();
    // The test reads the first, the last and the second dialog, so it needs at least two.
    ASSERT_GE(all.size(), 2u);
    for (const resources::DialogResource* dialog : {&all.front(), &all.back()}) {
        SCOPED_TRACE(dialog->id);
        const DialogDesc& described = res_Dialog(dialog->id);
        EXPECT_EQ(described.title, dialog->title);
        ASSERT_EQ(described.controls.size(), dialog->controls.size());
        if (!dialog->controls.empty()) {
            EXPECT_EQ(described.controls.front().text, dialog->controls.front().text);
        }
        // Compares addresses, not contents: a second lookup must return the same object and not an
        // equal description made anew.
        EXPECT_EQ(&res_Dialog(dialog->id), &described) << "described once, then kept";
    }
    res_RegisterDialog(all[1].id, DialogDesc{"registered", Rct{0, 0, 10, 10}, {}});
    EXPECT_EQ(res_Dialog(all[1].id).title, "registered");
    // The replacement would otherwise stay registered for the tests that run later in the same
    // process.
    res_RegisterDialog(all[1].id, shell::layer_dialog(all[1]));  // as the other tests find it
    EXPECT_THROW(res_Dialog(4711), pagedb::RunError);
}

TEST_F(Registered, StartToolbarItemsKeepTheirPicturesAndOrder) {
    const auto items = shell::layer_toolbar_items(*resources::toolbar_resource("tb_project_toolbar1"));
    // The items are read by index below, so a wrong count ends the test here.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, tb_pushb);
    EXPECT_EQ(items[0].command, 10696);
    // The three pictures are those of the raised, the pressed and the disabled button, in this
    // order.
    EXPECT_EQ((std::vector<int>{items[0].bitmap_up, items[0].bitmap_down, items[0].bitmap_disabled}),
              (std::vector<int>{10724, 10725, 10749}));
    EXPECT_EQ(items[0].help, "Nuovo;");
    EXPECT_EQ(items[1].command, 10697);
    EXPECT_EQ(items[1].bitmap_up, 10726);
    EXPECT_EQ(items[2].kind, tb_separator);
}

TEST_F(Registered, MenuItemsAreSwitchedOnAndOff) {
    const Window w = top(100, 100);
    menu_Set(w, 10599);
    EXPECT_FALSE(menu_IsEnabled(w, 10618));
    EXPECT_TRUE(shell::abilita_menu(w, 10618));
    EXPECT_TRUE(menu_IsEnabled(w, 10618));
    // Enabling an item that is already enabled succeeds again and changes nothing.
    EXPECT_TRUE(shell::abilita_menu(w, 10618));
    EXPECT_TRUE(menu_IsEnabled(w, 10618));
    EXPECT_TRUE(shell::disabilita_menu(w, 10618));
    EXPECT_FALSE(menu_IsEnabled(w, 10618));
    EXPECT_FALSE(menu_IsEnabled(w, 10619));  // its neighbour is left alone
    const MenuDesc before = menu_Get(w);
    // The call reports success for an unknown item too, so its result does not tell whether the
    // item exists. The checks below make sure that no item was added.
    EXPECT_TRUE(shell::abilita_menu(w, 4242));  // an item the menu does not hold
    EXPECT_EQ(find(menu_Get(w).items, 4242), nullptr);
    EXPECT_EQ(menu_Get(w).items.size(), before.items.size());
}

}  // namespace
