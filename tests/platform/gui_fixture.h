#pragma once
// A fixture for tests of the window layer: a Qt application, the virtual clock, scripted modals
// (an unscripted one fails the test) and a log of the error report. Windows made through
// `make` are destroyed afterwards.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "pagedb/run_error.h"

#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/modal.h"
#include "platform/gui/resources.h"
#include "platform/gui/window.h"

// A control of a dialog template: its id, kind, rectangle in the dialog and text.
inline platform::ControlDesc dialog_control(int id, int kind, platform::Rct r, const char* text = "") {
    platform::ControlDesc c;
    c.id = id;
    c.kind = kind;
    c.rect = r;
    c.text = text;
    return c;
}

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::app_Ensure();
        platform::clock_UseVirtual(true);
        modals = std::make_shared<platform::ScriptedModals>();
        platform::set_modal_provider(modals);
        platform::set_error_report([this](int code, const std::string& msg) { errors.push_back({code, msg}); });
    }

    void TearDown() override {
        for (platform::Window w : made)
            if (platform::win_Exists(w)) platform::win_Destroy(w);
        platform::flush_events();
        // Destroying a task window ends the program's loop; with no loop running, Qt keeps that
        // request and ends every later loop (a dialog's) as soon as it starts. Run the
        // application's loop once so the request is taken and the next test's dialogs run.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        platform::set_error_report(nullptr);
        platform::set_modal_provider(nullptr);
    }

    platform::Window make(platform::Window w) {
        made.push_back(w);
        return w;
    }

    // A visible child-less top-level window with the given client size and handler.
    platform::Window top(int width, int height, platform::Handler h = {}) {
        return make(platform::win_Create(platform::w_TopLevel, {0, 0, width, height}, "t", 0, {}, {1}, std::move(h)));
    }

    // Runs each named call and expects it to raise a run-time error with its code.
    struct ErrorCase {
        const char* name;
        std::function<void()> call;
        int code;
    };
    static void expect_run_errors(const std::vector<ErrorCase>& cases) {
        for (const ErrorCase& c : cases) {
            SCOPED_TRACE(c.name);
            try {
                c.call();
                ADD_FAILURE() << "no error raised";
            } catch (const pagedb::RunError& e) {
                EXPECT_EQ(e.code(), c.code);
            }
        }
    }

    // Runs `inside` from a nested event loop, as the program's handlers run inside a modal
    // dialog on the desktop, and returns when it has run.
    static void in_modal_loop(const std::function<void()>& inside) {
        // A task window destroyed by an earlier test ended the application's loop, and until the
        // application loop runs again every nested loop would end at once.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            inside();
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        loop.exec();
    }

    struct Reported {
        int code;
        std::string message;
    };
    std::shared_ptr<platform::ScriptedModals> modals;
    std::vector<Reported> errors;
    std::vector<std::string> log;  // for handlers: it outlives the windows
    std::vector<platform::Window> made;
};
