#pragma once
// The HTTP client: fetches one file from a web server into a local file, asynchronously on the
// event loop (Qt Network), and tells a window when it is done by a posted native event, so that
// the window-lifetime rule of posted events holds for its answer (a destroyed window gets none,
// and none arrives inside a blocking pause). Each fetch has its own connection, a time limit and
// a size limit. The body is written to a temporary file beside the local file, which takes the
// file's name only when the server answered 200 and the whole body arrived within the limits:
// a failed fetch leaves the local file as it was and no partial file behind. A redirect is
// followed only to the same scheme, host and port; one that leaves them fails the fetch.
#include <cstdint>
#include <string>

#include "platform/gui/gui_types.h"

namespace platform {

// The native message of the answer: wparam is the fetch's number, lparam its HttpResult.
inline constexpr std::uint32_t kHttpNotice = 65535;

enum HttpResult : int {
    http_Ok = 0,        // 200 and the whole body: the local file holds it
    http_Failed = 1,    // no answer: a connection refused or broken, a file not writable
    http_TooLarge = 2,  // the body passed the size limit
    http_TimedOut = 3,  // the fetch passed the time limit
    http_NoFile = 4,    // the server answered, but not with the file: an error status (404), a
                        // redirect to another server
};

struct HttpLimits {
    std::int64_t timeout_ms = 30000;            // from the start of the fetch to its end
    std::int64_t max_bytes = 16 * 1024 * 1024;  // of the body
};
void http_SetLimits(const HttpLimits& limits);
HttpLimits http_Limits();

// Starts fetching "http://" + host + remote (host may carry ":port"; remote begins with "/") into
// the file of the Windows name `local`, whose folder is made when missing. Gives the fetch's
// number (never 0); its answer is posted to `notify`. Raises RunError for a local name the host
// cannot map.
int http_GetFile(const std::string& host, const std::string& remote, const std::string& local, Window notify);

// Stops a fetch: nothing is written and no answer is posted. Nothing for a fetch that ended.
void http_Cancel(int fetch);
// True while the fetch runs.
bool http_Running(int fetch);
// Stops every fetch (at the end of the program, and between tests).
void http_CancelAll();

}  // namespace platform
