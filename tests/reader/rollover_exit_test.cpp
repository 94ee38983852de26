// A picture button with a roll-over: the pointer coming onto it presses the linked object, and
// leaving it puts back what the roll-over area showed before.
#include <gtest/gtest.h>

#include "platform/gui/draw.h"
#include "reader/rollover.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;
using render_test::kWhite;

constexpr Colour kPageColour = 16777214;

class RolloverExitTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        reader::reader_cases().roll_over = reader::roll_over;
        save(halves(20, 20, kBlue, kBlue), "tasto.bmp");
        const std::string sets = std::string("\"niente\",\"nessuna\",\"\",\"\",\"\",") +   // press
                                 "\"niente\",\"nessuna\",\"\",\"\",\"\"," +            // release
                                 "\"niente\",\"a mouse movein 10 20 60 50\",\"\",\"\",\"\"," +  // pointer in
                                 "\"niente\",\"nessuna\",\"\",\"\",\"\"";              // pointer out
        page("tasto.pag", kPageColour,
             {"pulsanti([pulsante(\"C:\\\\Corsi\\\\tasto.bmp\",120,100,140,120,0,0,0,0," + sets + ")])"});
        w = page_window_of("C:\\Corsi\\tasto.pag");
    }
    void move(platform::Pnt p) {
        platform::win_SendEvent(w, platform::ev_mouse(platform::e_mousemove, p, platform::mb_Left));
    }
    Window w;
};

TEST_F(RolloverExitTest, LeavingTheButtonPutsBackWhatTheRollOverAreaShowed) {
    ASSERT_EQ(pixel(w, 30, 30), kPageColour);
    move({130, 110});
    EXPECT_EQ(fact_text(pagedb::database_stato(), "prima_volta_di_pulsante_collegato"),
              "prima_volta_di_pulsante_collegato(\"falso\")");
    // What the pressed object drew over the roll-over area.
    platform::win_SetBrush(w, platform::Brush{platform::pat_Solid, kRed});
    platform::draw_Rect(w, {10, 20, 60, 50});
    move({180, 140});
    EXPECT_EQ(pixel(w, 30, 30), kPageColour);
    EXPECT_EQ(pixel(w, 130, 110), kBlue);
    EXPECT_FALSE(pagedb::database_stato().contains(Pattern::any("questa_pittura_per_collegato")));
    EXPECT_EQ(fact_text(pagedb::database_stato(), "prima_volta_di_pulsante_collegato"),
              "prima_volta_di_pulsante_collegato(\"vero\")");
}

}  // namespace
}  // namespace reader_test
