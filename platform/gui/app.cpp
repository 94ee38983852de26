#include "platform/gui/app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTranslator>
#include <clocale>
#include <set>

#include "platform/gui/accel.h"
#include "platform/gui/first_paint_report.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/menu.h"
#include "platform/gui/raise_on_press.h"
#include "platform/gui/standard_icons.h"
#include "platform/gui/window.h"
#include "platform/gui/window_frames.h"
#include "platform/gui/window_stacking.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"
#include "platform/http/http_client.h"

// The font configuration library that Qt uses, and GLib, GStreamer, the SRT transport that a
// GStreamer plugin loads and the sound server's client under Qt Multimedia, keep caches for the
// life of the process; the leak checker of sanitized builds must not count them against the program.
// ImageMagick's WMF coder leaves the metafile library's state (and the picture it started) behind
// when a metafile's size passes the decoder's bounds (some 23 KB a file, held by the decoder's
// worker until it ends); the fuzz target, which runs the decoder in its own process, must not stop
// at them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libglib-2.0\nleak:libgobject-2.0\nleak:libgstreamer-1.0\nleak:libpulse\n"
           "leak:libsrt-gnutls\nleak:libwmflite\n";
}

// The sanitizer runtime can misread the thread-local storage of libraries that the program loads
// at run time (a known fault of the runtime), and its leak checker then crashes at exit after
// every test has passed; it leaves that storage out of its scan.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace platform {

namespace {

bool& multiple_documents() {
    static bool on = true;
    return on;
}

// The client area of the task window. In multiple-document mode it is the document area, grey,
// in front of whatever the task window paints (as a multiple-document frame's client window
// covers the frame). Otherwise the task window paints it itself, and the document windows
// stand in front of that painting.
class TaskArea : public QMdiArea {
public:
    TaskArea(Window task, QWidget* parent) : QMdiArea(parent), task_(task), documents_(multiple_documents()) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        const WinRec* rec = win_find(task_);
        if (documents_ || !rec) {
            QMdiArea::paintEvent(e);
            return;
        }
        QPainter p(viewport());
        p.drawImage(e->rect(), rec->surface.image(), e->rect());
    }

private:
    Window task_;
    bool documents_;
};

std::set<std::string>& missing_dlls() {
    static std::set<std::string> names;
    return names;
}

// The few texts of Qt's dialogs that Qt's Italian translation leaves in English: the kind of a
// folder and of a drive in the file dialogs' lists. Asked before Qt's translation.
class ItalianGaps : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char*, int) const override {
        static const struct {
            const char* context;
            const char* source;
            const char* italian;
        } gaps[] = {
            {"QAbstractFileIconProvider", "Folder", "Cartella"},
            {"QAbstractFileIconProvider", "Drive", "Unit\u00e0"},
        };
        for (const auto& g : gaps)
            if (qstrcmp(context, g.context) == 0 && qstrcmp(source, g.source) == 0) return QString::fromUtf8(g.italian);
        return {};
    }
    bool isEmpty() const override { return false; }
};

// Qt's own texts (the file, colour, font, print and folder dialogs, the buttons of message
// boxes) in Italian, like the rest of the program, from Qt's translations of the system.
void install_italian_translation() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Italian, QLocale::Italy), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    QCoreApplication::installTranslator(new ItalianGaps(QCoreApplication::instance()));
}

// Dates, numbers and sizes in Italian: Qt's default locale, and the system locale, which Qt's
// dialogs use (a file's size and date in the file dialogs' lists) and which Qt takes from the
// environment when the application starts: its dates from LC_TIME, its numbers from LC_NUMERIC
// and its units ("byte") from LC_MESSAGES, none of them overridden by LC_ALL. The C library
// takes the user's locale from the environment before these are set there (the application's own
// setting of it then fails where no Italian locale is installed and changes nothing, or sets the
// same plus Italian).
void use_italian_locale() {
    std::setlocale(LC_ALL, "");
    if (const QByteArray all = qgetenv("LC_ALL"); !all.isEmpty()) {
        qunsetenv("LC_ALL");
        qputenv("LANG", all);
    }
    for (const char* category : {"LC_TIME", "LC_NUMERIC", "LC_MESSAGES"}) qputenv(category, "it_IT.UTF-8");
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

// Numbers that the program writes and reads itself (page files, fields) keep the point: the C
// library's number format stays the portable one whatever the environment asks for.
void keep_portable_numbers() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace

void app_Ensure() {
    if (QApplication::instance()) return;
    static int argc = 1;
    static char name[] = "pelagrin";
    static char* argv[] = {name, nullptr};
    // Every window paints with the raster engine into its backing image; nothing needs OpenGL.
    // With Qt's OpenGL integration on X, a video played through Qt Multimedia stops with a
    // stream error after its first picture on a display without a graphics card (Xvfb).
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
    use_italian_locale();
    new QApplication(argc, argv);
    standard_icons_Install();
    keep_portable_numbers();
    install_italian_translation();
    first_paint_report_Install();
    raise_on_press_Install();
}

Window task_Create(const StyleFlags& flags, Handler handler, int menu_id, const std::string& title) {
    app_Ensure();
    auto rec = std::make_unique<WinRec>();
    rec->type = w_Task;
    rec->handler = std::move(handler);
    rec->text = title;
    const Window w = win_register(std::move(rec));
    set_task_window(w);
    WinRec& task = win_rec(w);
    auto* main = new QMainWindow;
    auto* area = new TaskArea(w, main);
    main->setCentralWidget(area);
    main->setWindowTitle(from_cp1252(title));
    main->resize(800, 600);
    // A frame without a close box has exactly the decorations its flags ask for (the reader's
    // frames: a dialog frame with a title bar and no boxes, or no border and no title bar).
    if (!has_flag(flags, wsf_Close)) main->setWindowFlags(Qt::Window | window_hints(flags));
    task.frame = main;
    task.canvas = area->viewport();
    watch_frame(task);
    QObject::connect(area, &QMdiArea::subWindowActivated, [area] {
        keep_on_top(area->viewport());
        refresh_menu_bar();
    });
    task.surface.resize(area->viewport()->size());
    accel_AttachToTaskWindow();
    if (menu_id) menu_Set(w, menu_id);
    // A maximised frame without a title bar is a pop-up that covers the whole screen; it is put
    // there before it shows, as no window manager need be there to maximise it.
    if (has_flag(flags, wsf_Maximized) && !has_flag(flags, wsf_TitleBar))
        main->setGeometry(QGuiApplication::primaryScreen()->geometry());
    win_SendEvent(w, ev_plain(e_create));
    if (WinRec* live = win_find(w)) show_frame(*live, flags);
    return w;
}

int vpi_Init(const StyleFlags& flags, Handler handler, int menu_id, const std::string& app_name,
             const std::string& title) {
    app_Ensure();
    QApplication::setApplicationName(from_cp1252(app_name));
    const Window w = task_Create(flags, std::move(handler), menu_id, title);
    if (!win_Exists(w)) return 0;
    const int code = QApplication::exec();
    http_CancelAll();  // no fetch, and no thread of the connections, outlives the event loop
    return code;
}

Window vpi_GetTaskWin() { return task_window(); }

void vpi_SetMultipleDocuments(bool on) { multiple_documents() = on; }

Rct vpi_GetScreenRect() {
    app_Ensure();
    const QRect g = QGuiApplication::primaryScreen()->geometry();
    return Rct{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void post_end_application() {
    if (!task_window()) return;
    win_PostEvent(task_window(), ev_plain(e_endapplication));
}

void vpi_LoadDll(const std::string& name) {
    if (missing_dlls().count(name)) raise_gui_error(kErrDllLoad, "cannot load " + name);
}

void vpi_SetDllMissing(const std::string& name, bool missing) {
    if (missing) missing_dlls().insert(name);
    else missing_dlls().erase(name);
}

}  // namespace platform
