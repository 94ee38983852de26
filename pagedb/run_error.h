#pragma once
// The one run-time error type of the program. Every failing platform call, file operation
// or term reader raises it with a numeric code; error traps catch it and pass it to the sink.
#include <stdexcept>
#include <string>

namespace pagedb {

class RunError : public std::runtime_error {
public:
    RunError(int code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    int code() const noexcept { return code_; }

private:
    int code_;
};

}  // namespace pagedb
