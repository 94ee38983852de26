#pragma once
// The automatic navigation bar generator. A run of numbered page files (C:\Corso\pag_1.pag to
// C:\Corso\pag_5.pag) gets one `automatic_tollbar` line appended to each page file: a forward
// button on the first page, a back button on the last and both in between, each linking with the
// '#' form to the page numbered one more or one less. The generator works on the files only; the
// previous text of each page it rewrites is kept beside it as a ".BAK" file.
#include <optional>
#include <string>

namespace media {

// A page name of a run: the base (folder with its final backslash, then the name's text before
// its trailing digits) and the number those digits make.
struct PaginaDellaSerie {
    std::string base;
    int number = 0;
    friend bool operator==(const PaginaDellaSerie&, const PaginaDellaSerie&) = default;
};

// The base and number of `page_file` ("C:\Corso\pag_12.pag": "C:\Corso\pag_" and 12). The name
// is cut before its first ".pag" (any letter case); the text before must hold a backslash, and
// the part after the last one must end in decimal digits that fit a 32-bit integer. Nothing
// otherwise.
std::optional<PaginaDellaSerie> trova_minmax(const std::string& page_file);

// Gives every page of the run from `first_page` to `last_page` (full page file names, the same
// base) its bar line, with the look of the drawing defaults `setup_default_disegni`: the bar
// spans x 10 to 100 over the bottom 20 pixels of the page. Every page of the run is read and
// measured before any is written: when a middle page is missing or a page gives no size, no file
// is changed; a missing first or last page raises the file-not-found RunError, also before any
// change. A page that already holds a bar line keeps it and gets no second one, so running the
// generator again changes nothing. The pages are written all or none: a write that fails puts
// the pages written before it back, with their ".BAK" copies, and raises its error; only a page
// that is written loses its read-only mark. A page window that shows a rewritten page shows it again
// from its file. The three option texts are not used. False when nothing was
// written for a bad name, a missing page, a page without size or drawing defaults that give no
// line width.
bool crea_pulsanti_automatico(const std::string& first_page, const std::string& last_page,
                              const std::string& key_type, const std::string& orientation, const std::string& size);

}  // namespace media
