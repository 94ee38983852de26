#pragma once
// Windows and pictures as the fact stores hold them: a handle term carrying the layer's id.
#include "pagedb/term.h"
#include "platform/gui/gui_types.h"

namespace shell {

inline pagedb::Term window_term(platform::Window w) { return pagedb::Term::handle(w.id); }
inline pagedb::Term picture_term(platform::Picture p) { return pagedb::Term::handle(p.id); }

// The window or picture a handle term stands for; the empty handle for a term of another kind.
inline platform::Window window_of(const pagedb::Term& t) {
    return t.is(pagedb::Term::Kind::Handle) ? platform::Window{static_cast<std::uint32_t>(t.as_handle())}
                                            : platform::Window{};
}
inline platform::Picture picture_of(const pagedb::Term& t) {
    return t.is(pagedb::Term::Kind::Handle) ? platform::Picture{static_cast<std::uint32_t>(t.as_handle())}
                                            : platform::Picture{};
}

}  // namespace shell
