// Consistency of the menus, the accelerator table and the toolbars with each other.
#include <gtest/gtest.h>

#include <set>

#include "resources/accelerators.h"
#include "resources/menus.h"
#include "resources/toolbars.h"

namespace resources {
namespace {

const MenuItem* find_in_any_menu(int command) {
    for (const MenuDesc& menu : all_menu_resources())
        if (const MenuItem* item = find_menu_item(menu, command)) return item;
    return nullptr;
}

void collect_commands(const std::vector<MenuItem>& items, std::multiset<int>& out) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command) out.insert(item.id);
        collect_commands(item.popup, out);
    }
}

TEST(AcceleratorTable, EveryKeySendsACommandThatAMenuHolds) {
    const auto* table = accelerator_table(kAcceleratorTable);
    ASSERT_NE(table, nullptr);
    for (const Accelerator& a : *table)
        EXPECT_NE(find_in_any_menu(a.command), nullptr) << "command " << a.command;
}

TEST(AcceleratorTable, FirstEntryForAKeyWinsAndUnknownKeysSendNothing) {
    struct Case {
        Key key;
        int modifiers;
        std::optional<int> command;
    };
    const Case cases[] = {
        {letter_key('T'), kCtrl, 10636},        // listed twice; the later 10693 never applies
        {Key::F1, 0, 10601},                    // F1 and Ctrl+F1 are different keys
        {Key::F1, kCtrl, 10690},
        {letter_key('V'), kAlt, 10619},
        {letter_key('V'), kCtrl, std::nullopt},  // the page window turns Ctrl+V into a paste itself
        {letter_key('C'), kCtrl, std::nullopt},
        {Key::Right, kAlt, 10631},
        {Key::Right, 0, std::nullopt},           // plain arrows nudge objects, no command
        {Key::Delete, kCtrl, 10614},
        {Key::Esc, 0, 10597},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accelerator_command(kAcceleratorTable, c.key, c.modifiers), c.command)
            << "key " << static_cast<int>(c.key) << " modifiers " << c.modifiers;
    EXPECT_EQ(accelerator_command(1, Key::F1, 0), std::nullopt);
}

TEST(MenuResources, CommandNumbersAreUniqueInEachMenu) {
    for (const MenuDesc& menu : all_menu_resources()) {
        std::multiset<int> commands;
        collect_commands(menu.items, commands);
        for (int id : commands) EXPECT_EQ(commands.count(id), 1u) << "menu " << menu.id << " command " << id;
    }
}

TEST(MenuResources, AuthorMenuItemsStartInTheirDefinedState) {
    struct Case {
        int command;
        bool greyed;
    };
    // Edit items follow the selection; the two sound removals and the map markers are switched
    // on by the page build; 10662 opens its dialog while 10663 waits for it.
    const Case cases[] = {
        {10606, true},  {10607, true},  {10608, true},  {10612, true},  {10613, true},  {10614, true},
        {10615, true},  {10616, true},  {10617, true},  {10618, true},  {10619, true},  {10620, true},
        {10621, true},  {10647, true},  {10662, false}, {10663, true},  {10665, true},  {10667, true},
        {10668, true},  {10601, false}, {10622, false}, {10630, false}, {10645, false}, {10654, false},
        {10655, false}, {10688, false}, {10691, false},
    };
    const MenuDesc* menu = menu_resource(10599);
    ASSERT_NE(menu, nullptr);
    for (const Case& c : cases) {
        const MenuItem* item = find_menu_item(*menu, c.command);
        ASSERT_NE(item, nullptr) << c.command;
        EXPECT_EQ(item->greyed, c.greyed) << c.command;
        EXPECT_FALSE(item->checked) << c.command;
    }
}

TEST(MenuResources, ItemTextsShowTheirKeyAfterATab) {
    const MenuDesc* menu = menu_resource(10599);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(find_menu_item(*menu, 10612)->full_text(), "&Ripristina\tCtrl+Z");
    EXPECT_EQ(find_menu_item(*menu, 10630)->full_text(), "Zureduv \tF7");
    EXPECT_EQ(find_menu_item(*menu, 10609)->full_text(), "Canc&ella  i file");
    EXPECT_EQ(menu_resource(4711), nullptr);
}

TEST(Toolbars, ButtonTextSplitsIntoTooltipAndHelpText) {
    struct Case {
        const char* text;
        const char* tooltip;
        const char* help;
    };
    const Case cases[] = {
        {";Crea pagina vuota", "", "Crea pagina vuota"},
        {"Nuovo;", "Nuovo", ""},
        {"", "", ""},
        {"a;b;c", "a", "b;c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toolbar_tooltip(c.text), c.tooltip) << c.text;
        EXPECT_EQ(toolbar_help_text(c.text), c.help) << c.text;
    }
}

TEST(Toolbars, ProjectButtonsThatShareAMenuCommandFindIt) {
    // Buttons send page-window commands; those with a menu twin must name an existing item,
    // the recording and page buttons (10818-10823) and the shape button 10868 have none.
    const std::set<int> toolbar_only = {10818, 10820, 10821, 10822, 10823, 10868};
    const ToolbarDesc* toolbar = toolbar_resource("tb_project_toolbar");
    ASSERT_NE(toolbar, nullptr);
    for (const ToolbarItem& item : toolbar->items) {
        if (item.kind != ToolbarItem::Kind::Button || toolbar_only.count(item.command)) continue;
        EXPECT_NE(find_menu_item(*menu_resource(10599), item.command), nullptr) << item.command;
    }
}

}  // namespace
}  // namespace resources
