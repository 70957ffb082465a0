/*
 * Feeds script text to ScriptParser and checks the commands, targets and error messages that come
 * back. Most tests parse a single line through One, which expects a command, or ErrorOf, which
 * expects a refusal with a reason. ParseLine has three outcomes: a command, no command with an
 * error, or no command with an empty error for a blank line or comment. Parse works on a whole
 * script, gathering good commands and bad lines side by side, and Describe turns the gathered
 * errors into text.
 */
#include "engine/driver/ScriptParser.h"

#include <gtest/gtest.h>

namespace {

using engine::CompareOp;
using engine::ScriptCommand;
using engine::ScriptParser;
using engine::Target;
using Kind = ScriptCommand::Kind;

// Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failed parse
// the caller gets a default command, so its own checks still run and may fail as well.
ScriptCommand One(std::string_view line) {
    std::string error;
    auto c = ScriptParser::ParseLine(line, 1, error);
    EXPECT_TRUE(c) << line << ": " << error;
    return c.value_or(ScriptCommand{});
}

// A skipped line also yields no command, so the check that error is not empty is what proves the
// line was refused rather than ignored.
std::string ErrorOf(std::string_view line) {
    std::string error;
    auto c = ScriptParser::ParseLine(line, 1, error);
    EXPECT_FALSE(c) << line;
    EXPECT_FALSE(error.empty()) << line;
    return error;
}

TEST(ScriptParser, TargetsAreWorldPointsScreenPointsPathsAndNames) {
    struct Case {
        const char* text;
        Target::Kind kind;
        glm::vec2 point;
        const char* object;
    };
    const Case cases[] = {
        {"1.5,-2", Target::Kind::WorldPoint, {1.5f, -2.0f}, ""},
        {"1.5, -2", Target::Kind::WorldPoint, {1.5f, -2.0f}, ""},
        {"px:960,540", Target::Kind::ScreenPoint, {960.0f, 540.0f}, ""},
        {"/Room/Cake Box", Target::Kind::Object, {}, "/Room/Cake Box"},
        {"Table.001", Target::Kind::Object, {}, "Table.001"},
        {"\"1,2\"", Target::Kind::Object, {}, "1,2"}, // quoted: always an object
        {"x,y", Target::Kind::Object, {}, "x,y"},
    };
    // The ASSERT leaves the whole test at the first target that does not parse, because t is
    // dereferenced right after it.
    for (const Case& c : cases) {
        std::string error;
        auto t = ScriptParser::ParseTarget(c.text, error);
        ASSERT_TRUE(t) << c.text << ": " << error;
        EXPECT_EQ(t->kind, c.kind) << c.text;
        if (c.kind == Target::Kind::Object) {
            EXPECT_EQ(t->object, c.object);
        } else {
            // Exact comparison of floats is fine here: 1.5, -2, 960 and 540 all have exact float
            // values.
            EXPECT_EQ(t->point, c.point) << c.text;
        }
    }
    std::string error;
    // Once the px: prefix is there, two numbers are required; the text does not fall back to being
    // an object name, as "x,y" does above.
    EXPECT_FALSE(ScriptParser::ParseTarget("px:12", error));
    EXPECT_FALSE(ScriptParser::ParseTarget("  ", error));
}

TEST(ScriptParser, CommandsReadTheirArguments) {
    // The scene name is the whole rest of the line and stays text, so "7. Dining Room Scene" is
    // not cut at the dot or the spaces, and "3" is kept as a string.
    EXPECT_EQ(One("load 7. Dining Room Scene").name, "7. Dining Room Scene");
    EXPECT_EQ(One("load 3").name, "3");
    EXPECT_DOUBLE_EQ(One("wait 1.25").seconds, 1.25);
    EXPECT_EQ(One("frames 12").frames, 12);
    EXPECT_EQ(One("tap /Room/Cake Box").targets.at(0).object, "/Room/Cake Box");
    EXPECT_EQ(One("press px:1,2").targets.at(0).kind, Target::Kind::ScreenPoint);
    EXPECT_EQ(One("release").kind, Kind::Release);
    EXPECT_EQ(One("key back").kind, Kind::KeyBack);
    // A dump without a path is valid and leaves the name empty.
    EXPECT_EQ(One("dump").name, "");
    EXPECT_EQ(One("dump /Room/Table.2").name, "/Room/Table.2");
    EXPECT_EQ(One("prefs").kind, Kind::Prefs);
    EXPECT_EQ(One("screenshot out/room 1.png").name, "out/room 1.png");
    EXPECT_EQ(One("quit").kind, Kind::Quit);
    EXPECT_EQ(One("timing start").kind, Kind::Timing);
    EXPECT_EQ(One("timing stop").name, "stop");
    EXPECT_EQ(One("onscreen").kind, Kind::OnScreen);

    // The last word counts as the duration only if it is a plain number: "0.3" is taken off the
    // end and "/Room/Cake Box" remains. In "move 1,2" the last word is a point, so the duration
    // stays 0.
    const ScriptCommand move = One("move /Room/Cake Box 0.3");
    EXPECT_EQ(move.targets.at(0).object, "/Room/Cake Box");
    EXPECT_DOUBLE_EQ(move.seconds, 0.3);
    EXPECT_DOUBLE_EQ(One("move 1,2").seconds, 0.0);
    // Quotes make a target an object whatever it looks like.
    EXPECT_EQ(One("tap \"1,2\"").targets.at(0).kind, Target::Kind::Object);
    EXPECT_EQ(One("move \"1,2\" 0.5").targets.at(0).object, "1,2");

    // The quotes show where the first path ends. Without them the space in "Cake Box" would make
    // the split between the two targets ambiguous, which BadLinesSayWhy expects to be refused.
    const ScriptCommand drag = One("drag \"/Room/Cake Box\" 2,-1");
    ASSERT_EQ(drag.targets.size(), 2u);
    EXPECT_EQ(drag.targets[0].object, "/Room/Cake Box");
    EXPECT_EQ(drag.targets[1].kind, Target::Kind::WorldPoint);
    // No duration was given, so this is drag's default of 0.5 seconds; move's default is 0.
    EXPECT_DOUBLE_EQ(drag.seconds, 0.5);
    EXPECT_DOUBLE_EQ(One("drag Plate Table 1.5").seconds, 1.5);

    const ScriptCommand monkey = One("monkey 10 42");
    EXPECT_DOUBLE_EQ(monkey.seconds, 10.0);
    EXPECT_EQ(monkey.seed, 42u);
    // The seed may be left out, and the field then tests false.
    EXPECT_FALSE(One("monkey 3").seed);
}

TEST(ScriptParser, SetprefKeysMayHoldSpacesAndDots) {
    // The type and the value are the last two words, here "int" and "1", and what stands before
    // them is the key. That is how a key can hold spaces without quotes.
    const ScriptCommand i = One("setpref 3. Saloon SceneActivityNotComplete int 1");
    EXPECT_EQ(i.name, "3. Saloon SceneActivityNotComplete");
    EXPECT_FALSE(i.prefIsFloat);
    EXPECT_EQ(i.prefInt, 1);
    const ScriptCommand f = One("setpref CameraXPosition float -3.5");
    EXPECT_TRUE(f.prefIsFloat);
    EXPECT_FLOAT_EQ(f.prefFloat, -3.5f);
    // Quotes keep the two spaces inside the key as they are.
    EXPECT_EQ(One("setpref \"odd  key\" int 2").name, "odd  key");
}

TEST(ScriptParser, ExpectSplitsPathFieldOperatorAndValue) {
    // The field is the single word before the operator and the path is everything before that, so
    // the space in "Cake Box" needs no quotes.
    const ScriptCommand a = One("expect /Room/Cake Box position.x ~= 1.5");
    EXPECT_EQ(a.name, "/Room/Cake Box");
    EXPECT_EQ(a.field, "position.x");
    EXPECT_EQ(a.op, CompareOp::About);
    EXPECT_EQ(a.expected, 1.5);

    const ScriptCommand b = One("expect /Room/Table parent == /Room");
    // /Room is not valid JSON, so it is kept as a string. The values false, null, [1, 2, 0] and
    // "Cake Box" in quotes, below, are read as JSON and keep their types.
    EXPECT_EQ(b.expected, "/Room");
    EXPECT_EQ(One("expect /A tag != Ground").op, CompareOp::NotEqual);
    EXPECT_EQ(One("expect /A activeSelf == false").expected, false);
    EXPECT_EQ(One("expect /A sortingLayer == null").expected, nullptr);
    EXPECT_EQ(One("expect /A position ~= [1, 2, 0]").expected, nlohmann::json::array({1, 2, 0}));
    EXPECT_EQ(One("expect /A name == \"Cake Box\"").expected, "Cake Box");
    // '#' inside a word is no comment: a component reference.
    EXPECT_EQ(One("expect /A Probe.other == /B#TestProbe").expected, "/B#TestProbe");

    // With "-" in place of a path the split changes: everything up to the operator is the field,
    // so a prefs key may hold spaces.
    const ScriptCommand p = One("expect - prefs.3. Saloon SceneActivityNotComplete >= 1");
    EXPECT_EQ(p.name, "-");
    EXPECT_EQ(p.field, "prefs.3. Saloon SceneActivityNotComplete");
    EXPECT_EQ(p.op, CompareOp::GreaterEqual);

    const std::pair<const char*, CompareOp> ops[] = {
        {"==", CompareOp::Equal},     {"!=", CompareOp::NotEqual}, {"<", CompareOp::Less},
        {"<=", CompareOp::LessEqual}, {">", CompareOp::Greater},   {">=", CompareOp::GreaterEqual},
        {"~=", CompareOp::About}};
    for (const auto& [text, op] : ops) {
        // "<" is also the start of "<=", and ">" of ">=", so the longer operator must not be read
        // as the shorter one. The next check makes sure that OperatorName gives back the same
        // spelling.
        EXPECT_EQ(One(std::string("expect /A minOrder ") + text + " 3").op, op) << text;
        EXPECT_EQ(ScriptParser::OperatorName(op), text);
    }
}

TEST(ScriptParser, TypeReadsAPathAFieldAndKeysWithAPlaceForEachCharacter) {
    // The keys argument is a pattern in which {} marks the place of the typed character; a pattern
    // without it is refused, as the first ErrorOf below shows.
    const ScriptCommand c = One("type \"/Pop Up/Gate\" Gate.answer \"/Pop Up/Pad/Key {}\"");
    EXPECT_EQ(c.kind, Kind::Type);
    EXPECT_EQ(c.name, "/Pop Up/Gate");
    EXPECT_EQ(c.field, "Gate.answer");
    EXPECT_EQ(c.keys, "/Pop Up/Pad/Key {}");
    EXPECT_NE(ErrorOf("type /Gate Gate.answer Key").find("{}"), std::string::npos);
    // An unquoted path with a space leaves one word too many, and the message has to point the
    // writer to quotes.
    EXPECT_NE(ErrorOf("type /Room/Gate Box Gate.answer Key{}").find("quote"), std::string::npos);
}

TEST(ScriptParser, CommentsAndBlankLinesAreSkipped) {
    // An empty error next to a missing command is how a caller tells a skipped line from a bad
    // one.
    std::string error;
    EXPECT_FALSE(ScriptParser::ParseLine("   ", 1, error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(ScriptParser::ParseLine("# load 3", 1, error));
    EXPECT_TRUE(error.empty());
    // A # that follows a space starts a comment, and the spaces before it are not part of the
    // path. Inside quotes, as on the next line, it is an ordinary character.
    EXPECT_EQ(One("tap /Room/Table   # the table").targets.at(0).object, "/Room/Table");
    EXPECT_EQ(One("tap \"/Room/A # B\"").targets.at(0).object, "/Room/A # B");
}

TEST(ScriptParser, AByteOrderMarkIsNotPartOfTheFirstCommand) {
    // A hex escape in C++ takes in every hex digit that follows, so the "w" of wait ends \xBF. A
    // command starting with a letter from a to f, such as drag, would need the literal split in
    // two.
    const auto r = ScriptParser::Parse("\xEF\xBB\xBFwait 1\n");
    EXPECT_TRUE(r.errors.empty());
    ASSERT_EQ(r.commands.size(), 1u);
    EXPECT_EQ(r.commands[0].kind, Kind::Wait);
}

TEST(ScriptParser, BadLinesSayWhy) {
    // Besides missing arguments, the rows cover surplus words ("quit now"), numbers of the wrong
    // kind ("frames 1.5", "setpref Key int 1.5"), negative durations and seeds, an unclosed quote,
    // and < or ~= against a word, which has no numeric meaning.
    const char* bad[] = {
        "jump 3",
        "wait",
        "wait -1",
        "wait soon",
        "frames 1.5",
        "tap",
        "move",
        "release now",
        "drag /Room/Cake Box /Room/Table",
        "drag A",
        "drag A B -1",
        "key home",
        "prefs all",
        "setpref Key int",
        "setpref Key int 1.5",
        "setpref Key double 1",
        "screenshot",
        "expect /A position.x",
        "expect /A == 3",
        "expect /A minOrder < big",
        "expect /A minOrder ~= near",
        "expect /A minOrder ==",
        "monkey",
        "monkey 3 -2",
        "quit now",
        "timing",
        "timing soon",
        "timing start now",
        "tap \"/Room/unclosed",
        "type /Gate Gate.answer",
        "type /Gate Gate.answer Key",
        "type /Room/Gate Box Gate.answer Key{}",
    };
    // The returned message is not needed here, since ErrorOf itself checks that the line was
    // refused and a reason given.
    for (const char* line : bad) {
        ErrorOf(line);
    }
    EXPECT_NE(ErrorOf("jump 3").find("unknown command 'jump'"), std::string::npos);
    EXPECT_NE(ErrorOf("drag /Room/Cake Box /Room/Table").find("quote"), std::string::npos);
}

// Durations past a day once overflowed the count of frames (2e17 s ran one frame, 1e17 s for ever);
// a value nested 100,000 deep overflowed the stack when it was printed.
TEST(ScriptParser, DurationsAndExpectedValuesHaveLimits) {
    const std::string deep = "expect /A name == " + std::string(100000, '[') + std::string(100000, ']');
    // Each reason is only a part of the message, looked up with find. The limit of 86400 seconds
    // is one day, 24 * 60 * 60, and 86400.5 falls just outside it.
    const struct {
        std::string line;
        const char* reason;
    } cases[] = {
        {"wait 2e17", "wait takes one number of seconds, from 0 to 86400"},
        {"wait 86400.5", "from 0 to 86400"},
        {"move 1,1 1e17", "move's seconds must be from 0 to 86400"},
        {"drag 0,0 1,1 1e17", "drag's seconds must be from 0 to 86400"},
        {"monkey 1e17", "monkey takes seconds (from 0 to 86400)"},
        {deep, "the expected value nests deeper than 64 lists and objects"},
    };
    for (const auto& c : cases) {
        // Only the first 40 characters go into the failure text, because the deep case is more
        // than 200,000 characters long.
        EXPECT_NE(ErrorOf(c.line).find(c.reason), std::string::npos) << c.line.substr(0, 40);
    }
    std::string error;
    // Both limits are inclusive: exactly 86400 seconds and exactly 64 nested lists must still
    // parse.
    EXPECT_TRUE(ScriptParser::ParseLine("wait 86400", 1, error)) << error;
    const std::string nested64 = "expect /A v == " + std::string(64, '[') + std::string(64, ']');
    EXPECT_TRUE(ScriptParser::ParseLine(nested64, 1, error)) << error;
}

TEST(ScriptParser, EveryBadLineIsReportedWithItsNumberAndText) {
    const auto r = ScriptParser::Parse("# scene: Test\n"
                                       "tap 1,2\n"
                                       "\n"
                                       "wait forever\n"
                                       "frames 2\r\n"
                                       "tapp /Room\n");
    // Parsing goes on after a bad line, so one run reports both mistakes. The ASSERTs on size
    // guard the indexing that follows.
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_EQ(r.errors[0].line, 4);
    EXPECT_EQ(r.errors[0].text, "wait forever");
    EXPECT_EQ(r.errors[1].line, 6);
    ASSERT_EQ(r.commands.size(), 2u);
    EXPECT_EQ(r.commands[0].line, 2);
    EXPECT_EQ(r.commands[1].line, 5);
    EXPECT_EQ(r.commands[1].frames, 2);

    // Each entry reads file:line: reason: text of the line, then a newline.
    const std::string text = ScriptParser::Describe(r.errors, "play.script");
    EXPECT_NE(text.find("play.script:4: "), std::string::npos) << text;
    EXPECT_NE(text.find(": wait forever\n"), std::string::npos) << text;
    EXPECT_NE(text.find("play.script:6: unknown command 'tapp': tapp /Room\n"), std::string::npos) << text;
}

} // namespace
