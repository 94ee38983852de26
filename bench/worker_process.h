#pragma once
// A program's worker process for the benchmarks that run a program set up as its entry sets it
// up: each program fills process-wide tables of operations at start-up, so it runs in a process
// of its own, forked before the benchmark process starts Qt (which a fork must not copy). The
// benchmark process writes requests to it and reads its replies through two pipes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "media/install.h"
#include "pagedb/databases.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/modal.h"
#include "platform/gui/window.h"
#include "reader/install.h"
#include "render/install.h"
#include "shell/handles.h"
#include "shell/resource_registration.h"
#include "text_controls/install.h"
#include "zureduv/frame.h"
#include "zureduv/install.h"

namespace bench {

inline bool write_all(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

inline bool read_all(int fd, void* data, std::size_t size) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

class WorkerProcess {
public:
    // Forks the worker, which runs `serve` on its ends of the pipes (requests in, replies out)
    // and must not return.
    explicit WorkerProcess(const std::function<void(int in, int out)>& serve) {
        int to[2], from[2];
        if (::pipe(to) != 0 || ::pipe(from) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(to[1]);
            ::close(from[0]);
            serve(to[0], from[1]);
            ::_exit(0);
        }
        ::close(to[0]);
        ::close(from[1]);
        to_ = to[1];
        from_ = from[0];
    }
    ~WorkerProcess() {
        ::close(to_);
        ::close(from_);
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    WorkerProcess(const WorkerProcess&) = delete;
    WorkerProcess& operator=(const WorkerProcess&) = delete;

    // Writes the request and reads a reply of exactly `size` bytes; throws when the worker stopped.
    void ask(const void* request, std::size_t request_size, void* reply, std::size_t size) const {
        if (!write_all(to_, request, request_size) || !read_all(from_, reply, size))
            throw std::runtime_error("the worker stopped");
    }
    // Reads what the worker writes unasked (its start-up report).
    void read(void* reply, std::size_t size) const {
        if (!read_all(from_, reply, size)) throw std::runtime_error("the worker stopped");
    }

private:
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
};

// The reader's tables, filled as its entry fills them, and its task window (a frame that covers
// the screen): its task timer opens the first page.
inline platform::Window start_zureduv() {
    render::install();
    text_controls::install();
    reader::install();
    media::install();
    zureduv::install();
    shell::register_program_resources();
    using namespace platform;
    return task_Create({wsf_Maximized}, Handler(zureduv::task_win_eh), 0, "Pelagrin");
}

// A worker's Qt application on the virtual clock, its modals answered by `modals`.
inline void start_worker_app(std::shared_ptr<platform::ModalProvider> modals) {
    platform::app_Ensure();
    platform::clock_UseVirtual(true);
    platform::set_modal_provider(std::move(modals));
}

// Every event the layer and Qt hold is handled: a page's update, then the window's paint.
inline void settle() {
    platform::flush_events();
    QCoreApplication::processEvents();
    platform::flush_events();
}

// The reader's main page window, once the task timer of start_zureduv has opened the first page.
inline platform::Window zureduv_first_page() {
    platform::clock_Advance(10);
    const auto fact = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima"));
    if (!fact) throw std::runtime_error("no first page window");
    return shell::window_of(fact->args()[0]);
}

// The reader started (start_zureduv) and its first page shown: its main page window.
inline platform::Window zureduv_on_first_page() {
    start_zureduv();
    const platform::Window page = zureduv_first_page();
    settle();
    return page;
}

}  // namespace bench
