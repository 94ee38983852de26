#include "platform/host/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const QString text = platform::from_cp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(platform::to_cp1252(text), all);
}

TEST(Codepage, MapsTheWindowsOnlyCharacters) {
    EXPECT_EQ(platform::from_cp1252("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(platform::from_cp1252("citt\xE0"), QStringLiteral("città"));
    EXPECT_EQ(platform::to_cp1252(QStringLiteral("€ ok")), "\x80 ok");
    EXPECT_EQ(platform::to_cp1252(QString(QChar(0x4E2D))), "?");
}

}  // namespace
