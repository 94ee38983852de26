/*
 * Registers the domains listed in kDomains with the type registry, each under the functor name its
 * own signature begins with. declare_page_domains walks the table from top to bottom, so a
 * signature that uses another domain, as sprite uses p in its list, finds it declared by then. The
 * table is constant text; the one piece of state is a local flag that limits the walk to the first
 * call.
 */
#include "pagedb/page_domains.h"

#include <string_view>

#include "pagedb/types.h"

namespace pagedb {

namespace {

// One domain per line, in dependency order: a domain may only use those above it.
// Rectangles inside object terms are four plain integers (left, top, right, bottom);
// `rct` and `pnt` are the compound forms that working facts use.
constexpr std::string_view kDomains[] = {
    "rct(integer,integer,integer,integer)",
    "pnt(integer,integer)",
    "p(integer,integer)",
    "colore(color,integer,integer,integer,integer)",
    "immagine(string,string,string,integer,integer,integer,integer)",
    "immagine_p(string,string,string,string,integer,integer,integer,integer)",
    "testo_sem(string,string,string,string,integer,integer,integer,integer,string,font,color)",
    "testo_sem_p(string,string,string,string,string,integer,integer,integer,integer,string,font,color)",
    "testo(string,string,string,string,integer,color,color,color,string,string,integer,integer,integer,integer)",
    "pulsante(string,integer,integer,integer,integer,integer,integer,integer,integer,"
    "string,string,string,string,string,string,string,string,string,string,"
    "string,string,string,string,string,string,string,string,string,string)",
    "pulsanti_animati(string,integer,integer,string,string)",
    "bottone(integer,string,string,string,string,integer,integer,integer,integer)",
    "bottone_move(string,string,string,string,integer,integer,integer,integer)",
    "p_collegato(string,string,integer,integer,integer,integer,string,string,string,string,integer)",
    "controllo(string,string,string,integer,integer,integer,integer,[string])",
    "tabella(integer,integer,integer,integer,[string])",
    "albero(string,integer,integer,integer,integer,integer,string)",
    "file_rtf(string,string,string,string,integer,integer,integer,integer)",
    "file_avi1(string,string,string,integer,integer,integer,integer)",
    "oggetto_g(string,string,integer,color,color,integer,integer,integer,integer)",
    "forma_l(string,integer,color,integer,color,integer,color,integer,integer,color,color,integer,integer,"
    "color,color,integer,integer,integer,integer,color,integer,integer,integer,integer)",
    "coord(integer,integer,integer,integer,string,string)",
    "coord_vr(integer,integer,integer,integer,string)",
    "coord_figlia(integer,integer,integer,integer,string,string)",
    "drop(integer,integer,string,string,integer,integer)",
    "sprite(string,string,string,string,[p])",
    "suono(string,string,integer,integer)",
    "elenco(integer,string,integer,integer,string,string)",
    // The picture source of a dialog's bitmap preview.
    "file(string)",
};

// The text before the first parenthesis: "pnt(integer,integer)" gives "pnt", and a text without
// one comes back whole. The result is a view into the signature, valid only as long as that text.
std::string_view functor_name(std::string_view signature) {
    return signature.substr(0, signature.find('('));
}

}  // namespace

void declare_page_domains() {
    // The initializer of a local static runs once, and threads that arrive meanwhile wait for it
    // to end. If a declaration throws, the flag stays unset and the next call starts again from
    // the first line.
    static const bool declared = [] {
        for (auto sig : kDomains) declare_domain(functor_name(sig), {sig});
        return true;
    }();
    (void)declared;
}

}  // namespace pagedb
