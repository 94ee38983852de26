// The sample course's page with a tab table and a tree, built with this library.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "pagedb/databases.h"
#include "platform/gui/draw.h"
#include "shell/services.h"
#include "text_controls/simple_texts.h"
#include "text_controls/text_style.h"

#include <cmath>
#include "platform/gui/tree_view.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_loading.h"
#include "tests/render/render_fixture.h"
#include "text_controls/install.h"

using namespace render_test;

class SampleCoursePageTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        const QString from = PELAGRIN_SOURCE_DIR "/sample";
        for (const QString& name : QDir(from).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from + "/" + name, host("c/Corsi/" + name)));
        text_controls::install();
    }
};

TEST_F(SampleCoursePageTest, TheFourthLessonShowsItsTabTableAndCourseTree) {
    set_mode("zureduv");
    shell::set_single(pagedb::database_stato(), shell::str_fact("purchè_first", "si"));
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_albero", "vero"));
    shell::set_single(pagedb::database_stato(), Term::compound("numero_per_tabella", {Term::integer(1)}));
    shell::set_single(pagedb::database_pagina(), shell::str_fact("prima_volta_disegno_tabella", "vero"));
    const std::string file = "C:\\Corsi\\lezione_4.pag";
    const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, file, 0, {}, {1}, {}));
    shell::carica_la_pagina(w, file);
    auto tab_page = pagedb::database_stato().first(Pattern::any("finestra_tabella_pulsanti"));
    ASSERT_TRUE(tab_page);
    EXPECT_EQ(platform::win_GetText(shell::window_of(tab_page->args()[0])), "scheda_frutta.pag");
    auto tree = pagedb::database_pagina().first(Pattern::any("albero_da_ricordare"));
    ASSERT_TRUE(tree);
    const platform::TreeNode root = platform::tree_GetTree(shell::window_of(tree->args()[0]));
    EXPECT_EQ(root.label, "Corso");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[1].children.size(), 4u) << "the four lessons hang under \"Lezioni\"";
}

// Where a text may draw: its rectangle, turned about its centre by the text's angle as the text is,
// widened by the 3-D edge of the letters (3 pixels at most on the sample pages).
platform::Rct text_box(const pagedb::TestoSem& t) {
    constexpr double kEdge = 3;
    const auto styling = text_controls::separa_align(t.layout);
    const double turn = (styling ? styling->angle : 0) * 3.14159265358979 / 180;
    const double w = double(t.rect.right - t.rect.left) / 2, h = double(t.rect.bottom - t.rect.top) / 2;
    const double cx = double(t.rect.left) + w, cy = double(t.rect.top) + h;
    const double ex = std::abs(w * std::cos(turn)) + std::abs(h * std::sin(turn)) + kEdge;
    const double ey = std::abs(w * std::sin(turn)) + std::abs(h * std::cos(turn)) + kEdge;
    return {int(std::floor(cx - ex)), int(std::floor(cy - ey)), int(std::ceil(cx + ex)), int(std::ceil(cy + ey))};
}

// Each simple text of every sample page, drawn by itself on a white window larger than the page,
// leaves every pixel outside its rectangle (see text_box) white: the faces the pages name have the metrics their
// authors laid the texts out with, so no word is cut, wrapped out of sight or run into another.
TEST_F(SampleCoursePageTest, EveryTextFitsItsRectangle) {
    set_mode("zureduv");
    shell::set_single(pagedb::database_stato(), shell::str_fact("evita_update", "si"));
    std::vector<pagedb::TestoSemP> texts;
    shell::services().disegna_il_testo_semplice = [&](Window, const std::string&, int,
                                                      const std::vector<pagedb::TestoSemP>& page_texts) {
        texts = page_texts;
        return true;
    };
    constexpr platform::Colour kWhite = 16777215;
    constexpr int kWidth = 900, kHeight = 700, kMargin = 60;
    for (const QString& name : QDir(PELAGRIN_SOURCE_DIR "/sample").entryList({"*.pag"}, QDir::Files)) {
        const std::string file = "C:\\Corsi\\" + name.toStdString();
        texts.clear();
        const Window page = platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, file, 0, {}, {1}, {});
        shell::carica_la_pagina(page, file);
        platform::win_Destroy(page);
        for (const pagedb::TestoSemP& t : texts) {
            if (t.text.text == "$" || t.text.text == "%") continue;  // the mark and the average: numbers
            const auto& r = t.text.rect;
            const platform::Rct box = text_box(t.text);
            SCOPED_TRACE(name.toStdString() + ": " + t.text.text);
            const Window w = platform::win_Create(platform::w_TopLevel, {0, 0, kWidth, kHeight}, file, 0, {}, {1}, {});
            platform::win_Clear(w, kWhite);
            ASSERT_TRUE(text_controls::disegna_il_testo_semplice(w, t.page, {t}));
            int outside = 0;
            platform::Rct drawn{kWidth, kHeight, 0, 0};
            for (int y = std::max(0, int(r.top) - kMargin); y < std::min(kHeight, int(r.bottom) + kMargin); ++y)
                for (int x = std::max(0, int(r.left) - kMargin); x < std::min(kWidth, int(r.right) + kMargin * 4); ++x) {
                    if (platform::win_GetPixel(w, {x, y}) == kWhite) continue;
                    drawn = {std::min(drawn.left, x), std::min(drawn.top, y), std::max(drawn.right, x + 1),
                             std::max(drawn.bottom, y + 1)};
                    outside += x < box.left || x >= box.right || y < box.top || y >= box.bottom;
                }
            EXPECT_EQ(outside, 0) << "drawn over " << drawn.left << "," << drawn.top << "," << drawn.right << ","
                                  << drawn.bottom << ", outside " << box.left << "," << box.top << "," << box.right << ","
                                  << box.bottom;
            platform::win_Destroy(w);
        }
    }
}
