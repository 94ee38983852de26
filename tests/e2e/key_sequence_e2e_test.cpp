// A reader steps the key-driven page sequence of "serie.pag" with the arrow keys: the sequence
// starts at "serie_1.pag", Right shows the next page, Right on the last page changes nothing,
// Left goes back.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <thread>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The background colours of serie.pag and of its three sequence pages, as the screen shows them.
constexpr std::uint32_t kSerie = 0xDCDCDC, kSerie1 = 0xC8C8F0, kSerie2 = 0xF0F0C8, kSerie3 = 0xF0C8F0;

TEST(KeySequence, ArrowKeysStepThePagesOfTheSequence) {
    VoduruSession s("serie.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    ASSERT_TRUE(page_origin(s, kSerie)) << "serie.pag did not show";
    ASSERT_TRUE(s.enter_reader_mode()) << "no reader mode";
    const std::optional<ScreenPoint> origin = page_origin(s, kSerie1);
    ASSERT_TRUE(origin) << "the sequence did not start at its first page";

    s.task_key(XK_Right);
    EXPECT_TRUE(shows(s, *origin, kSerie2)) << "Right did not show serie_2";
    s.task_key(XK_Right);
    EXPECT_TRUE(shows(s, *origin, kSerie3)) << "Right did not show serie_3";
    s.task_key(XK_Right);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(shows(s, *origin, kSerie3)) << "Right on the last page changed it";
    s.task_key(XK_Left);
    EXPECT_TRUE(shows(s, *origin, kSerie2)) << "Left did not go back to serie_2";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("key_sequence.png");
}

}  // namespace
}  // namespace e2e
