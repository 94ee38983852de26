// A page the reader cannot read whole: the pupil is told, once, only what shows (that part of the
// page cannot be shown), in the reader's own words, and the page shows every line that reads.
#include <gtest/gtest.h>

#include "platform/host/shown_names.h"
#include "tests/zureduv/zureduv_fixture.h"

namespace zureduv_test {
namespace {

class PartlyReadPageTest : public ZureduvFixture {};

// A line with text after its fact and a drawing whose rectangle holds a number of 20 digits.
TEST_F(PartlyReadPageTest, ThePupilIsToldOnceThatPartOfThePageCannotBeShown) {
    page("parte.pag", kRed,
         {"animazione_sfondo(9,9,9) coda che non si legge",
          R"(disegni([oggetto_g("linea","solido",1,0,0,12345678901234567890,10,50,50)]))"});
    modals->push(platform::answer_button(0));
    const Window w = main_window("parte.pag");
    repaint(w);
    repaint(w);
    EXPECT_TRUE(has_colour(w, {0, 0, 200, 150}, kRed)) << "the background shows";
    EXPECT_EQ(notes(), (std::vector<std::string>{"Una parte della pagina " +
                                                 platform::shown_in_text("C:\\Corsi\\parte.pag") +
                                                 " non si pu\xF2 mostrare."}));
}

}  // namespace
}  // namespace zureduv_test
