// A teacher's page of four lines, of which the third cannot be read whole (a drawing whose
// rectangle holds a number of 20 digits, or a transition with words after it): voduru, started
// from another folder, shows the background, the picture and the text and tells in one note which
// line it could not read; the picture dragged with the mouse is saved at its new place, and the
// page file still holds that line byte for byte, once, and the text's line.
#include <gtest/gtest.h>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

const std::string kPicture = R"(immagini_assolute([immagine("quadro.bmp","stira","1000 1 1",100,100,220,180)]))";
const std::string kMoved = R"("quadro.bmp","stira","1000 1 1",160,150,280,230)";
const std::string kDrawing =
    R"(disegni([oggetto_g("rettangolo","solido",2,0,255,12345678901234567890,140,80,200)]))";
const std::string kText =
    R"(testo_semplice([testo_sem("statico","","","Ciao",300,300,600,340,"0x0000 0x0000 2 2 8421504 16777215 0",)"
    "$[E0,FF,FF,FF,00,00,00,00,00,00,00,00,00,00,00,00,BC,02,00,00,00,00,00,00,00,00,00,12,54,69,6D,65,73,20,4E,65,"
    "77,20,52,6F,6D,61,6E,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00],32768)])";
constexpr std::uint32_t kPictureRed = 0xFF0000;

// The scenario over a page whose third line is `odd`; `shot` names its screenshot on failure.
void odd_line_is_told_and_kept_when_the_picture_is_dragged(const std::string& odd, const std::string& shot) {
    const std::string page_text = std::string(kEmptyPage) + kPicture + "\r\n" + odd + "\r\n" + kText + "\r\n";
    VoduruSession s("quattro.pag", "altrove",
                    {{"quattro.pag", page_text}, {"quadro.bmp", solid_bmp(kPictureWidth, kPictureHeight, 255, 0, 0)}});
    const std::optional<ScreenPoint> origin = named_page_without_new_page(s);
    ASSERT_TRUE(origin) << "the page and its background did not show";
    Display* d = s.display();
    ASSERT_TRUE(dismiss_note(d)) << "no note about the line that cannot be read";
    ASSERT_TRUE(s.wait_for_colour_at(at(*origin, {160, 140}), kPictureRed)) << "the picture does not show";
    const std::string page = s.folder() + "/quattro.pag";

    drag(d, at(*origin, {160, 140}), at(*origin, {220, 190}));
    ASSERT_TRUE(wait_until([&] { return read_file(page).find(kMoved) != std::string::npos; }))
        << "the picture was not saved at its new place: " << read_file(page);
    const std::string saved = read_file(page);
    const std::size_t kept = saved.find("\r\n" + odd + "\r\n");
    EXPECT_NE(kept, std::string::npos) << "the line is not kept byte for byte: " << saved;
    const std::string fact = odd.substr(0, odd.find('('));
    EXPECT_EQ(saved.find(fact), saved.rfind(fact)) << "the line's fact is written twice: " << saved;
    EXPECT_NE(saved.find(kText + "\r\n"), std::string::npos) << "the text's line is lost";
    EXPECT_TRUE(s.wait_for_colour_at(at(*origin, {250, 200}), kPictureRed)) << "the picture does not show at its new place";
    EXPECT_FALSE(wait_until([&] { return !find_windows(d, "Note").empty(); }, std::chrono::seconds(2)))
        << "the note came again";
    EXPECT_TRUE(s.no_error_box());
    if (::testing::Test::HasFailure()) s.keep_screenshot(shot);
}

TEST(PartlyReadPage, ALineThatCannotBeReadIsToldAndKeptWhenThePictureIsDragged) {
    odd_line_is_told_and_kept_when_the_picture_is_dragged(kDrawing, "partly_read_page.png");
}

TEST(PartlyReadPage, ALineWithTextAfterItsFactIsToldAndKeptWhenThePictureIsDragged) {
    odd_line_is_told_and_kept_when_the_picture_is_dragged("animazione_sfondo(9,9,9) coda che non si legge",
                                                          "text_after_fact.png");
}

}  // namespace
}  // namespace e2e
