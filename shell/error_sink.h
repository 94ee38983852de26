#pragma once
// The error sink of every error trap, and the trap itself. A risky step (a file test, a read or a
// write, destroying a window, starting a timer) runs under `trap`; a run-time error it raises goes
// to `nome_errato`, which fails, so the step fails as if it had failed normally and the caller
// goes on with its next alternative. Nothing is shown to the user.
#include "pagedb/run_error.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace shell {

// Takes the error code (and message) of a trapped step and fails: always gives false. The error is
// written to the debug log category "pelagrin.trap" (off unless QT_LOGGING_RULES turns it on) and
// handed to the recorder that is alive, if any; it is not kept.
bool nome_errato(int code, const std::string& message = {});

// While alive, records every error handed to `nome_errato` (the newest recorder only).
class SinkRecorder {
public:
    struct Entry {
        int code;
        std::string message;
    };
    SinkRecorder();
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    void add(Entry entry) { entries_.push_back(std::move(entry)); }

private:
    std::vector<Entry> entries_;
    SinkRecorder* outer_;
};

template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};

// Runs `step` under an error trap. A step giving bool or std::optional<T> gives the same, with
// false or nothing when a run-time error was trapped; a step giving nothing gives true when it
// ran through; a step giving another T gives std::optional<T>.
template <class Step>
auto trap(Step&& step) {
    using Result = std::invoke_result_t<Step>;
    try {
        if constexpr (std::is_void_v<Result>) {
            std::forward<Step>(step)();
            return true;
        } else if constexpr (std::is_same_v<Result, bool> || is_optional<Result>::value) {
            return Result(std::forward<Step>(step)());
        } else {
            return std::optional<Result>(std::forward<Step>(step)());
        }
    } catch (const pagedb::RunError& error) {
        nome_errato(error.code(), error.what());
        if constexpr (std::is_void_v<Result> || std::is_same_v<Result, bool>)
            return false;
        else if constexpr (is_optional<Result>::value)
            return Result();
        else
            return std::optional<Result>();
    }
}

}  // namespace shell
