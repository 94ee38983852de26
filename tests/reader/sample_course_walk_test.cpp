// The sample course in reader mode: from the index through every lesson and back by the
// buttons, the texts shown on each page, and the third lesson's text, image map and colour area
// each following its link; every page a pupil stands on leads back to the index, and the story
// reads as written.
#include <gtest/gtest.h>

#include <QDir>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>

#include "platform/gui/modal.h"
#include "platform/gui/tree_view.h"
#include "platform/richtext/rtf_reader.h"
#include "render/registry.h"
#include "tests/platform/sample_course_copy.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

using platform::Pnt;

class SampleCourseWalkTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        test_course::copy_sample_course(host("c/Corsi"));
    }
    // Whether any pixel of the rectangle shows the colour.
    static bool shows(Window w, const platform::Rct& r, Colour c) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (pixel(w, x, y) == c) return true;
        return false;
    }
};

constexpr Pnt kIndexButton{604, 374}, kNext{604, 454}, kBack{564, 454}, kHome{34, 454};

TEST_F(SampleCourseWalkTest, TheButtonsWalkFromTheIndexThroughEveryLessonAndBack) {
    const Window w = page_window_of("C:\\Corsi\\indice.pag", {}, 640, 480);
    EXPECT_TRUE(shows(w, {40, 40, 480, 110}, 8388608)) << "the index's title text";
    const struct {
        Pnt button;
        const char* page;
        platform::Rct title;  // the page's title text and its colour
        Colour colour;
    } steps[] = {
        {kIndexButton, ".\\lezione_1.pag", {40, 30, 600, 80}, 32768},
        {kNext, ".\\lezione_2.pag", {40, 30, 600, 80}, 128},
        {kNext, ".\\lezione_3.pag", {40, 15, 600, 60}, 8388608},
        {kNext, ".\\lezione_4.pag", {40, 30, 600, 80}, 8388608},
        {kBack, ".\\lezione_3.pag", {40, 15, 600, 60}, 8388608},
        {kBack, ".\\lezione_2.pag", {40, 30, 600, 80}, 128},
        {kBack, ".\\lezione_1.pag", {40, 30, 600, 80}, 32768},
        {kHome, ".\\indice.pag", {40, 40, 480, 110}, 8388608},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        click(w, step.button);
        EXPECT_EQ(title(w), step.page);
        EXPECT_TRUE(shows(w, step.title, step.colour));
    }
}

TEST_F(SampleCourseWalkTest, TheThirdLessonsTextImageMapAndColourAreaFollowTheirLinks) {
    const struct {
        Pnt point;
        const char* page;
    } clicks[] = {
        {{100, 20}, ".\\indice.pag"},      // the title text
        {{530, 200}, ".\\lezione_1.pag"},  // the image map over the tree
        {{530, 400}, ".\\indice.pag"},     // the red area
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.page);
        pagedb::database_stato().remove_all("struttura_unica");
        set_flag("evita_update", "no");
        const Window w = page_window_of("C:\\Corsi\\lezione_3.pag", {}, 640, 480);
        click(w, c.point);
        EXPECT_EQ(title(w), c.page);
        platform::win_Destroy(w);
    }
}

// A lesson opened from lezione_4's course tree (its lines link the bare names, "#lezione_2.pag")
// steps on by its arrows as it does when the arrows or the index reached it.
TEST_F(SampleCourseWalkTest, ALessonOpenedFromTheCourseTreeStepsOnByItsArrows) {
    const struct {
        const char* node;
        const char* opened;  // the page the node links
        Pnt arrow;
        const char* page;
        platform::Rct title;
        Colour colour;
    } cases[] = {
        {"Lezione 1", "lezione_1.pag", kNext, ".\\lezione_2.pag", {40, 30, 600, 80}, 128},
        {"Lezione 2", "lezione_2.pag", kNext, ".\\lezione_3.pag", {40, 15, 600, 60}, 8388608},
        {"Lezione 2", "lezione_2.pag", kBack, ".\\lezione_1.pag", {40, 30, 600, 80}, 32768},
        {"Lezione 3", "lezione_3.pag", kBack, ".\\lezione_2.pag", {40, 30, 600, 80}, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.node) + " to " + c.page);
        pagedb::database_stato().remove_all("struttura_unica");
        set_flag("evita_update", "no");
        const Window w = page_window_of("C:\\Corsi\\lezione_4.pag", {}, 640, 480);
        const auto tree = pagedb::database_pagina().first(Pattern::any("albero_da_ricordare"));
        ASSERT_TRUE(tree) << "no course tree on lezione_4";
        const Window tree_window = shell::window_of(tree->args()[0]);
        const platform::Rct node = platform::tree_NodeRect(tree_window, c.node);
        platform::win_SendEvent(tree_window, platform::ev_mouse(platform::e_mousedown,
                                                                {node.left + 5, (node.top + node.bottom) / 2},
                                                                platform::mb_Left));
        platform::flush_events();
        ASSERT_TRUE(title(w).ends_with(c.opened)) << "the node did not open its lesson: " << title(w);
        click(w, c.arrow);
        EXPECT_EQ(title(w), c.page);
        EXPECT_TRUE(shows(w, c.title, c.colour));
        platform::win_Destroy(w);
    }
}

// The pages a pupil does not stand on: those shown only inside another page, which has its own
// way back (the answers' pop-ups, the cards of lezione_4's tabs, the pictures of the voice
// stream); the timed presentation, which shows its first page at once and turns its pages by
// itself (the last one, multimedia.pag, is walked); and the index itself.
const std::set<std::string> kPartsOfPages = {"indice.pag",        "vero.pag",   "falso.pag",  "scheda_cielo.pag",
                                             "scheda_frutta.pag", "voce_1.pag", "voce_2.pag", "presentazione.pag"};

bool names_the_index(const std::string& text) {
    return text.size() >= 10 && text.compare(text.size() - 10, 10, "indice.pag") == 0;
}

// The rectangle of the first object drawn on the page whose link leads to the index.
std::optional<platform::Rct> link_to_the_index(Window w) {
    Pattern mine{"struttura_unica", {shell::window_term(w)}};
    mine.args.resize(8);
    std::optional<platform::Rct> found;
    pagedb::database_stato().for_each(mine, [&](const Term& entry) {
        bool links = false;
        for (int i = 2; i <= 4; ++i) links = links || names_the_index(entry.args()[i].as_string());
        for (const Term& s : entry.args()[6].items()) links = links || names_the_index(s.as_string());
        if (links && !found) found = render::rct_of(entry.args()[5]);
    });
    return found;
}

// A pupil who answers every note with OK.
class NotesAnswered : public platform::ModalProvider {
public:
    platform::ModalAnswer run(const platform::ModalRequest&) override {
        platform::ModalAnswer ok;
        ok.ok = true;
        return ok;
    }
};

TEST_F(SampleCourseWalkTest, EveryPageAPupilStandsOnHasAVisibleWayBackToTheIndex) {
    // The results page tells that no mark is there yet before its last texts move in.
    platform::set_modal_provider(std::make_shared<NotesAnswered>());
    for (const QString& name : QDir(PELAGRIN_SOURCE_DIR "/sample").entryList({"*.pag"}, QDir::Files)) {
        const std::string page = name.toStdString();
        if (kPartsOfPages.count(page)) continue;
        SCOPED_TRACE(page);
        pagedb::database_stato().remove_all("struttura_unica");
        set_flag("evita_update", "no");
        const Window w = page_window_of("C:\\Corsi\\" + page, {}, 640, 480);
        const std::optional<platform::Rct> link = link_to_the_index(w);
        ASSERT_TRUE(link) << "no link to the index on the page";
        EXPECT_TRUE(link->left >= 0 && link->top >= 0 && link->right <= 640 && link->bottom <= 480) << "off the page";
        click(w, {(link->left + link->right) / 2, (link->top + link->bottom) / 2});
        EXPECT_EQ(title(w), ".\\indice.pag");
        platform::win_Destroy(w);
    }
}

TEST(SampleStory, TheStoryReadsAsWritten) {
    std::ifstream in(PELAGRIN_SOURCE_DIR "/sample/racconto.rtf", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const platform::rtf::Document story = platform::rtf::read_rtf(bytes);
    ASSERT_FALSE(story.paragraphs.empty());
    std::string first;
    for (const auto& span : story.paragraphs.front().spans)
        if (!span.format.hidden) first += span.text;
    EXPECT_EQ(first.rfind("C'era una volta", 0), 0u) << first;
}

}  // namespace
}  // namespace reader_test
