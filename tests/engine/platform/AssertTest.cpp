/*
 * Checks what ENGINE_ASSERT returns, what it evaluates and where its message goes. An
 * AssertCapture takes over as handler for as long as it lives and collects the messages, so a
 * failed check can be examined without stopping the test. The two death tests cover the cases
 * where the process really ends.
 */
#include "engine/platform/Assert.h"

#include "engine/platform/AssertCapture.h"
#include "engine/platform/LogCapture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::AssertCapture;

TEST(Assert, AHoldingCheckIsTrueAndBuildsNoMessage) {
    AssertCapture capture;
    int built = 0;
    // Counts its calls to show that the message expression runs only on failure, so a check that
    // holds never pays for building its text.
    auto message = [&] {
        ++built;
        return std::string("Thing::Do(): never");
    };
    EXPECT_TRUE(ENGINE_ASSERT(1 + 1 == 2, message()));
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(capture.Messages().empty());
}

TEST(Assert, AFailedCheckIsFalseAndHandsTheMessageToTheHandler) {
    AssertCapture capture;
    int evaluated = 0;
    // The condition may have side effects, so the macro must evaluate it exactly once, even when
    // it fails.
    auto condition = [&] {
        ++evaluated;
        return false;
    };
    EXPECT_FALSE(ENGINE_ASSERT(condition(), "Thing::Do(): no thing"));
    EXPECT_EQ(evaluated, 1);
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{"Thing::Do(): no thing"});
}

TEST(Assert, CapturesNestAndPutTheHandlerBack) {
    AssertCapture outer;
    {
        AssertCapture inner;
        (void)ENGINE_ASSERT(false, "Inner::Do(): one");
        // The inner capture ends with this block. The next message then goes to the outer one,
        // which must not have seen this one.
        EXPECT_EQ(inner.Messages().size(), 1u);
    }
    (void)ENGINE_ASSERT(false, "Outer::Do(): two");
    EXPECT_EQ(outer.Messages(), std::vector<std::string>{"Outer::Do(): two"});
}

// Without a handler of its own a program logs the message; a debug build stops there, a release
// build goes on with the guard.
TEST(AssertDeathTest, TheDefaultHandlerLogsAndStopsADebugBuild) {
#ifdef NDEBUG
    engine::LogCapture log;
    EXPECT_FALSE(ENGINE_ASSERT(false, "Thing::Do(): no thing"));
    EXPECT_TRUE(log.ContainsFragment(engine::LogLevel::Error, "Thing::Do(): no thing"));
#else
    // The second argument is a regular expression, hence the escaped parentheses.
    EXPECT_DEATH((void)ENGINE_ASSERT(false, "Thing::Do(): no thing"), "Thing::Do\\(\\): no thing");
#endif
}

TEST(AssertDeathTest, AFatalCheckStopsEvenWhenTheHandlerReturns) {
    // The capture's handler returns instead of stopping, so the process can only end through
    // Fatal() itself.
    EXPECT_DEATH(
        {
            AssertCapture capture;
            engine::Assert::Fatal("Thing::Get(): nothing to hand out");
        },
        "");
}

} // namespace
