/*
 * Checks that trap turns a RunError thrown inside a step into a failed result plus an entry in the
 * error sink, while results and other exceptions pass through. A SinkRecorder has to exist before
 * the step it observes, since reports go to the newest one alive.
 */
#include "pagedb/run_error.h"
#include "shell/error_sink.h"

#include <gtest/gtest.h>

namespace {

using shell::SinkRecorder;
using shell::trap;

[[noreturn]] void raise_error() {
    throw pagedb::RunError(21, "drive not ready");
}

TEST(ErrorTrap, TrappedErrorGoesToTheSinkAndFailsTheStep) {
    SinkRecorder sink;
    EXPECT_FALSE(trap([] { raise_error(); }));
    EXPECT_FALSE(trap([]() -> bool { raise_error(); }));
    EXPECT_EQ(trap([]() -> std::optional<int> { raise_error(); }), std::nullopt);
    // A string has no value that means failure, so trap has to hand it back in an optional for
    // nullopt to be possible.
    EXPECT_EQ(trap([]() -> std::string { raise_error(); }), std::nullopt);
    ASSERT_EQ(sink.entries().size(), 4u);
    for (const SinkRecorder::Entry& entry : sink.entries()) {
        EXPECT_EQ(entry.code, 21);
        EXPECT_EQ(entry.message, "drive not ready");
    }
}

TEST(ErrorTrap, StepWithoutErrorKeepsItsResult) {
    SinkRecorder sink;
    EXPECT_TRUE(trap([] {}));
    EXPECT_TRUE(trap([] { return true; }));
    EXPECT_FALSE(trap([] { return false; }));
    EXPECT_EQ(trap([] { return std::optional<int>(7); }), 7);
    EXPECT_EQ(trap([] { return std::string("nome"); }), "nome");
    EXPECT_TRUE(sink.entries().empty());
}

TEST(ErrorTrap, TrappedStepLetsTheNextAlternativeRun) {
    int next_ran = 0;
    const auto clause = [&](bool fails) {
        // raise_error never returns; the true after the comma only gives both branches type bool.
        // The right side of || counts the fallback and yields false.
        return trap([&] { return fails ? (raise_error(), true) : true; }) || (++next_ran, false);
    };
    EXPECT_TRUE(clause(false));
    EXPECT_FALSE(clause(true));
    EXPECT_EQ(next_ran, 1);
}

TEST(ErrorTrap, OtherExceptionsAreNotTrapped) {
    SinkRecorder sink;
    EXPECT_THROW(trap([] { throw std::logic_error("bug"); }), std::logic_error);
    EXPECT_TRUE(sink.entries().empty());
}

TEST(ErrorSink, FailsForEveryCodeAndReportsToTheNewestRecorder) {
    SinkRecorder outer;
    {
        SinkRecorder inner;
        EXPECT_FALSE(shell::nome_errato(0));
        ASSERT_EQ(inner.entries().size(), 1u);
    }
    // With inner destroyed, this report lands in outer, whose single entry also shows that code 0
    // never reached it.
    EXPECT_FALSE(shell::nome_errato(6005, "RICHED32.DLL"));
    ASSERT_EQ(outer.entries().size(), 1u);
    EXPECT_EQ(outer.entries()[0].code, 6005);
}

}  // namespace
