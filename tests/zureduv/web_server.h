#pragma once
// A real HTTP server on 127.0.0.1 for the reader's web-mode tests (tests/zureduv/web_server.py
// under python3): serves a temporary folder, plus paths that answer badly on purpose. Started
// by the fixture; ready once its port accepts a connection.
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <string>

namespace zureduv_test {

class WebServer {
public:
    WebServer() {
        process_.start("python3", {PELAGRIN_SOURCE_DIR "/tests/zureduv/web_server.py", root_.path()});
        if (!process_.waitForStarted(10000) || !process_.waitForReadyRead(10000)) return;
        port_ = process_.readLine().trimmed().toInt();
        QTcpSocket probe;
        probe.connectToHost("127.0.0.1", quint16(port_));
        if (!probe.waitForConnected(10000)) port_ = 0;
    }
    ~WebServer() { stop(); }
    // Ends the server, as a server stopped while the reader runs: its port refuses connections.
    void stop() {
        process_.kill();
        process_.waitForFinished(10000);
    }
    bool ready() const { return port_ != 0; }
    // "127.0.0.1:port"
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return "http://" + host() + path; }
    QString file(const QString& relative) const { return root_.filePath(relative); }

private:
    QTemporaryDir root_;
    QProcess process_;
    int port_ = 0;
};

}  // namespace zureduv_test
