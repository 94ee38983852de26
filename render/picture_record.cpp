// The `pittura` records as typed values.
#include "render/picture_record.h"

#include "pagedb/databases.h"
#include "pagedb/page_names.h"
#include "platform/gui/picture.h"
#include "render/registry.h"
#include "shell/handles.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using pagedb::page;
// Matches on the name alone; the six empty places accept whatever the record holds there.
Pattern named(const std::string& name) { return Pattern{"pittura", {Term::string(name), {}, {}, {}, {}, {}, {}}}; }

}  // namespace

Term pittura_fact(const Pittura& p) {
    return Term::compound("pittura", {Term::string(p.name), Term::integer(p.number), shell::picture_term(p.picture),
                                      rct_term(p.place), rct_term(p.view), Term::integer(p.width),
                                      Term::integer(p.height)});
}

// Reads the arguments by position, so the order here must stay that of pittura_fact. The result
// carries the same picture handle as the fact and does not take over its ownership.
Pittura pittura_of(const Term& fact) {
    const auto& a = fact.args();
    return {a[0].as_string(),     static_cast<int>(a[1].as_integer()), shell::picture_of(a[2]),
            rct_of(a[3]),         rct_of(a[4]),                        static_cast<int>(a[5].as_integer()),
            static_cast<int>(a[6].as_integer())};
}

void libera_pittura(const Term& fact) {
    const platform::Picture picture = shell::picture_of(fact.args()[2]);
    // The check lets a record be released even when its picture was destroyed earlier, without
    // destroying it twice.
    if (platform::pict_Exists(picture)) platform::pict_Destroy(picture);
}

// The static initialiser runs once, on the first call, so the release function is registered
// before the first record is added here.
void metti_pittura(const Pittura& p) {
    // The records own their pictures: whatever drops them frees the pictures with them.
    static const bool releasing = (pagedb::set_pittura_release(libera_pittura), true);
    (void)releasing;
    page().add_front(pittura_fact(p));
}

std::optional<Pittura> prima_pittura() {
    auto fact = page().first(Pattern::any("pittura"));
    return fact ? std::optional(pittura_of(*fact)) : std::nullopt;
}

std::optional<Pittura> pittura_named(const std::string& name) {
    auto fact = page().first(named(name));
    return fact ? std::optional(pittura_of(*fact)) : std::nullopt;
}

// Drops only the newest record of that name, so older ones with the same name stay. The new record
// goes to the front whatever the position of the old one, and prima_pittura then returns it.
void sostituisci_pittura(const Pittura& p) {
    page().remove_first(named(p.name));
    metti_pittura(p);
}

}  // namespace render
