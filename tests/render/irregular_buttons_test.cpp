// The pixel test of irregular buttons.
#include "render/irregular_buttons.h"

#include <QPainter>
#include <gtest/gtest.h>

#include "platform/gui/clipboard.h"
#include "tests/render/button_actions_fixture.h"

namespace render_test {
namespace {

// Checks which colour crea_finestra_nascosta gives for a point of a button, using a disc picture
// saved as a real file. With the exact marker and a readable bitmap the answer is the picture's
// own pixel; the table's other cases give kRed, so white is what tells a miss from a hit. The
// clipboard must come through the call unchanged.
class IrregularButtonTest : public ButtonActionsTest {
protected:
    // A black disc of radius 15 around (20, 20) on a white 40 x 40 picture.
    static QImage disc() {
        QImage image = filled(40, 40, kWhite);
        QPainter p(&image);
        // Without a pen there is no outline to widen the disc, so the corner point (2, 2) stays
        // white and (20, 20) is black.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPoint(20, 20), 15, 15);
        return image;
    }
};

TEST_F(IrregularButtonTest, GivesThePictureColourUnderThePointOnlyForMarkedPictureFiles) {
    const std::string marker = "<pulsante irregolare>";
    const std::string file = save_button(disc(), "disco.bmp");
    const std::string capitals = save_button(disc(), "disco.BMP");
    struct Case {
        const char* name;
        std::string file;
        platform::Pnt point;
        std::string marker;
        Colour colour;
    };
    const Case cases[] = {
        {"on the disc", file, {20, 20}, marker, kBlack},
        {"white corner", file, {2, 2}, marker, kWhite},
        {"extension in capitals is a picture", capitals, {2, 2}, marker, kWhite},
        {"no marker: the whole rectangle", file, {2, 2}, "<pag.successiva>", kRed},
        {"marker in other letters", file, {2, 2}, "<Pulsante irregolare>", kRed},
        {"animated button", "C:\\Corsi\\pulsanti\\disco.ani", {2, 2}, marker, kRed},
        {"missing picture", "C:\\Corsi\\pulsanti\\manca.bmp", {2, 2}, marker, kRed},
        {"unreadable picture", corrupt("rotto.bmp"), {2, 2}, marker, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(render::crea_finestra_nascosta(c.file, c.point, c.marker), c.colour);
    }
    // x = 45 lies past the 40-pixel width. The test asks only for a colour other than white,
    // leaving the exact value open.
    EXPECT_NE(render::crea_finestra_nascosta(file, {45, 10}, marker), kWhite) << "outside the picture is a hit";
}

TEST_F(IrregularButtonTest, LeavesTheClipboardAlone) {
    const std::string file = save_button(disc(), "disco.bmp");
    // Text put there beforehand shows a replaced clipboard as well as an added picture.
    platform::cb_PutString("testo dell'autore");
    render::crea_finestra_nascosta(file, {2, 2}, "<pulsante irregolare>");
    EXPECT_EQ(platform::cb_GetString(), "testo dell'autore");
    EXPECT_FALSE(platform::cb_PictureAvailable());
}

}  // namespace
}  // namespace render_test
