// The baseline of the start-up benchmarks: a bare Qt program whose main window, titled as the
// programs' frames, holds a menu bar and an MDI area, made and shown as the authoring program
// makes its frame (800 x 600, then maximised), so that both windows are of one size. It reports
// its first complete paint as the programs do (PELAGRIN_FIRST_PAINT_FILE).
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

#include "platform/gui/first_paint_report.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::first_paint_report_Install();
    QMainWindow frame;
    frame.setWindowTitle("Pelagrin");
    frame.menuBar()->addMenu("File");
    frame.setCentralWidget(new QMdiArea);
    frame.resize(800, 600);
    frame.showMaximized();
    return app.exec();
}
