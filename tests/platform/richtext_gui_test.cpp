// The rich-text control: documents, pages, links, pictures, editing and printing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "documents_folder.h"
#include "gui_fixture.h"
#include "platform/gui/app.h"
#include "platform/gui/window_registry.h"
#include "platform/gui/gui_errors.h"
#include "platform/host/drives.h"
#include "platform/host/files.h"
#include "platform/host/shown_names.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/richtext/ter.h"
#include "platform/richtext/ter_widget.h"
#include "rtf_cases.h"
#include "tests/platform/control_input.h"

using namespace platform;

class RichText : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        set_drive_root('C', dir.path());
        parent = top(400, 300, Handler([this](Window, const Event& e) {
            if (e.kind != e_native) return false;
            natives.push_back(e);
            return true;
        }));
    }
    void TearDown() override {
        GuiTest::TearDown();
        reset_host_paths();
    }

    Window control(int style = 0x60D) { return TerCreateWindowAlt(10, 10, 300, 200, 1, parent, style); }

    Window with_document(const std::string& rtf, int style = 0x60D) {
        write_bytes("C:\\doc.rtf", rtf);
        const Window w = control(style);
        EXPECT_TRUE(ReadTerFile(w, "C:\\doc.rtf"));
        return w;
    }

    // A left click at text position `position` of the control.
    static void click_at(Window w, int position) { control_input::click_at_text(w, position); }

    QTemporaryDir dir;
    Window parent;
    std::vector<Event> natives;
};

// Each small document goes into the control and comes out as the writer makes it from the
// document read directly: the control keeps everything the writer writes.
TEST_F(RichText, DocumentsComeOutOfTheControlAsTheyWentIn) {
    for (const RtfCase& c : rtf_cases()) {
        SCOPED_TRACE(c.name);
        const Window w = with_document(c.rtf);
        EXPECT_EQ(ter_GetRtf(w), rtf::write_rtf(rtf::read_rtf(c.rtf)));
        win_Destroy(w);
    }
}

TEST_F(RichText, ReadsPlainTextAndKeepsItsDocumentWhenAFileIsMissing) {
    const Window w = with_document("prima riga\r\ncitt\xE0");
    EXPECT_EQ(ter_GetText(w), "prima riga\ncitt\xE0");
    EXPECT_FALSE(ReadTerFile(w, "C:\\manca.rtf"));
    EXPECT_EQ(ter_GetText(w), "prima riga\ncitt\xE0");
    ASSERT_TRUE(SaveTerFile(w, "C:\\copia.rtf"));
    const Window again = control();
    ASSERT_TRUE(ReadTerFile(again, "C:\\copia.rtf"));
    EXPECT_EQ(ter_GetText(again), "prima riga\ncitt\xE0");
}

// Characters the box cannot hold as they are: paragraph separators, the box's own frame marks
// and control bytes, in RTF and in plain text. What the box holds after a load is what the
// reader read, and a save and a second load keep the same paragraphs and characters.
TEST_F(RichText, LoadSaveLoadKeepsParagraphsAndCharacters) {
    const struct {
        const char* what;
        std::string bytes;
        std::size_t paragraphs;
    } cases[] = {
        {"a paragraph separator", R"({\rtf1 uno\u8233?due\par tre})", 3},
        {"a separator in hidden text", R"({\rtf1 {\v a.pag\u8233?b}{\linkphrase vai} oltre})", 2},
        {"a line separator", R"({\rtf1 uno\u8232?due\line tre})", 1},
        {"the box's frame marks", R"({\rtf1\uc0 a\u-560 b\u-559 c})", 1},
        {"control bytes in RTF", R"({\rtf1 a\'01b\'0bc\'0cd\'1fe\tab f})", 1},
        {"control bytes in plain text", std::string("a\x01" "b\x0b" "c\x0c" "d\te\x1f\r\nf\x00g", 15), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Window w = with_document(c.bytes);
        const bool rtf_file = rtf::looks_like_rtf(c.bytes);
        const rtf::Document read = rtf_file ? rtf::read_rtf(c.bytes) : rtf::plain_text_document(c.bytes);
        EXPECT_EQ(read.paragraphs.size(), c.paragraphs);
        EXPECT_EQ(ter_widget(w).text_document()->blockCount(), int(c.paragraphs));
        EXPECT_EQ(ter_GetRtf(w), rtf::write_rtf(read));
        ASSERT_TRUE(SaveTerFile(w, "C:\\copia.rtf"));
        const Window again = control();
        ASSERT_TRUE(ReadTerFile(again, "C:\\copia.rtf"));
        EXPECT_EQ(ter_GetText(again), ter_GetText(w));
        EXPECT_EQ(ter_GetRtf(again), ter_GetRtf(w));
        EXPECT_EQ(ter_widget(again).text_document()->blockCount(), int(c.paragraphs));
        win_Destroy(w);
        win_Destroy(again);
    }
}

// Filling the box is one change to its document, not one per run: a paragraph laid out again
// for every run put into it made loading quadratic in the runs of a paragraph.
TEST_F(RichText, LoadingIsOneChangeOfTheDocument) {
    std::string doc = R"({\rtf1 )";
    for (int i = 0; i < 2000; ++i) doc += i % 2 ? R"({\b grassetto} )" : "normale ";
    for (int i = 0; i < 200; ++i) doc += R"({\pict\pngblip\picw1\pich1 00})";
    const Window w = control();
    int changes = 0;
    QObject::connect(ter_widget(w).text_document(), &QTextDocument::contentsChange, [&] { ++changes; });
    write_bytes("C:\\doc.rtf", doc + "}");
    ASSERT_TRUE(ReadTerFile(w, "C:\\doc.rtf"));
    EXPECT_LT(changes, 10) << "a few changes (emptying, the default font, the filling), not one a run";
    EXPECT_EQ(ter_widget(w).text_document()->characterCount(), 2000 / 2 * (8 + 10) + 200 + 1);
}

// A picture as RTF: its kind's word, its bytes in hex, its size on screen in twips.
std::string rtf_picture(const char* kind, const QByteArray& bytes, int goal) {
    const std::string size = std::to_string(goal);
    return std::string(R"({\pict\)") + kind + R"(\picw2\pich2\picwgoal)" + size + R"(\pichgoal)" + size + " " +
           bytes.toHex().toStdString() + "}";
}

// Pixels of exactly this colour in what the box shows.
int shown_pixels(Window w, QColor colour) {
    const QImage shown = ter_widget(w).viewport()->grab().toImage();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) count += shown.pixelColor(x, y) == colour;
    return count;
}

// Pictures show in the box, and a picture that appears twice (the same bytes, at two sizes)
// is one picture for the box: deleting one of its places leaves the other shown, and the saved
// document has each remaining picture where it stands, at its own size.
TEST_F(RichText, RepeatedPicturesShowAndAreSavedWhereTheyStand) {
    // 2 x 2 pixels of 24-bit red (blue, green, red bytes; rows padded to 4 bytes).
    const QByteArray red = QByteArray::fromHex("280000000200000002000000010018000000000010000000000000000000000000000000"
                                               "00000000" "0000ff0000ff0000" "0000ff0000ff0000");
    QImage plane(2, 2, QImage::Format_RGB32);
    plane.fill(Qt::green);
    QByteArray green;
    QBuffer buffer(&green);
    buffer.open(QIODevice::WriteOnly);
    plane.save(&buffer, "PNG");
    const std::string big_red = rtf_picture("dibitmap0", red, 300), small_red = rtf_picture("dibitmap0", red, 150);
    const std::string png = rtf_picture("pngblip", green, 300);
    const std::string doc = R"({\rtf1 a)" + big_red + small_red + "b" + png + "c}";
    const Window w = with_document(doc);
    EXPECT_EQ(ter_GetRtf(w), rtf::write_rtf(rtf::read_rtf(doc)));
    EXPECT_GE(shown_pixels(w, Qt::red), 20 * 20 + 10 * 10 - 40) << "both red pictures show";
    EXPECT_GE(shown_pixels(w, Qt::green), 20 * 20 - 40);

    QTextCursor c = ter_widget(w).textCursor();
    c.setPosition(1);
    c.setPosition(2, QTextCursor::KeepAnchor);
    ter_widget(w).setTextCursor(c);
    ASSERT_TRUE(TerDeleteBlock(w, true));
    const int red_left = shown_pixels(w, Qt::red);
    EXPECT_GE(red_left, 10 * 10 - 20) << "the small red picture still shows";
    EXPECT_LE(red_left, 11 * 11);
    ASSERT_TRUE(SaveTerFile(w, "C:\\copia.rtf"));
    const Window again = control();
    ASSERT_TRUE(ReadTerFile(again, "C:\\copia.rtf"));
    EXPECT_EQ(ter_GetRtf(again), rtf::write_rtf(rtf::read_rtf(R"({\rtf1 a)" + small_red + "b" + png + "c}")));
}

TEST_F(RichText, ShowsOnePageAtATime) {
    const Window w = with_document(R"({\rtf1 uno\page due\par altro\page tre})");
    EXPECT_EQ(ter_PageCount(w), 3);
    EXPECT_EQ(ter_CurrentPage(w), -1) << "the whole document shows until a page is asked for";
    struct Case {
        int asked;
        bool result;
        int shown;
        std::vector<bool> visible;
    };
    for (const Case& c : {Case{1, true, 1, {false, true, true, false}}, Case{7, true, 2, {false, false, false, true}},
                          Case{-1, false, 2, {false, false, false, true}}, Case{0, true, 0, {true, false, false, false}}}) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(TerPosPage(w, c.asked), c.result);
        EXPECT_EQ(ter_CurrentPage(w), c.shown);
        std::vector<bool> visible;
        for (QTextBlock b = ter_widget(w).text_document()->begin(); b.isValid(); b = b.next()) visible.push_back(b.isVisible());
        EXPECT_EQ(visible, c.visible);
    }
    TerPosPage(w, 2);
    write_bytes("C:\\altro.rtf", R"({\rtf1 a\page b})");
    ASSERT_TRUE(ReadTerFile(w, "C:\\altro.rtf"));
    EXPECT_EQ(ter_CurrentPage(w), 0) << "a new document shows its first page";
}

// A click on a phrase tells the parent, when it lets native messages through, which control was
// clicked; the control then gives the phrase and its code, each cut to the caller's buffer.
TEST_F(RichText, ClickOnALinkPhraseReportsToTheParent) {
    const std::string code = "capitolo2.rtf" + std::string(400, 'x');
    const Window w = with_document(R"({\rtf1 Vai {\v )" + code + R"(}{\linkphrase qui} o resta})");
    click_at(w, 5);
    EXPECT_TRUE(natives.empty()) << "the parent's hook is off";
    win_EnableHook(parent, true);
    click_at(w, 0);
    EXPECT_TRUE(natives.empty()) << "not a phrase";
    click_at(w, 5);
    ASSERT_EQ(natives.size(), 1u);
    EXPECT_EQ(natives[0].message, kTerHypertextMessage);
    EXPECT_EQ(natives[0].lparam, std::int64_t(w.id));
    std::string text, link;
    EXPECT_TRUE(TerGetHypertext2(w, -1, -1, text, link, 0));
    EXPECT_EQ(text, "qui");
    EXPECT_EQ(link, code.substr(0, kTerBufferSize - 1));
    EXPECT_TRUE(TerGetHypertext2(w, 0, 6, text, link, 0, 8));
    EXPECT_EQ(link, "capitol");
    EXPECT_FALSE(TerGetHypertext2(w, 0, 12, text, link, 0));
    EXPECT_EQ(text, "");
}

// A front handler that takes the press and release keeps the control from reporting the click.
TEST_F(RichText, FrontHandlerTakesTheMouseFirst) {
    win_EnableHook(parent, true);
    const Window w = with_document(R"({\rtf1 {\v a.pag}{\linkphrase link}})");
    win_SetSubClassHandler(w, Handler([this](Window, const Event& e) {
        if (e.kind != e_mousedown && e.kind != e_mouseup) return false;
        log.push_back(std::to_string(e.kind) + "@" + std::to_string(e.point.x > 0));
        return true;
    }));
    click_at(w, 2);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(natives.empty());
}

// The link dialog's way of writing a link: the selection goes, the code goes in hidden, the
// phrase in the link style and blue; the saved document keeps the link.
TEST_F(RichText, WritesALinkAtTheCaret) {
    const Window w = with_document(R"({\rtf1 vecchio testo})");
    QTextCursor c = ter_widget(w).textCursor();
    c.setPosition(0);
    c.setPosition(7, QTextCursor::KeepAnchor);
    ter_widget(w).setTextCursor(c);
    EXPECT_TRUE(TerDeleteBlock(w, true));
    SetTerCharStyle(w, ter_Hidden, true, true);
    TerInsertText(w, "*c:\\pagine\\due.pag 10 20 330 260", -1, -1, true);
    SetTerCharStyle(w, ter_Hidden, false, false);
    SetTerCharStyle(w, ter_HyperLink, true, true);
    SetTerColor(w, 16711680, true);
    TerInsertText(w, "nuovo", -1, -1, true);
    EXPECT_EQ(ter_GetText(w), "nuovo testo");
    ASSERT_TRUE(SaveTerFile(w, "C:\\link.rtf"));
    EXPECT_NE(read_bytes("C:\\link.rtf").find(R"({\v *c:\\pagine\\due.pag 10 20 330 260}{\cf1\linkphrase nuovo})"),
              std::string::npos);
    const Window again = control();
    ReadTerFile(again, "C:\\link.rtf");
    std::string text, link;
    EXPECT_TRUE(TerGetHypertext2(again, 0, 2, text, link, 0));
    EXPECT_EQ(text, "nuovo");
    EXPECT_EQ(link, "*c:\\pagine\\due.pag 10 20 330 260");
}

TEST_F(RichText, BackgroundPictureFillsTheTextArea) {
    QImage green(4, 4, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(dir.filePath("sfondo.bmp")));
    const Window w = with_document(R"({\rtf1 x})");
    EXPECT_EQ(TerPictureFromFile(w, "C:\\manca.bmp", 0, 0), 0);
    const int id = TerPictureFromFile(w, "C:\\sfondo.bmp", 0, 0);
    EXPECT_EQ(id, 1);
    EXPECT_FALSE(TerSetBkPictId(w, 5, 1, 1));
    ASSERT_TRUE(TerSetBkPictId(w, id, 1, 1));
    TerWidget& widget = ter_widget(w);
    const QImage shown = widget.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() - 3, shown.height() - 3), QColor(Qt::green));
}

TEST_F(RichText, PrintsTheWholeDocumentToPdf) {
    const Window w = with_document(R"({\rtf1 uno\page due})");
    TerPosPage(w, 1);
    test_support::DocumentsFolder documents;
    EXPECT_EQ(TerPrint(w, 1), documents.print(1).toStdString());
    EXPECT_EQ(TerPrint(w, 1), documents.print(2).toStdString()) << "each print makes a file of its own";
    const QByteArray bytes = documents.read(1);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Count 2")) << "one page per document page";
}

TEST_F(RichText, CallsOnOtherWindowsRaise) {
    const Window plain = make(win_Create(w_Child, {0, 0, 10, 10}, "", 0, parent, {}, Handler{}));
    const Window gone = control();
    win_Destroy(gone);
    expect_run_errors({
        {"not a rich-text control", [&] { TerPosPage(plain, 0); }, kErrInvalidParameter},
        {"destroyed control", [&] { ReadTerFile(gone, "C:\\doc.rtf"); }, kErrBadWindow},
    });
}

// The style word 0x0C7D holds ter_DocumentWindow: in the frame of a task window the control is
// one of the frame's document windows, with a title bar naming its document and a close box,
// scroll bars and a "File" menu whose commands open and save RTF files; the page boxes' words
// keep a plain box.
TEST_F(RichText, ADocumentWindowOpensAndSavesItsFilesAndAsksBeforeChangesAreLost) {
    const Window task = make(task_Create({9, 4}, Handler(), 0, "Pelagrin"));
    const Window box = TerCreateWindowAlt(10, 10, 300, 200, 1, task, 0x60D);
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(win_rec(box).frame.data()), nullptr);
    const Window w = TerCreateWindowAlt(30, 30, 630, 450, 0, task, 0x0C7D);
    auto* sub = qobject_cast<QMdiSubWindow*>(win_rec(w).frame.data());
    ASSERT_NE(sub, nullptr) << "not a document window of the frame";
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(sub->windowTitle(), "Senza nome");
    EXPECT_EQ(win_GetClientRect(w), (Rct{0, 0, 630, 450}));
    EXPECT_EQ(ter_widget(w).verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QStringList items;
    for (QAction* a : sub->findChild<QMenuBar*>()->actions().front()->menu()->actions()) items << a->text();
    EXPECT_EQ(items, (QStringList{"&Apri...", "&Salva\tCtrl+S", "Salva &con nome..."}));

    write_bytes("C:\\lettera.rtf", "{\\rtf1 Cara Anna}");
    modals->push(answer_text("C:\\lettera.rtf"));
    sub->findChild<QMenuBar*>()->actions().front()->menu()->actions().front()->trigger();
    EXPECT_EQ(ter_GetText(w), "") << "the command waits for the menu to close";
    flush_events();
    EXPECT_EQ(ter_GetText(w), "Cara Anna");
    EXPECT_EQ(sub->windowTitle(), "lettera.rtf");

    ter_widget(w).textCursor().insertText(", ciao");
    const auto close = [&] { win_SendEvent(w, ev_plain(e_closerequest)); };
    modals->push(answer_button(2));  // "Annulla"
    close();
    EXPECT_EQ(modals->log().back().text, "Vuoi registrare le modifiche ?");
    ASSERT_TRUE(win_Exists(w)) << "cancelled: the document stays";
    modals->push(answer_button(0));  // "Si": saved to its file
    close();
    EXPECT_FALSE(win_Exists(w));
    EXPECT_NE(read_bytes("C:\\lettera.rtf").find("Cara Anna, ciao"), std::string::npos);

    const Window again = TerCreateWindowAlt(30, 30, 630, 450, 0, task, 0x0C7D);
    ter_widget(again).textCursor().insertText("nuovo");
    modals->push(answer_button(1));  // "No": the changes go with the window
    win_SendEvent(again, ev_plain(e_closerequest));
    EXPECT_FALSE(win_Exists(again));
    const Window saved = TerCreateWindowAlt(30, 30, 630, 450, 0, task, 0x0C7D);
    ter_widget(saved).textCursor().insertText("altro");
    modals->push(answer_text("C:\\altro.rtf"));
    win_SendEvent(saved, ev_menu(kTerSaveAs));
    EXPECT_NE(read_bytes("C:\\altro.rtf").find("altro"), std::string::npos);
    EXPECT_EQ(win_rec(saved).frame->windowTitle(), "altro.rtf");
    win_SendEvent(saved, ev_plain(e_closerequest));
    EXPECT_FALSE(win_Exists(saved)) << "saved: closes without a question";
}

// The notes of a document that cannot be read or written name it as the user reads file names,
// in the program's own text encoding as every note is.
TEST_F(RichText, ADocumentWindowsNotesNameTheFileInTheHostsForm) {
    const Window task = make(task_Create({9, 4}, Handler(), 0, "Pelagrin"));
    const Window w = TerCreateWindowAlt(30, 30, 630, 450, 0, task, 0x0C7D);
    struct Case {
        int command;
        const char* file;
        const char* says;
    };
    for (const Case c : {Case{kTerOpen, "C:\\manca.rtf", "non pu\xF2 essere letto."},
                         Case{kTerSaveAs, "C:\\nessuna\\lettera.rtf", ": nulla \xE8 stato salvato."}}) {
        SCOPED_TRACE(c.file);
        modals->push(answer_text(c.file));
        modals->push(answer_button(0));  // the note
        win_SendEvent(w, ev_menu(c.command));
        flush_events();
        const std::string note = modals->log().back().text;
        EXPECT_EQ(note.find('\\'), std::string::npos) << note;
        EXPECT_NE(note.find(shown_in_text(c.file)), std::string::npos) << note;
        EXPECT_NE(note.find(c.says), std::string::npos) << note;
    }
}

// In a window that is not the frame (a dialog's own editor) the style makes no document window:
// the control stays a control of that window, at the given point of its client area.
TEST_F(RichText, ADocumentWindowStyleInAnotherWindowStaysItsControl) {
    const Window w = TerCreateWindowAlt(30, 30, 200, 100, 0, parent, 0x0C7D);
    QWidget* frame = win_rec(w).frame;
    EXPECT_FALSE(frame && frame->isWindow());
    EXPECT_EQ(win_GetParent(w), parent);
    EXPECT_EQ(win_GetOuterRect(w).left, 30);
    EXPECT_EQ(win_GetOuterRect(w).top, 30);
    win_Destroy(parent);
    EXPECT_FALSE(win_Exists(w));
}
