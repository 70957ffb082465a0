/*
 * Runs Expectation::Holds over a table in which each row gives an actual value, an operator, an
 * expected value and the verdict. Numbers compare by value whether stored as integers or as
 * floating point, and arrays compare element by element. A failing row does not stop the rows
 * after it.
 */
#include "engine/driver/Expectation.h"

#include "engine/driver/ScriptParser.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::CompareOp;
using engine::Expectation;
using nlohmann::json;

TEST(Expectation, OperatorsCompareNumbersAsNumbers) {
    struct Case {
        json actual;
        CompareOp op;
        json expected;
        bool holds;
    };
    // The About rows pin the tolerance between 0.01 and 0.02. As doubles, 1.01 - 1.0 comes out a
    // hair above 0.01, so a bare <= 0.01 on doubles would fail the 1.01 row. Arrays of unequal
    // length do not match, even when the extra element is 0.
    const Case cases[] = {
        {1, CompareOp::Equal, 1.0, true},
        {1.5, CompareOp::Equal, 1.5, true},
        {1.5, CompareOp::NotEqual, 1.5, false},
        {"Ground", CompareOp::Equal, "Ground", true},
        {"Ground", CompareOp::NotEqual, "Floor", true},
        {nullptr, CompareOp::Equal, nullptr, true},
        {true, CompareOp::Equal, 1, false}, // no coercion of flags
        {json::array({1, 2.0}), CompareOp::Equal, json::array({1.0, 2}), true},
        {2, CompareOp::Less, 3, true},
        {3, CompareOp::Less, 3, false},
        {3, CompareOp::LessEqual, 3, true},
        {4, CompareOp::Greater, 3.5, true},
        {3.5, CompareOp::GreaterEqual, 3.5, true},
        {3.4, CompareOp::GreaterEqual, 3.5, false},
        {"7", CompareOp::Greater, 3, false}, // not a number
        {1.0, CompareOp::About, 1.01, true},
        {1.0, CompareOp::About, 1.02, false},
        {-0.995, CompareOp::About, -1, true},
        {json::array({1.004, 2, 0}), CompareOp::About, json::array({1, 2, 0}), true},
        {json::array({1.004, 2.5, 0}), CompareOp::About, json::array({1, 2, 0}), false},
        {json::array({1, 2}), CompareOp::About, json::array({1, 2, 0}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Expectation::Holds(c.actual, c.op, c.expected), c.holds)
            << c.actual.dump() << " " << engine::ScriptParser::OperatorName(c.op) << " " << c.expected.dump();
    }
}

} // namespace
