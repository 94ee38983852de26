// The picture files that the resources, the program folder and the sample course name exist
// in the form the program reads, and the sample pages are page-file text.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"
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
    // The icons beside the exercise wizard's choices.
    for (int id : {10108, 10110, 10112, 10093, 10095, 10097, 10099, 10087, 10085, 10083})
        expect_bmp(kResources + resource_bitmap_file(id), 32, 32, 24);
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

// The reader has no menu and, full screen, no title bar: its keys are said in the README's usage
// section and in the help's topic of the reader, each with what it does.
TEST(ProgramFolder, TheReadmeAndTheHelpSayEveryKeyOfTheReader) {
    const std::string readme = read_file(kSource + "/README.md");
    const std::string usage = readme.substr(0, readme.find("## Layout"));
    const std::string help = read_file(kSource + "/program/quillora.hlp");
    const std::size_t topic = help.find("@@ 90 Il programma lettore Zureduv");
    ASSERT_NE(topic, std::string::npos);
    const std::string reader_help = help.substr(topic, help.find("\n@@", topic + 1) - topic);
    for (const char* key : {"Esc", "Tab", "F1", "F3", "F4", "F5", "F6", "F7"}) {
        EXPECT_NE(usage.find(std::string("| ") + key + " |"), std::string::npos) << key;
        EXPECT_NE(reader_help.find(std::string("\n  ") + key + " "), std::string::npos) << key;
    }
}

// Each sample page loads into the page database without a reader error and is written back
// byte for byte: one fact per CR LF line, kinds in declaration order, canonical term text.
TEST(SampleCourse, PagesLoadAndSaveBackUnchanged) {
    const char* const kinds[] = {"sfondo", "immagini_assolute", "testo_semplice", "animazione_sfondo", "pulsanti"};
    for (const char* name : {"indice.pag", "lezione_1.pag", "lezione_2.pag", "forme.pag"}) {
        const bool shapes_page = std::string(name) == "forme.pag";  // drawings, a drag item, a stream
        pagedb::clear_all_databases();
        pagedb::Database& page = pagedb::database_pagina();
        const std::string text = read_file(kSource + "/sample/" + name);
        try {
            pagedb::load_text(page, text);
        } catch (const pagedb::RunError& e) {
            ADD_FAILURE() << name << ": reader error " << e.code();
            continue;
        }
        for (const char* kind : kinds) {
            if (!shapes_page || std::string(kind) != "immagini_assolute") {
                EXPECT_EQ(page.count(kind), 1u) << name << " " << kind;
            }
        }
        EXPECT_EQ(pagedb::database_to_text(page), text) << name;
    }
    pagedb::clear_all_databases();
}

}  // namespace
}  // namespace resources
