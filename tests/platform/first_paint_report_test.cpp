// The first-paint report that the start-up benchmarks read: the monotonic time of the first whole
// paint of a window titled "Pelagrin", written once, and nothing for other windows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QPaintEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/gui/app.h"
#include "platform/gui/first_paint_report.h"

namespace {

long long now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The number written in the file, or -1 when there is none.
long long reported(const std::string& file) {
    std::ifstream in(file);
    long long ns = -1;
    return in >> ns ? ns : -1;
}

// Lets Qt work until `done` holds (or after many rounds).
template <class Done>
void process_until(Done&& done) {
    for (int round = 0; round < 2000 && !done(); ++round) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A window that tells when it has been painted, and then lets the events queued by that paint run.
class Watched : public QWidget {
public:
    explicit Watched(const char* title) {
        setWindowTitle(title);
        resize(200, 100);
    }
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override { painted = true; }
};

void show_and_paint(Watched& w) {
    w.show();
    process_until([&] { return w.painted; });
    ASSERT_TRUE(w.painted);
    QCoreApplication::processEvents();
}

TEST(FirstPaintReport, WritesTheTimeOfThePelagrinWindowsFirstWholePaintOnce) {
    platform::app_Ensure();
    QTemporaryDir dir;
    const std::string file = dir.filePath("first-paint").toStdString();
    ::setenv("PELAGRIN_FIRST_PAINT_FILE", file.c_str(), 1);
    platform::first_paint_report_Install();
    ::unsetenv("PELAGRIN_FIRST_PAINT_FILE");

    Watched other("Nuova pagina");
    show_and_paint(other);
    EXPECT_EQ(reported(file), -1) << "a window of another title was reported";

    const long long before = now_ns();
    QMainWindow frame;
    frame.setWindowTitle("Pelagrin");
    frame.setCentralWidget(new QLabel("pagina"));
    frame.resize(320, 240);
    frame.show();
    process_until([&] { return reported(file) >= 0; });
    const long long ns = reported(file);
    ASSERT_GE(ns, before) << "no report, or a time before the window was shown";
    EXPECT_LE(ns, now_ns());

    // Only the first paint is reported.
    std::remove(file.c_str());
    Watched second("Pelagrin - seconda");
    show_and_paint(second);
    EXPECT_EQ(reported(file), -1) << "a later paint was reported again";
}

}  // namespace
