#include "platform/gui/app_warm_up.h"

#include <QFontDatabase>
#include <QImageReader>
#include <thread>

#include "platform/gui/app.h"

namespace platform {

namespace {

// The thread is waited for at the latest when the program's statics go.
struct WarmUp {
    std::thread thread;
    ~WarmUp() { wait(); }
    void wait() {
        if (thread.joinable()) thread.join();
    }
};

WarmUp& warm_up() {
    static WarmUp w;
    return w;
}

}  // namespace

void app_WarmUp() {
    app_Ensure();
    WarmUp& w = warm_up();
    if (w.thread.joinable()) return;
    w.thread = std::thread([] {
        // Every function of the font database is thread-safe; the plugins are loaded under the
        // plugin loader's lock and belong to the main thread once made.
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
    });
}

void app_WarmUpWait() { warm_up().wait(); }

}  // namespace platform
