/*
 * Checks how enum fields are turned from JSON into values and back. Name tables describe one plain
 * enum and one flag enum, and tables of cases run through a shared helper that compares the
 * result, the stored value and the reported reason. Reading accepts names or numbers, and for
 * flags also lists of names, while writing gives the number.
 */
#include "engine/core/FieldTraits.h"

#include "support/RecordingReadContext.h"

#include <gtest/gtest.h>
#include <string>

namespace {

enum class Speed { Stop = 0, Slow = 1, Fast = 4 };
// Left, Right and Top are single bits, and Both is 1 + 2 = 3, a name for a combination.
enum class Lock { None = 0, Left = 1, Right = 2, Top = 4, Both = 3 };

} // namespace

// A specialisation cannot be declared inside the unnamed namespace, so that namespace is closed
// above and opened again below. It also has to come before the first use of FieldTraits for these
// enums.
template <> struct engine::EnumNames<Speed> {
    static constexpr EnumName names[] = {{"Stop", Speed::Stop}, {"Slow", Speed::Slow}, {"Fast", Speed::Fast}};
};
template <> struct engine::EnumNames<Lock> {
    static constexpr EnumName names[] = {{"None", Lock::None},
                                         {"Left", Lock::Left},
                                         {"Right", Lock::Right},
                                         {"Top", Lock::Top},
                                         {"Both", Lock::Both}};
    // Turns on lists and sums of bits; Speed leaves it out and therefore refuses a list.
    static constexpr bool flags = true;
};

namespace {

// "unknown name" -> "unknown_name", for the names gtest gives the cases.
const auto CaseName = [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        // The cast matters because std::isalnum is undefined for negative char values.
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
};

struct ReadCase {
    const char* name;
    const char* json;
    bool ok;
    int value;         // when ok
    const char* error; // the reason reported ("" for none)
};

// Reads the case into a field that holds `start`: a refused value leaves the field as it was.
template <class E> void ExpectRead(const ReadCase& c, E start) {
    support::RecordingReadContext reader;
    E value = start;
    EXPECT_EQ(engine::FieldTraits<E>::FromJson(value, nlohmann::json::parse(c.json), reader), c.ok);
    EXPECT_EQ(static_cast<int>(value), c.ok ? c.value : static_cast<int>(start));
    EXPECT_EQ(reader.error, c.error);
}

class EnumFieldTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(EnumFieldTest, ReadsNamesAndNumbersAndNamesWhatIsWrong) {
    // Starts from Slow = 1, which none of the accepted cases expects, so a read that stored
    // nothing would show up.
    ExpectRead(GetParam(), Speed::Slow);
}

// The value 2 lies between Slow = 1 and Fast = 4, so checking only the range would let it through.
INSTANTIATE_TEST_SUITE_P(
    Values, EnumFieldTest,
    ::testing::Values(
        ReadCase{"name", R"("Fast")", true, 4, ""}, ReadCase{"number", "0", true, 0, ""},
        ReadCase{"unknown name", R"("Quick")", false, 0,
                 R"(unknown value "Quick" (one of Stop, Slow, Fast))"},
        ReadCase{"number between the values", "2", false, 0,
                 "unknown value 2 (one of Stop = 0, Slow = 1, Fast = 4)"},
        ReadCase{"negative number", "-1", false, 0, "unknown value -1 (one of Stop = 0, Slow = 1, Fast = 4)"},
        ReadCase{"fraction", "1.5", false, 0, "expected one of Stop, Slow, Fast, or a whole number, not 1.5"},
        ReadCase{"list is for flags only", R"(["Slow"])", false, 0,
                 R"(expected one of Stop, Slow, Fast, or a whole number, not ["Slow"])"}),
    CaseName);

// A class of its own, because a case table is tied to its fixture and these cases are meant for
// Lock only.
class FlagFieldTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FlagFieldTest, ReadsANameAListOfNamesOrASumOfTheBits) {
    ExpectRead(GetParam(), Lock::Top);
}

// ["Left", "Top"] gives 1 | 4 = 5 and 7 is 1 + 2 + 4, though neither has a name. 8 is refused
// because no named flag has that bit. The message for a bad number lists single bits only, the one
// for a bad name lists Both and None as well.
INSTANTIATE_TEST_SUITE_P(
    Values, FlagFieldTest,
    ::testing::Values(ReadCase{"single name", R"("Right")", true, 2, ""},
                      ReadCase{"combined name", R"("Both")", true, 3, ""},
                      ReadCase{"list of names", R"(["Left", "Top"])", true, 5, ""},
                      ReadCase{"empty list", "[]", true, 0, ""}, ReadCase{"sum of bits", "7", true, 7, ""},
                      ReadCase{"bit that has no name", "8", false, 0,
                               "unknown value 8 (a sum of Left = 1, Right = 2, Top = 4)"},
                      ReadCase{"unknown name in the list", R"(["Left", "Down"])", false, 0,
                               R"(unknown value "Down" (one of None, Left, Right, Top, Both))"},
                      ReadCase{"number in the list", "[1]", false, 0,
                               "a list of flags holds names (None, Left, Right, Top, Both), not 1"}),
    CaseName);

// Dumps and copies keep numbers: scenario scripts compare enum fields as numbers.
TEST(EnumField, IsWrittenAsItsNumber) {
    // ToJson needs a context even for enums; they hold no object references, so returning null is
    // enough.
    class NoReferences final : public engine::WriteContext {
    public:
        nlohmann::json Reference(const engine::Object*) override { return nullptr; }
    } writer;
    EXPECT_EQ(engine::FieldTraits<Speed>::ToJson(Speed::Fast, writer), nlohmann::json(4));
    EXPECT_EQ(engine::FieldTraits<Lock>::ToJson(Lock::Both, writer), nlohmann::json(3));
}

} // namespace
