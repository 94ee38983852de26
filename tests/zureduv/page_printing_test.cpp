// F3 prints the page as it stands on the screen: with no printer on the system the page goes
// into a PDF file, which is read back here, and the reader is told the file.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/gui/print.h"
#include "platform/gui/window.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/page_printing.h"

namespace zureduv_test {
namespace {

class PagePrintingTest : public ZureduvFixture {
protected:
    void SetUp() override {
        ZureduvFixture::SetUp();
        zureduv::install_page_printing();
        platform::print_SetOutput(host("stampa.pdf").toStdString());
    }
    void TearDown() override {
        platform::print_SetOutput("");
        ZureduvFixture::TearDown();
    }
    QByteArray pdf() const {
        QFile f(host("stampa.pdf"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(PagePrintingTest, F3WritesOnePdfPageHoldingTheWindowsPictureAndTellsWhere) {
    page("pagina.pag", 255);
    const Window w = main_window("pagina.pag");
    modals->push(platform::answer_button(0));
    platform::win_SendEvent(w, platform::ev_key(platform::e_char, platform::k_F1 + 2));
    platform::flush_events();

    const QByteArray file = pdf();
    ASSERT_TRUE(file.startsWith("%PDF-")) << "a PDF file";
    EXPECT_TRUE(file.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(file.count("/Type /Page\n") + file.count("/Type /Page\r") + file.count("/Type /Page "), 1)
        << "one page";
    EXPECT_TRUE(file.contains("/MediaBox [0 0 595.000000 842.000000]")) << "an A4 sheet";
    EXPECT_TRUE(file.contains("/Width 200") && file.contains("/Height 150")) << "the window's client area";
    QByteArray title("\xfe\xff", 2);
    for (char c : std::string("Test di stampa...")) title.append('\0').append(c);
    EXPECT_TRUE(file.contains(title)) << "the job's title";
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_NE(notes()[0].find(host("stampa.pdf").toStdString()), std::string::npos) << notes()[0];
}

}  // namespace
}  // namespace zureduv_test
