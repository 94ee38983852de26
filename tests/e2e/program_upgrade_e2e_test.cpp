// voduru running while its program file is replaced as a package upgrade replaces it: a new copy
// written beside it under another name and renamed over it, so that /proc/<pid>/exe names
// "... (deleted)". The teacher then drags the tree picture of "lezione_1.pag" and draws a
// rectangle with the drawing tools: no error note comes, and the page stays whole (its texts,
// pictures and buttons as before, the tree and the rectangle where the teacher put them). The
// program runs from a copy of the built program's folder (the program, its modules, the program
// folder's content), so that the build itself is never replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/tool_pictures.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A program folder laid out as an installation lays it out: the program under test with its
// modules, the program folder's content and the resource pictures beside it. Gives the program.
std::string installed_program() {
    const fs::path built = voduru_program();
    const fs::path folder = fs::path(copy_sample()) / "installato";
    fs::create_directories(folder);
    fs::copy_file(built, folder / built.filename());
    for (const fs::directory_entry& entry : fs::directory_iterator(built.parent_path()))
        if (entry.path().extension() == ".so") fs::copy_file(entry.path(), folder / entry.path().filename());
    fs::copy(fs::path(PELAGRIN_SOURCE_DIR) / "program", folder, fs::copy_options::recursive);
    fs::copy(fs::path(PELAGRIN_SOURCE_DIR) / "resources" / "bitmaps", folder / "bitmaps", fs::copy_options::recursive);
    return (folder / built.filename()).string();
}

// The upgrade: a new copy of the program written beside it under another name, renamed over it.
void replace_program_file(const std::string& program) {
    const std::string upgrade = program + ".nuovo";
    fs::copy_file(voduru_program(), upgrade);
    fs::rename(upgrade, program);
}

constexpr int kRectangleTool = 10757;
// Parts of lezione_1 that neither the drag nor the drawing touches, in page coordinates: the
// title, the landscape's right part, the home and forward buttons.
const std::vector<ScreenRect> kUntouched = {{0, 0, 640, 100}, {260, 110, 340, 290}, {15, 435, 40, 40}, {585, 435, 40, 40}};

// Whether the part `r` of the page looks the same in both looks of the page.
bool same_part(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, const ScreenRect& r) {
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            if (a[std::size_t(y * kPageWidth + x)] != b[std::size_t(y * kPageWidth + x)]) return false;
    return true;
}

// Visualizza > Disegni, the rectangle tool clicked, a band dragged on the page from `from` to `to`.
bool draw_rectangle(VoduruSession& s, ScreenPoint origin, ScreenPoint from, ScreenPoint to) {
    const XWindow task = s.task_window();
    const ScreenRect frame = window_rect(s.display(), task);
    if (!pick_menu_item(s.display(), task, kVisualizza, kDisegni)) return false;
    const QImage tool = picture(kRectangleTool);
    std::optional<ScreenPoint> button;
    if (!wait_until([&] { return (button = found_in(screenshot(s.display()), tool, frame)).has_value(); })) return false;
    click(s.display(), {button->x + tool.width() / 2, button->y + tool.height() / 2});
    drag(s.display(), at(origin, from), at(origin, to));
    return true;
}

TEST(ProgramUpgrade, AfterTheProgramFileIsReplacedADraggedPictureAndADrawingLeaveThePageWhole) {
    const std::string program = installed_program();
    VoduruSession s("lezione_1.pag", "altrove", {}, program);
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "the page did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::vector<std::uint32_t> before = s.settled_page(*origin);

    replace_program_file(program);
    const fs::path exe = "/proc/" + std::to_string(s.program().pid()) + "/exe";
    ASSERT_TRUE(fs::read_symlink(exe).string().ends_with(" (deleted)")) << fs::read_symlink(exe);

    // The tree (page 40,120 to 190,300) dragged by 60,50.
    const std::string page = s.folder() + "/lezione_1.pag";
    drag(s.display(), at(*origin, {100, 200}), at(*origin, {160, 250}));
    EXPECT_TRUE(wait_until([&] {
        return read_file(page).find("\"albero.bmp\",\"stira\",\"1000 1 1\",100,170,250,350") != std::string::npos;
    })) << "the tree was not moved: " << read_file(page);
    // The rectangle on the grey band at the foot of the page, where no object lies.
    ASSERT_TRUE(draw_rectangle(s, *origin, {260, 440}, {560, 470})) << "no drawing tools";
    EXPECT_TRUE(wait_until([&] { return read_file(page).find(",260,440,560,470)]") != std::string::npos; }))
        << "the rectangle was not stored: " << read_file(page);
    ASSERT_TRUE(pick_menu_item(s.display(), s.task_window(), kVisualizza, kDisegni)) << "the drawing tools stay";

    const std::vector<std::uint32_t> after = s.settled_page(*origin);
    for (const ScreenRect& r : kUntouched)
        EXPECT_TRUE(same_part(before, after, r)) << "the part at " << r.x << "," << r.y << " changed";
    EXPECT_FALSE(same_part(before, after, {100, 310, 150, 40})) << "the tree does not show at its new place";
    EXPECT_FALSE(same_part(before, after, {260, 440, 301, 31})) << "the rectangle does not show";
    EXPECT_TRUE(s.no_error_box());
    EXPECT_TRUE(find_windows(s.display(), "Note").empty()) << "a note came";
    if (HasFailure()) s.keep_screenshot("program_upgrade.png");
}

}  // namespace
}  // namespace e2e
