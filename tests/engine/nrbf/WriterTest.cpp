#include "engine/nrbf/Writer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::nrbf::Writer;
using Bytes = std::vector<std::uint8_t>;

// The string length prefix: seven bits a byte, low first, high bit when more follow.
TEST(NrbfWriter, LengthPrefixes) {
    const struct {
        std::size_t length;
        Bytes prefix;
    } cases[] = {
        {0, {0x00}}, {127, {0x7f}}, {128, {0x80, 0x01}}, {16383, {0xff, 0x7f}}, {16384, {0x80, 0x80, 0x01}},
    };
    for (const auto& c : cases) {
        Writer w;
        w.String(7, std::string(c.length, 'a'));
        const Bytes out = w.Take();
        ASSERT_EQ(out.size(), 1 + 4 + c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Bytes(out.begin() + 5, out.begin() + 5 + static_cast<long>(c.prefix.size())), c.prefix)
            << c.length;
    }
}

// Runs of nulls take the shortest record, as a .NET writer picks them.
TEST(NrbfWriter, NullRuns) {
    const struct {
        std::int32_t count;
        Bytes bytes;
    } cases[] = {
        {0, {}}, {1, {0x0a}}, {2, {0x0d, 0x02}}, {255, {0x0d, 0xff}}, {256, {0x0e, 0x00, 0x01, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        Writer w;
        w.NullRun(c.count);
        EXPECT_EQ(w.Take(), c.bytes) << c.count;
    }
}

TEST(NrbfWriter, HeaderAndLibrary) {
    Writer w;
    w.Header(1);
    w.Library(2, "A");
    const Bytes expected = {0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0,
                            0,    0, 0, 0, 0, 0x0c, 2,    0,    0,    0, 1, 'A'};
    EXPECT_EQ(w.Take(), expected);
}

} // namespace
