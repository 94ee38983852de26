// The reader's file lookup with web mode off: names of old pages (other drives, other folders,
// any letter case) are found in the course, the picture folders and the cache folder.
#include <gtest/gtest.h>

#include "shell/file_location.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/action_interpreter.h"
#include "zureduv/file_lookup.h"

namespace zureduv_test {
namespace {

using FileLookupTest = ZureduvFixture;

TEST_F(FileLookupTest, PathFormsOfOldPagesAreFoundInTheCourse) {
    make_file("c/Corsi/foto.bmp");
    make_file("c/corso/img.bmp");
    make_file("d/corso/img.bmp");
    make_file("c/Corsi/sfondi/cielo.bmp");
    make_file("c/Corsi/toolbar/freccia.bmp");
    make_file("c/Corsi/cache/scaricata.bmp");
    struct Case {
        const char* name;
        const char* found;
    };
    const Case cases[] = {
        {"C:\\Corsi\\foto.bmp", "C:\\Corsi\\foto.bmp"},         // as written
        {"c:/corsi/FOTO.BMP", "c:/corsi/FOTO.BMP"},             // slashes and any letter case
        {"E:\\corso\\img.bmp", "d:\\corso\\img.bmp"},           // drive d before the program's own c
        {"D:\\vecchio\\cielo.bmp", "C:\\Corsi\\sfondi\\cielo.bmp"},
        {"D:\\vecchio\\freccia.bmp", "C:\\Corsi\\toolbar\\freccia.bmp"},
        {"D:\\vecchio\\scaricata.bmp", "C:\\Corsi\\cache\\scaricata.bmp"},  // the cache after the others
        {"D:\\corso\\p2.pag", "p2.pag"},  // nowhere: the bare name, opened in the current (course) folder
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zureduv::tentativi(c.name), c.found);
    }
    // The authoring program's search tries its own drive first and has no cache folder.
    EXPECT_EQ(shell::shared::tentativi("E:\\corso\\img.bmp"), "C:\\corso\\img.bmp");
    EXPECT_EQ(shell::shared::tentativi("D:\\vecchio\\scaricata.bmp"), "scaricata.bmp");
}

TEST_F(FileLookupTest, AnOldPagesLinkToAnotherDriveOpensThePageOfTheCourseFolder) {
    page("indice.pag", kRed);
    page("p2.pag", kGreen);
    const Window w = main_window("indice.pag");
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "#D:\\corso\\p2.pag"));
    EXPECT_EQ(pixel(w, 5, 5), kGreen);
}

}  // namespace
}  // namespace zureduv_test
