#include "engine/core/FieldTraits.h"

#include "support/RecordingReadContext.h"

#include <gtest/gtest.h>
#include <string>

namespace {

enum class Speed { Stop = 0, Slow = 1, Fast = 4 };
enum class Lock { None = 0, Left = 1, Right = 2, Top = 4, Both = 3 };

} // namespace

template <> struct engine::EnumNames<Speed> {
    static constexpr EnumName names[] = {{"Stop", Speed::Stop}, {"Slow", Speed::Slow}, {"Fast", Speed::Fast}};
};
template <> struct engine::EnumNames<Lock> {
    static constexpr EnumName names[] = {{"None", Lock::None},
                                         {"Left", Lock::Left},
                                         {"Right", Lock::Right},
                                         {"Top", Lock::Top},
                                         {"Both", Lock::Both}};
    static constexpr bool flags = true;
};

namespace {

struct EnumCase {
    const char* name;
    const char* json;
    bool ok;
    int value;         // when ok
    const char* error; // when not ok: the reported reason ("" for none)
};

class EnumFieldTest : public ::testing::TestWithParam<EnumCase> {};

TEST_P(EnumFieldTest, ReadsNamesAndNumbersAndNamesWhatIsWrong) {
    const EnumCase& c = GetParam();
    support::RecordingReadContext reader;
    Speed speed = Speed::Slow;
    const bool ok = engine::FieldTraits<Speed>::FromJson(speed, nlohmann::json::parse(c.json), reader);
    EXPECT_EQ(ok, c.ok);
    if (c.ok) {
        EXPECT_EQ(static_cast<int>(speed), c.value);
        EXPECT_EQ(reader.error, "");
    } else {
        EXPECT_EQ(speed, Speed::Slow) << "a refused value leaves the field as it was";
        EXPECT_EQ(reader.error, c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, EnumFieldTest,
    ::testing::Values(
        EnumCase{"name", R"("Fast")", true, 4, ""}, EnumCase{"number", "0", true, 0, ""},
        EnumCase{"unknown name", R"("Quick")", false, 0,
                 R"(unknown value "Quick" (one of Stop, Slow, Fast))"},
        EnumCase{"number between the values", "2", false, 0,
                 "unknown value 2 (one of Stop = 0, Slow = 1, Fast = 4)"},
        EnumCase{"negative number", "-1", false, 0, "unknown value -1 (one of Stop = 0, Slow = 1, Fast = 4)"},
        EnumCase{"fraction", "1.5", false, 0, "expected one of Stop, Slow, Fast, or a whole number, not 1.5"},
        EnumCase{"list is for flags only", R"(["Slow"])", false, 0,
                 R"(expected one of Stop, Slow, Fast, or a whole number, not ["Slow"])"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

struct FlagCase {
    const char* name;
    const char* json;
    bool ok;
    int value;
    const char* error;
};

class FlagFieldTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagFieldTest, ReadsANameAListOfNamesOrASumOfTheBits) {
    const FlagCase& c = GetParam();
    support::RecordingReadContext reader;
    Lock lock = Lock::Top;
    const bool ok = engine::FieldTraits<Lock>::FromJson(lock, nlohmann::json::parse(c.json), reader);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(static_cast<int>(lock), c.ok ? c.value : 4);
    EXPECT_EQ(reader.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FlagFieldTest,
    ::testing::Values(FlagCase{"single name", R"("Right")", true, 2, ""},
                      FlagCase{"combined name", R"("Both")", true, 3, ""},
                      FlagCase{"list of names", R"(["Left", "Top"])", true, 5, ""},
                      FlagCase{"empty list", "[]", true, 0, ""}, FlagCase{"sum of bits", "7", true, 7, ""},
                      FlagCase{"bit that has no name", "8", false, 0,
                               "unknown value 8 (a sum of Left = 1, Right = 2, Top = 4)"},
                      FlagCase{"unknown name in the list", R"(["Left", "Down"])", false, 0,
                               R"(unknown value "Down" (one of None, Left, Right, Top, Both))"},
                      FlagCase{"number in the list", "[1]", false, 0,
                               "a list of flags holds names (None, Left, Right, Top, Both), not 1"}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

// Dumps and copies keep numbers: scenario scripts compare enum fields as numbers.
TEST(EnumField, IsWrittenAsItsNumber) {
    class NoReferences final : public engine::WriteContext {
    public:
        nlohmann::json Reference(const engine::Object*) override { return nullptr; }
    } writer;
    EXPECT_EQ(engine::FieldTraits<Speed>::ToJson(Speed::Fast, writer), nlohmann::json(4));
    EXPECT_EQ(engine::FieldTraits<Lock>::ToJson(Lock::Both, writer), nlohmann::json(3));
}

} // namespace
