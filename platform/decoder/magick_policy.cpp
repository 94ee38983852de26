#include "platform/decoder/magick_policy.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace platform {

// Every other coder is refused: among them those that start programs (PostScript, EPS and PDF
// through Ghostscript, and every coder of a delegate), those that reach the network or name files
// (URL, HTTP, FTP, FILE, MSL, SVG, MVG, TEXT, the pixel caches), and those a coder above would call
// for a picture it holds inside (WPG's PostScript).
bool kept_coder(const char* coder) {
    return std::any_of(std::begin(kKeptCoders), std::end(kKeptCoders),
                       [&](const char* k) { return std::strcmp(k, coder) == 0; });
}

// A later rule overrides an earlier one.
std::string security_policy() {
    std::string policy =
        "<policymap>"
        "<policy domain=\"delegate\" rights=\"none\" pattern=\"*\"/>"
        "<policy domain=\"path\" rights=\"none\" pattern=\"@*\"/>"
        "<policy domain=\"coder\" rights=\"none\" pattern=\"*\"/>"
        "<policy domain=\"module\" rights=\"none\" pattern=\"*\"/>";
    // A module is loaded only with both rights, though the module's coder only reads.
    for (const char* coder : kKeptCoders)
        policy += std::string("<policy domain=\"coder\" rights=\"read\" pattern=\"") + coder +
                  "\"/><policy domain=\"module\" rights=\"read | write\" pattern=\"" + coder + "\"/>";
    return policy + "</policymap>";
}

}  // namespace platform
