// A pupil follows a link of the rich text on "testo_ricco.pag" in reader mode: a click on the
// blue phrase "Torna all'indice" opens the course's index in place of the page. The author
// types into the text through the "File RTF" dialog's "&Edita" and presses "&Applica": the
// question "Vuoi registrare le modifiche ?" comes first, and "Si" writes the text's file; so it
// does when the author presses "&Cancella" instead.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The colour of the text's link phrases, and the rich-text box (40, 90, 600, 400) in page
// coordinates.
constexpr std::uint32_t kLinkBlue = 0x0000FF;
constexpr ScreenPoint kBoxTopLeft{40, 90}, kBoxBottomRight{600, 400};
constexpr const char* kRtfDialog = "File RTF";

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

// testo_ricco opened by voduru started from "altrove", its "File RTF" dialog opened with a double
// click on the text, "&Edita" pressed and "Ciao" typed into the editor's first word: `d` is the
// dialog's rectangle, `text_file` the text's file (without "Ciao" before).
void type_into_the_editor(VoduruSession& s, DialogArea& d, std::string& text_file) {
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "testo_ricco did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    text_file = s.folder() + "/racconto.rtf";
    ASSERT_EQ(read_file(text_file).find("Ciao"), std::string::npos);

    ASSERT_TRUE(wait_until([&] {
        if (find_windows(s.display(), kRtfDialog).empty()) {
            click(s.display(), at(*origin, {300, 380}));
            click(s.display(), at(*origin, {300, 380}));
        }
        return wait_until([&] { return !find_windows(s.display(), kRtfDialog).empty(); }, std::chrono::seconds(5));
    })) << "a double click opened no dialog";
    const XWindow dialog = find_windows(s.display(), kRtfDialog).front();
    d = dialog_area(s.display(), dialog, kRtfDialog);
    const Shot before = screenshot(s.display(), d.rect);
    click(s.display(), control(d, 160, 83, 66, 14));  // "&Edita"
    // The editor covers the dialog's middle.
    ASSERT_TRUE(wait_until([&] { return screenshot(s.display(), d.rect).pixels != before.pixels; })) << "no editor";
    // A click into the first word of the text (the editor's top-left corner stands at 30, 30 of
    // the dialog; a link phrase, lower down, would answer a click with a note).
    click(s.display(), {d.rect.x + 50, d.rect.y + 44});
    type_name(s.display(), "Ciao");
}

// Presses `button` of the dialog, answers "Si" to the question "Vuoi registrare le modifiche ?"
// that must come first, and checks that the dialog goes and the typed text is written.
void save_on_the_question(VoduruSession& s, ScreenPoint button, const std::string& text_file) {
    click(s.display(), button);
    ASSERT_TRUE(wait_for_window(s.display(), "Word Processor")) << "the button asked nothing";
    ASSERT_TRUE(press_until(s.display(), "Word Processor", [&] { key(s.display(), XK_Return); },
                            [&] { return find_windows(s.display(), "Word Processor").empty(); }));  // "Si"
    EXPECT_TRUE(wait_for_no_window(s.display(), kRtfDialog)) << "the dialog stays";
    EXPECT_TRUE(wait_until([&] { return read_file(text_file).find("Ciao") != std::string::npos; }))
        << "the typed text was not written";
    EXPECT_TRUE(s.no_error_box());
}

// Types into the editor and closes the dialog with its button at `button_left` (dialog units, on
// the row of "&Applica"), answering "Si" to the question that must come first.
void typed_text_is_written_on_closing_with(int button_left, const char* screenshot_name) {
    VoduruSession s("testo_ricco.pag", "altrove");
    DialogArea d;
    std::string text_file;
    ASSERT_NO_FATAL_FAILURE(type_into_the_editor(s, d, text_file));
    save_on_the_question(s, control(d, button_left, 104, 68, 14), text_file);
    if (::testing::Test::HasFailure()) s.keep_screenshot(screenshot_name);
}

TEST(RichText, TextTypedInTheEditorIsWrittenAfterTheQuestionOfApplica) {
    typed_text_is_written_on_closing_with(6, "rich_text_apply.png");  // "&Applica"
}

// "&Cancella" drops no typed text either: the same question comes first, and "Si" writes it.
TEST(RichText, TextTypedInTheEditorIsWrittenAfterTheQuestionOfCancella) {
    typed_text_is_written_on_closing_with(82, "rich_text_cancel.png");  // "&Cancella"
}

}  // namespace
}  // namespace e2e
