#include "platform/http/http_client.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <map>

#include "platform/gui/event.h"
#include "platform/gui/window.h"
#include "platform/host/host_lookup.h"
#include "platform/host/modules.h"
#include "platform/host/paths.h"
#include "platform/http/http_module.h"

namespace platform {

namespace {

HttpLimits& limits() {
    static HttpLimits l;
    return l;
}

// The window told of each running fetch.
std::map<int, Window>& notified() {
    static std::map<int, Window> all;
    return all;
}

// The module of the fetches, loaded by the first fetch; nullptr before (or when it cannot be
// loaded), when no fetch can be running.
const HttpModule*& loaded() {
    static const HttpModule* m = nullptr;
    return m;
}

const HttpModule* load() {
    static const HttpModule* const m = module_table<HttpModule>(kHttpModuleFile, kHttpModuleEntry);
    return loaded() = m;
}

void tell(Window notify, int id, int result) {
    if (win_Exists(notify)) win_PostEvent(notify, ev_native(kHttpNotice, id, result));
}

void on_done(int id, int result) {
    // The file fetched may have replaced one that a page build found.
    forget_host_statuses();
    auto it = notified().find(id);
    if (it == notified().end()) return;
    const Window notify = it->second;
    notified().erase(it);
    tell(notify, id, result);
}

}  // namespace

void http_SetLimits(const HttpLimits& l) { limits() = l; }
HttpLimits http_Limits() { return limits(); }

int http_GetFile(const std::string& host, const std::string& remote, const std::string& local, Window notify) {
    static int next = 0;
    const QString path = to_host_path(local);
    QDir().mkpath(QFileInfo(path).path());
    const int id = ++next;
    const HttpModule* m = load();
    if (!m) {
        tell(notify, id, http_Failed);  // posted: the answer comes from the event loop as ever
        return id;
    }
    notified()[id] = notify;
    m->get(id, QUrl("http://" + QString::fromLatin1(host) + QString::fromLatin1(remote)), path, limits(), on_done);
    return id;
}

void http_Cancel(int id) {
    if (notified().erase(id) && loaded()) loaded()->cancel(id);
}

bool http_Running(int id) { return loaded() && loaded()->running(id); }

void http_CancelAll() {
    while (!notified().empty()) http_Cancel(notified().begin()->first);
    if (loaded()) loaded()->close();
}

}  // namespace platform
