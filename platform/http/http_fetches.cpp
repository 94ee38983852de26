// The HTTP module's fetches (http_module.h): each on its own request of one access manager, its
// body written to a temporary file that takes the file's name only when the whole body arrived.
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <map>
#include <memory>

#include "platform/http/http_module.h"

namespace platform {

namespace {

struct Fetch {
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QSaveFile> file;
    // The time limit, stopped with the fetch: a reply left to be deleted later keeps no timer
    // that could reach the fetch once it is gone.
    std::unique_ptr<QTimer> deadline;
    std::int64_t received = 0;
    std::int64_t max_bytes = 0;
    void (*done)(int id, int result) = nullptr;
    int result = -1;  // set by the step that stops the fetch early
};

std::map<int, std::unique_ptr<Fetch>>& fetches() {
    static std::map<int, std::unique_ptr<Fetch>> all;
    return all;
}

QPointer<QNetworkAccessManager>& manager_slot() {
    static QPointer<QNetworkAccessManager> m;
    return m;
}

QNetworkAccessManager& manager() {
    QPointer<QNetworkAccessManager>& m = manager_slot();
    if (!m) m = new QNetworkAccessManager(QCoreApplication::instance());
    return *m;
}

void stop(Fetch& f, int result) {
    if (f.result < 0) f.result = result;
    if (f.reply) f.reply->abort();
}

void on_data(Fetch& f) {
    const QByteArray data = f.reply->readAll();
    f.received += data.size();
    if (f.received > f.max_bytes) return stop(f, http_TooLarge);
    if (f.file->write(data) != data.size()) stop(f, http_Failed);
}

int outcome(Fetch& f) {
    if (f.result >= 0) return f.result;
    const int status = f.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (f.reply->error() == QNetworkReply::NoError && status == 200) return f.file->commit() ? http_Ok : http_Failed;
    // A server that answered, but not with the file (an error status, a redirect to another
    // server), has no such file to give; a connection refused or broken gave no answer at all.
    return status != 0 && status != 200 ? http_NoFile : http_Failed;
}

void on_finished(int id) {
    auto it = fetches().find(id);
    if (it == fetches().end()) return;
    std::unique_ptr<Fetch> f = std::move(it->second);
    fetches().erase(it);
    if (f->reply && f->reply->isOpen()) on_data(*f);
    const int result = outcome(*f);
    if (f->file) f->file->cancelWriting();  // a file not committed leaves no temporary behind
    if (f->reply) f->reply->deleteLater();
    f->done(id, result);
}

void get(int id, const QUrl& url, const QString& path, const HttpLimits& limits, void (*done)(int id, int result)) {
    auto f = std::make_unique<Fetch>();
    f->done = done;
    f->max_bytes = limits.max_bytes;
    f->file = std::make_unique<QSaveFile>(path);
    if (!f->file->open(QIODevice::WriteOnly)) f->result = http_Failed;
    QNetworkRequest request(url);
    // A redirect is followed only within the server's own scheme, host and port: the local file
    // stands for that server's file, so an answer from anywhere else is refused and writes nothing.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    f->reply = manager().get(request);
    Fetch& fetch = *f;
    fetches().emplace(id, std::move(f));
    QNetworkReply* reply = fetch.reply;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&fetch] { on_data(fetch); });
    // Queued: a step that stops the fetch from inside a signal never destroys it under itself.
    QObject::connect(reply, &QNetworkReply::finished, reply, [id] { on_finished(id); }, Qt::QueuedConnection);
    fetch.deadline = std::make_unique<QTimer>();
    fetch.deadline->setSingleShot(true);
    QObject::connect(fetch.deadline.get(), &QTimer::timeout, reply, [&fetch] { stop(fetch, http_TimedOut); });
    fetch.deadline->start(int(limits.timeout_ms));
    if (fetch.result >= 0) reply->abort();
}

void cancel(int id) {
    auto it = fetches().find(id);
    if (it == fetches().end()) return;
    std::unique_ptr<Fetch> f = std::move(it->second);
    fetches().erase(it);
    f->file->cancelWriting();
    if (f->reply) {
        f->reply->disconnect();
        f->reply->abort();
        f->reply->deleteLater();
    }
}

bool running(int id) { return fetches().count(id) != 0; }

void close() {
    while (!fetches().empty()) cancel(fetches().begin()->first);
    // Qt runs the connections on a thread of the manager's own, which can still hold a posted step
    // of a stopped fetch (the reconnect after a dropped connection). Deleting the manager stops and
    // joins that thread now, while everything it uses is alive; left running into the program's
    // exit it touched the network globals as they were destroyed.
    delete manager_slot().data();
}

}  // namespace

}  // namespace platform

extern "C" const platform::HttpModule* pelagrin_http_module() {
    static const platform::HttpModule calls{platform::get, platform::cancel, platform::running, platform::close};
    return &calls;
}
