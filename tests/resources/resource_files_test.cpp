// The picture files that the resources, the program folder and the sample course name exist
// in the form the program reads, and the sample pages are page-file text.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "resources/pictures.h"
#include "resources/toolbars.h"

namespace resources {
namespace {

const std::string kSource = PELAGRIN_SOURCE_DIR;

struct BmpHeader {
    int width;
    int height;
    int bits;
};

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The header of an uncompressed Windows bitmap, or nothing when the file is not one.
std::optional<BmpHeader> bmp_header(const std::string& path) {
    const std::string bytes = read_file(path);
    if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0 || le(bytes, 30, 4) != 0) return std::nullopt;
    const int width = static_cast<std::int32_t>(le(bytes, 18, 4));
    const int height = static_cast<std::int32_t>(le(bytes, 22, 4));
    const int bits = static_cast<int>(le(bytes, 28, 2));
    const std::size_t row = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    if (bytes.size() < le(bytes, 10, 4) + row * static_cast<std::size_t>(height < 0 ? -height : height))
        return std::nullopt;  // truncated pixel data
    return BmpHeader{width, height < 0 ? -height : height, bits};
}

void expect_bmp(const std::string& path, int width, int height, int bits) {
    auto header = bmp_header(path);
    ASSERT_TRUE(header.has_value()) << path;
    EXPECT_EQ(header->width, width) << path;
    EXPECT_EQ(header->height, height) << path;
    EXPECT_EQ(header->bits, bits) << path;
}

bool is_png(const std::string& path) { return read_file(path).compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }
bool is_jpeg(const std::string& path) { return read_file(path).compare(0, 3, "\xFF\xD8\xFF") == 0; }

const std::string kResources = kSource + "/resources/bitmaps/";

TEST(ResourcePictures, EveryToolbarBitmapIsA20By20TrueColourBmp) {
    for (int id : toolbar_bitmap_ids()) expect_bmp(kResources + resource_bitmap_file(id), 20, 20, 24);
}

TEST(ResourcePictures, IconsAndCursorsExist) {
    expect_bmp(kResources + resource_bitmap_file(10710), 16, 16, 24);
    expect_bmp(kResources + resource_bitmap_file(10711), 16, 16, 24);
    expect_bmp(kResources + resource_bitmap_file(9012), 32, 32, 24);
    for (int id : {10154, 10155, 10156, 10157, 10816, 10817}) {
        ASSERT_NE(cursor_resource(id), nullptr) << id;
        EXPECT_TRUE(is_png(kResources + resource_cursor_file(id))) << id;
    }
    EXPECT_EQ(cursor_resource(10029), nullptr);
}

TEST(ResourcePictures, ResourceDirPrefersTheFolderBesideTheProgram) {
    EXPECT_EQ(resource_dir(kSource + "/resources"), kSource + "/resources/bitmaps");
    EXPECT_EQ(resource_dir("/nonexistent"), kSource + "/resources/bitmaps");
}

TEST(ProgramFolder, HoldsThePicturesThatCommandsAndLookupsName) {
    const std::string program = kSource + "/program/";
    expect_bmp(program + "start.bmp", 218, 154, 24);
    // The ready-made button palette builds its buttons from these files.
    for (const char* name : {"avanti1", "avanti2", "indietro1", "indietro2", "uscita7", "uscita8", "generici10",
                             "generici11", "suono01", "suono02", "suono03", "suono04", "suono05", "suono06"})
        EXPECT_TRUE(bmp_header(program + "pulsanti/" + name + ".bmp").has_value()) << name;
    EXPECT_TRUE(is_jpeg(program + "spuria.jpg"));
    EXPECT_TRUE(is_jpeg(program + "clipart/mela.jpg"));
    EXPECT_TRUE(is_png(program + "clipart/libro.png"));
    EXPECT_FALSE(read_file(program + "quillora.hlp").empty());
}

// Kinds that the sample pages use, with their place in the page database's declaration.
int kind_number(const std::string& kind) {
    static const std::pair<const char*, int> kinds[] = {
        {"avanzamento", 1}, {"sfondo", 12}, {"immagini_assolute", 13}, {"testo_semplice", 14},
        {"animazione_sfondo", 39}, {"pulsanti", 83}, {"coordinate", 88},
    };
    for (auto [name, number] : kinds)
        if (kind == name) return number;
    return 0;
}

TEST(SampleCourse, PagesAreOneFactPerCrLfLineInDeclarationOrder) {
    for (const char* page : {"indice.pag", "lezione_1.pag", "lezione_2.pag"}) {
        const std::string text = read_file(kSource + "/sample/" + page);
        ASSERT_FALSE(text.empty()) << page;
        ASSERT_EQ(text.substr(text.size() - 2), "\r\n") << page;
        int previous = 0;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find("\r\n", start);
            const std::string line = text.substr(start, end - start);
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << page;
            const int kind = kind_number(line.substr(0, line.find('(')));
            EXPECT_GT(kind, previous) << page << ": " << line.substr(0, 40);
            previous = kind;
            EXPECT_EQ(line.back(), ')') << page;
            start = end + 2;
        }
    }
}

}  // namespace
}  // namespace resources
