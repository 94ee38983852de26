// Clipboard, help requests and printing.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "gui_fixture.h"
#include "documents_folder.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/draw.h"
#include "platform/gui/help.h"
#include "platform/gui/picture.h"
#include "platform/gui/print.h"
#include "platform/host/drives.h"
#include "platform/host/paths.h"

using namespace platform;

TEST_F(GuiTest, ClipboardHoldsTextOrAPicture) {
    cb_PutString("Incolla \xE8 qui");
    EXPECT_TRUE(cb_StringAvailable());
    EXPECT_EQ(cb_GetString(), "Incolla \xE8 qui");

    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(qRgb(10, 20, 30));
    const Picture p = pict_FromImage(img);
    cb_PutPicture(p);
    EXPECT_TRUE(cb_PictureAvailable());
    const Picture back = cb_GetPicture();
    EXPECT_EQ(pict_GetSize(back).width, 3);
    EXPECT_EQ(pict_Image(back).pixel(1, 1), qRgb(10, 20, 30));
    pict_Destroy(back);
    pict_Destroy(p);

    cb_PutString("");
    EXPECT_FALSE(cb_PictureAvailable()) << "putting text replaces the picture";
}

// Each request opens the help window, so it needs the application the fixture makes.
TEST_F(GuiTest, HelpRequestsAreRecordedWithTheirContext) {
    const std::size_t before = help_Requests().size();
    vpi_ShowHelp("C:\\pelagrin\\quillora.hlp");
    vpi_ShowHelpContext("C:\\pelagrin\\quillora.hlp", 27);
    ASSERT_EQ(help_Requests().size(), before + 2);
    EXPECT_EQ(help_Requests()[before].context, 0);
    EXPECT_EQ(help_Requests()[before + 1].context, 27);
    EXPECT_EQ(help_Requests()[before + 1].file, "C:\\pelagrin\\quillora.hlp");
    help_Close();
}

// Topic lines and text lines end alike at LF, CR or CR LF (a help file written on any system).
TEST(HelpTopics, EveryLineEndEndsALine) {
    for (const char* end : {"\n", "\r", "\r\n"}) {
        const std::string e = end;
        const auto topics = help_ParseTopics("Note" + e + "@@ 0 Indice" + e + "Uno" + e + "Due" + e + "@@ 9 Suono" + e + "Tre");
        ASSERT_EQ(topics.size(), 2u) << int(end[0]);
        EXPECT_EQ(topics[0].title, "Indice");
        EXPECT_EQ(topics[0].text, "Uno\nDue");
        EXPECT_EQ(topics[1].context, 9);
        EXPECT_EQ(topics[1].text, "Tre");
    }
}

// A help request opens the help window at the topic of its context; an unknown context shows the
// contents, and a file that cannot be read says so.
TEST_F(GuiTest, HelpWindowShowsTheTopicOfTheContext) {
    QTemporaryDir dir;
    QFile f(dir.filePath("guida.hlp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Note del file\r\n@@ 0 Indice\r\nBenvenuti\r\n\r\n@@ 9 Suono\r\nIl suono \xE8 un file wav\r\n@@ x no\r\n");
    f.close();
    const std::string file = to_windows_name(f.fileName());
    const struct {
        int context;
        const char* title;
        const char* text;
    } cases[] = {
        {9, "Suono", "Il suono \xE8 un file wav\n@@ x no"},
        {0, "Indice", "Benvenuti"},
        {77, "Indice", "Benvenuti"},
    };
    for (const auto& c : cases) {
        vpi_ShowHelpContext(file, c.context);
        const auto shown = help_ShownTopic();
        ASSERT_TRUE(shown) << c.context;
        EXPECT_EQ(shown->title, c.title);
        EXPECT_EQ(shown->text, c.text);
    }
    help_Close();
    EXPECT_FALSE(help_ShownTopic());
    vpi_ShowHelp(to_windows_name(dir.filePath("manca.hlp")));
    ASSERT_TRUE(help_ShownTopic());
    EXPECT_EQ(help_ShownTopic()->title, "Guida non disponibile");
    help_Close();
}

// With no printer each print makes a new PDF file in the documents folder, created there: a name
// that exists, also a link planted at it, is passed over and never written through.
TEST_F(GuiTest, PrintingMakesANewPdfFileInTheDocumentsFolderEachTime) {
    test_support::DocumentsFolder documents;
    EXPECT_EQ(print_Folder(), documents.path().toStdString());
    const Window w = top(50, 50);
    draw_Rect(w, {5, 5, 45, 45});
    EXPECT_EQ(print_Window(w), documents.print(1).toStdString());
    EXPECT_EQ(print_Window(w), documents.print(2).toStdString());
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("bersaglio.pdf");
    ASSERT_TRUE(QFile::link(target, documents.print(3)));
    EXPECT_EQ(print_Window(w), documents.print(4).toStdString());
    EXPECT_FALSE(QFile::exists(target)) << "the link is not followed";
    for (int n : {1, 2, 4}) {
        SCOPED_TRACE(n);
        const QByteArray pdf = documents.read(n);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_TRUE(pdf.contains("/Subtype /Image")) << "the window's picture";
    }
}

// A desktop without a documents folder, named but not made or not named at all: the prints go to
// the home folder, never to the program folder.
TEST_F(GuiTest, WithoutADocumentsFolderPrintsGoToTheHomeFolder) {
    for (const auto documents_kind : {test_support::Documents::missing, test_support::Documents::unnamed}) {
        SCOPED_TRACE(int(documents_kind));
        test_support::DocumentsFolder documents(documents_kind);
        QTemporaryDir program;
        set_program_folder_host(program.path());
        EXPECT_EQ(print_Folder(), documents.home().toStdString());
        const QString home_print = documents.home() + "/stampa_1.pdf";
        EXPECT_EQ(print_Window(top(50, 50)), home_print.toStdString());
        QFile pdf(home_print);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
        EXPECT_TRUE(QDir(program.path()).entryList(QDir::Files).isEmpty()) << "a print in the program folder";
        reset_host_paths();
    }
}
