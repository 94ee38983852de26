// Font records: bytes to Qt fonts and back, and the fonts the program creates.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "gui_fixture.h"
#include "platform/gui/faces.h"
#include "platform/gui/font.h"

using namespace platform;

// The tests follow a font through its three forms: a record with named fields, the 60 bytes that
// store it, and the Qt font used for drawing. The first ones check the byte layout and what
// happens to input that is too short or too long. The others check that created, named and chosen
// fonts keep their size and style, and that drawing uses the expected installed face, so the
// Liberation and DejaVu fonts must be present where they run.
TEST(FontRecord, BytesRoundTripAndLayout) {
    FontRecord r;
    r.height = -16;
    r.weight = 700;
    r.escapement = 900;
    r.italic = 1;
    r.strikeout = 1;
    r.pitch_and_family = 0x12;
    r.face = "Times New Roman";
    const FontBytes b = font_record_to_bytes(r);
    ASSERT_EQ(b.size(), 60u);
    // The height is stored in 32 bits, lowest byte first: -16 becomes 0xFFFFFFF0.
    EXPECT_EQ((std::vector<std::uint8_t>(b.begin(), b.begin() + 4)), (std::vector<std::uint8_t>{0xF0, 0xFF, 0xFF, 0xFF}));
    // 700 is 0x02BC, so 0xBC comes first and 0x02 after it.
    EXPECT_EQ(b[16], 0xBC);  // 700 little-endian
    EXPECT_EQ(b[17], 0x02);
    EXPECT_EQ(b[20], 1);
    EXPECT_EQ(b[28], 'T');
    // The face fills bytes 28 to 59, 32 in all, and the last one is its terminating zero.
    EXPECT_EQ(b[59], 0);
    EXPECT_EQ(font_record_from_bytes(b), r);
}

TEST(FontRecord, ShortAndOverlongInputs) {
    EXPECT_EQ(font_record_from_bytes({}), FontRecord{});
    // Four bytes are just enough for the height, which is still read although the rest of the
    // record is absent.
    EXPECT_EQ(font_record_from_bytes({2, 0, 0, 0}).height, 2);
    FontRecord r;
    r.face = std::string(40, 'x');
    EXPECT_EQ(font_record_from_bytes(font_record_to_bytes(r)).face, std::string(31, 'x'))
        << "the face keeps room for its terminating zero";
}

TEST_F(GuiTest, CreatedFontsMapToInstalledFaces) {
    struct Case {
        int family, style, points;
        std::int32_t height;
        const char* face;
        const char* shown;  // the installed face it is drawn with
    };
    // Heights are negative pixel sizes at 96 dots per inch: 8 points give 10.67, rounded to 11, 12
    // give 16, and 10 give 13.33, rounded to 13.
    const Case cases[] = {
        {ff_Times, 0, 8, -11, "Times New Roman", "Liberation Serif"},
        {ff_Helvetica, fs_Bold, 12, -16, "Swiss", "Liberation Sans"},
        {ff_Fixed, fs_Italic, 10, -13, "Courier New", "Liberation Mono"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const FontBytes bytes = font_Create(c.family, c.style, c.points);
        const FontRecord r = font_record_from_bytes(bytes);
        EXPECT_EQ(r.height, c.height);
        EXPECT_EQ(r.face, c.face);
        const QFont f = qfont_from_bytes(bytes);
        // QFontInfo tells the family really used for drawing, while the QFont itself would only
        // repeat the one asked for.
        EXPECT_EQ(QFontInfo(f).family(), c.shown);
        EXPECT_EQ(f.pixelSize(), -c.height);
        EXPECT_EQ(f.bold(), (c.style & fs_Bold) != 0);
        EXPECT_EQ(f.italic(), (c.style & fs_Italic) != 0);
    }
}

// Pages name the faces of the old system: each is drawn with the installed face of the same
// metrics, and a face that is installed stays itself.
TEST_F(GuiTest, NamedFacesAreDrawnWithFacesOfTheSameMetrics) {
    struct Case {
        const char* face;
        std::uint8_t pitch_and_family;
        const char* shown;
    };
    // ARIAL shows that letter case does not matter. Garamond and Lucida Console come with 0x10 and
    // 0x30, and have to end in a serif and a fixed-width face.
    for (const Case& c : {Case{"Arial", 0, "Liberation Sans"}, Case{"ARIAL", 0x20, "Liberation Sans"},
                          Case{"Times New Roman", 0, "Liberation Serif"}, Case{"Courier New", 0, "Liberation Mono"},
                          Case{"DejaVu Sans", 0, "DejaVu Sans"}, Case{"Garamond", 0x10, "Liberation Serif"},
                          Case{"Lucida Console", 0x30, "Liberation Mono"}}) {
        SCOPED_TRACE(c.face);
        EXPECT_EQ(shown_face(c.face, c.pitch_and_family), c.shown);
        FontRecord r;
        r.face = c.face;
        r.pitch_and_family = c.pitch_and_family;
        r.height = -20;
        // The same face must come out when the name travels through the bytes into a Qt font, not
        // only when it is looked up directly.
        EXPECT_EQ(QFontInfo(qfont_from_bytes(font_record_to_bytes(r))).family(), c.shown);
    }
}

TEST_F(GuiTest, QtFontBackToBytesKeepsWhatTheDialogChose) {
    QFont f("DejaVu Sans");
    f.setPixelSize(20);
    f.setWeight(QFont::Bold);
    f.setUnderline(true);
    const FontRecord r = font_record_from_bytes(font_bytes_from_qfont(f));
    // The pixel size comes back with its sign turned, as a negative height.
    EXPECT_EQ(r.height, -20);
    EXPECT_EQ(r.weight, 700);
    EXPECT_EQ(r.underline, 1);
    EXPECT_EQ(r.face, "DejaVu Sans");
    EXPECT_EQ(font_record_from_bytes(font_SetAttrs(font_bytes_from_qfont(f), 0, 0)).height, -20)
        << "size 0 keeps the height";
}
