#pragma once
// The fetches of the HTTP client on Qt Network, built as a module of their own (host/modules.h).
// Internal to the layer.
#include <QString>
#include <QUrl>

#include "platform/http/http_client.h"

namespace platform {

struct HttpModule {
    // Starts fetch `id` of `url` into the file `path` within `limits`; when it ends, `done` is
    // called from the event loop with its id and its HttpResult, unless it was cancelled.
    void (*get)(int id, const QUrl& url, const QString& path, const HttpLimits& limits, void (*done)(int id, int result));
    // Stops fetch `id`: nothing is written and `done` is not called. Nothing for a fetch that ended.
    void (*cancel)(int id);
    // True while fetch `id` runs.
    bool (*running)(int id);
    // Stops every fetch and ends the connections' own thread (between tests, and at the end of
    // the program); the next fetch starts afresh.
    void (*close)();
};

inline constexpr const char* kHttpModuleFile = "libpelagrin_http.so";
inline constexpr const char* kHttpModuleEntry = "pelagrin_http_module";

}  // namespace platform
