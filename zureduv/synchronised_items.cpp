/*
 * Passes an item to the shared media step with a fixed name-matching rule.
 */
#include "zureduv/synchronised_items.h"

#include "media/voice_stream.h"

namespace zureduv {

// The fifth argument, the text, is ignored.
bool produci(Window w, const std::string& item, int x, int y, const std::string&, const std::string& action) {
    return media::produci_con(w, item, x, y, action, media::PageNames::as_written);
}

}  // namespace zureduv
