// The baseline of the start-up benchmark: a bare Qt program whose maximised main window, titled
// as the authoring program's frame, holds a menu bar and an MDI area.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle("Pelagrin");
    frame.menuBar()->addMenu("File");
    frame.setCentralWidget(new QMdiArea);
    frame.showMaximized();
    return app.exec();
}
