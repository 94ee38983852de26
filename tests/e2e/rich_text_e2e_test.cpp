// A pupil follows a link of the rich text on "testo_ricco.pag" in reader mode: a click on the
// blue phrase "Torna all'indice" opens the course's index in place of the page. The author
// types into the text through the "File RTF" dialog's "&Edita" and presses "&Applica": the
// question "Vuoi registrare le modifiche ?" comes first, and "Si" writes the text's file.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The colour of the text's link phrases, and the rich-text box (40, 90, 600, 400) in page
// coordinates.
constexpr std::uint32_t kLinkBlue = 0x0000FF;
constexpr ScreenPoint kBoxTopLeft{40, 90}, kBoxBottomRight{600, 400};

// The lowest point of the box that shows a link's blue: on the text's first page the second
// link, "Torna all'indice", stands below the first.
std::optional<ScreenPoint> lowest_link_point(const Shot& shot, ScreenPoint origin) {
    const ScreenPoint a = at(origin, kBoxTopLeft), b = at(origin, kBoxBottomRight);
    for (int y = b.y - 1; y >= a.y; --y)
        for (int x = a.x; x < b.x; ++x)
            if (shot.at(x, y) == kLinkBlue) return ScreenPoint{x, y};
    return std::nullopt;
}

TEST(RichText, AClickOnALinkPhraseOpensItsPage) {
    VoduruSession s("testo_ricco.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    ASSERT_TRUE(s.wait_for_page_origin()) << "testo_ricco did not show";
    ASSERT_TRUE(s.enter_reader_mode()) << "no reader mode";
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);
    std::optional<ScreenPoint> link;
    ASSERT_TRUE(wait_until([&] { return (link = lowest_link_point(screenshot(s.display()), *origin)).has_value(); }))
        << "the text shows no link phrase";

    click(s.display(), *link);
    // The index shows its sun (510, 30, 610, 130) in the same window, and no grey band at its foot.
    EXPECT_TRUE(s.wait_for_colour_at(at(*origin, {560, 80}), kSunColour)) << "the link did not open the index";
    EXPECT_FALSE(find_colour_run(screenshot(s.display()), kLezione1Band, 600)) << "the text's page still shows";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("rich_text.png");
}

TEST(RichText, TextTypedInTheEditorIsWrittenAfterTheQuestionOfApplica) {
    VoduruSession s("testo_ricco.pag", "altrove");
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "testo_ricco did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string text_file = s.folder() + "/racconto.rtf";
    ASSERT_EQ(read_file(text_file).find("Ciao"), std::string::npos);

    const char* title = "File RTF";
    ASSERT_TRUE(wait_until([&] {
        if (find_windows(s.display(), title).empty()) {
            click(s.display(), at(*origin, {300, 380}));
            click(s.display(), at(*origin, {300, 380}));
        }
        return wait_until([&] { return !find_windows(s.display(), title).empty(); }, std::chrono::seconds(5));
    })) << "a double click opened no dialog";
    const XWindow dialog = find_windows(s.display(), title).front();
    const DialogArea d = dialog_area(s.display(), dialog, title);
    const Shot before = screenshot(s.display(), d.rect);
    click(s.display(), control(d, 160, 83, 66, 14));  // "&Edita"
    // The editor covers the dialog's middle.
    ASSERT_TRUE(wait_until([&] { return screenshot(s.display(), d.rect).pixels != before.pixels; })) << "no editor";
    // A click into the first word of the text (the editor's top-left corner stands at 30, 30 of
    // the dialog; a link phrase, lower down, would answer a click with a note).
    click(s.display(), {d.rect.x + 50, d.rect.y + 44});
    type_name(s.display(), "Ciao");
    click(s.display(), control(d, 6, 104, 68, 14));  // "&Applica"
    ASSERT_TRUE(wait_for_window(s.display(), "Word Processor")) << "Applica asked nothing";
    ASSERT_TRUE(press_until(s.display(), "Word Processor", [&] { key(s.display(), XK_Return); },
                            [&] { return find_windows(s.display(), "Word Processor").empty(); }));  // "Si"
    EXPECT_TRUE(wait_for_no_window(s.display(), title)) << "the dialog stays";
    EXPECT_TRUE(wait_until([&] { return read_file(text_file).find("Ciao") != std::string::npos; }))
        << "the typed text was not written";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("rich_text_apply.png");
}

}  // namespace
}  // namespace e2e
