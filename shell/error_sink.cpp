/*
 * Logs trapped errors and passes them to the newest recorder. Each recorder saves the one it
 * replaces and restores it when destroyed, so recorders must end in reverse order of creation.
 */
#include "shell/error_sink.h"

#include <QLoggingCategory>

namespace shell {
namespace {

Q_LOGGING_CATEGORY(trapLog, "pelagrin.trap", QtWarningMsg)

SinkRecorder*& active_recorder() {
    static SinkRecorder* recorder = nullptr;
    return recorder;
}

}  // namespace

bool nome_errato(int code, const std::string& message) {
    qCDebug(trapLog, "trapped error %d: %s", code, message.c_str());
    if (SinkRecorder* recorder = active_recorder()) recorder->add({code, message});
    return false;
}

SinkRecorder::SinkRecorder() : outer_(std::exchange(active_recorder(), this)) {}

SinkRecorder::~SinkRecorder() {
    active_recorder() = outer_;
}

}  // namespace shell
