/*
 * Turns script text into ScriptCommands, line by line. Parse cuts the script at newlines and gives
 * each line to ParseLine, which strips the comment, splits the rest into words and lets the first
 * word choose the branch that checks the arguments. Words keep their offsets in the line, so a
 * branch can return to the text as written where a name may hold spaces. A blank line and a bad
 * line both yield no command; only the bad one leaves a reason in error, which Parse collects
 * before going on to the next line.
 */
#include "engine/driver/ScriptParser.h"

#include "engine/core/JsonNesting.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// A word in two forms: text has quotes and escapes resolved, while begin up to but not including
// end covers the raw characters. In tap "My Door" the second word has the text My Door, begin 4
// and end 13.
struct Word {
    std::string text;      // unquoted
    std::size_t begin = 0; // offsets in the line, quotes included
    std::size_t end = 0;
    bool quoted = false;
};

// The carriage return counts because Parse cuts at the newline only, which leaves one at the end
// of each line of a file with Windows line ends.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The line without its comment: '#' counts only at the start or after a space, outside quotes.
std::string_view StripComment(std::string_view line) {
    bool inQuote = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inQuote) {
            // Skips the escaped character, so \" does not end the quote and a later # stays inside
            // it.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inQuote = false;
            }
        } else if (c == '"') {
            inQuote = true;
        } else if (c == '#' && (i == 0 || IsSpace(line[i - 1]))) {
            return line.substr(0, i);
        }
    }
    // An unclosed quote hides any # after it, so the whole line goes on to SplitWords, which
    // reports the quote.
    return line;
}

// A quote opens a quoted word only at the word's start; inside a bare word it is an ordinary
// character. An empty pair of quotes still makes a word, with empty text.
bool SplitWords(std::string_view line, std::vector<Word>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        Word w;
        w.begin = i;
        if (line[i] == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                // The character after a backslash is taken literally: \" gives a quote and \n
                // gives the letter n, not a line break.
                if (c == '\\' && i < line.size()) {
                    w.text += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w.text += c;
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
            // Text stuck to a closing quote is refused rather than joined to the word or split
            // from it.
            if (i < line.size() && !IsSpace(line[i])) {
                error = "a quoted word must be followed by a space";
                return false;
            }
        } else {
            while (i < line.size() && !IsSpace(line[i])) {
                w.text += line[i++];
            }
        }
        w.end = i;
        words.push_back(std::move(w));
    }
    return true;
}

// Accepts text only when all of it is one finite number. from_chars stops at the first character
// it cannot use, so "1.5s" leaves ptr short of the end and fails. It also reads "inf" and "nan",
// which isfinite turns away.
std::optional<double> Number(std::string_view text) {
    text = Trim(text);
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// Stricter than Number: no spaces, fraction or exponent, so "3.0" and "1e3" fail. A value outside
// T's range sets ec and is refused, not wrapped or clamped, and a minus sign is read only for
// signed types.
template <class T> std::optional<T> Integer(std::string_view text) {
    T v{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return v;
}

// "from 0 to 86400", for the messages about durations.
std::string SecondsRange() {
    // The cast drops the six decimals that to_string prints for a double.
    return "from 0 to " + std::to_string(static_cast<long long>(ScriptParser::kMaxSeconds));
}

// A duration: a number of seconds from 0 to the longest a script may ask for.
std::optional<double> Seconds(std::string_view text) {
    auto s = Number(text);
    if (!s || *s < 0.0 || *s > ScriptParser::kMaxSeconds) {
        return std::nullopt;
    }
    return s;
}

// Splits at the first comma, so "1,2,3" leaves "2,3" for y, which is no number, and the whole text
// is refused. Number trims, so spaces around the comma are fine.
std::optional<glm::vec2> Pair(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    auto x = Number(text.substr(0, comma));
    auto y = Number(text.substr(comma + 1));
    if (!x || !y) {
        return std::nullopt;
    }
    return glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
}

// The rest of the line after the command word; a single quoted word is unquoted.
std::string RestText(std::string_view body, const std::vector<Word>& words, std::size_t from) {
    // No words left is not an error here: for dump the empty name means every object.
    if (from >= words.size()) {
        return {};
    }
    if (words.size() == from + 1 && words[from].quoted) {
        return words[from].text;
    }
    // Cuts from the raw line, so the spaces inside a name stay exactly as typed; joining the words
    // would lose repeated ones.
    return std::string(Trim(body.substr(words[from].begin, words.back().end - words[from].begin)));
}

// Text between two words (exclusive of both), unquoted when it is exactly one quoted word.
std::string TextBetween(std::string_view body, const std::vector<Word>& words, std::size_t first,
                        std::size_t last) {
    // Words first and last both belong to the result.
    if (first > last) {
        return {};
    }
    if (first == last && words[first].quoted) {
        return words[first].text;
    }
    return std::string(Trim(body.substr(words[first].begin, words[last].end - words[first].begin)));
}

// Text from one word to another as written, quotes kept (a quoted target stays an object).
std::string_view RawText(std::string_view body, const std::vector<Word>& words, std::size_t first,
                         std::size_t last) {
    return Trim(body.substr(words[first].begin, words[last].end - words[first].begin));
}

// Quoting takes away an operator's meaning, so a path or key may contain the word "==". The whole
// word has to match, so < is not mistaken for the start of <= and the table's order does not
// matter.
std::optional<CompareOp> Operator(const Word& w) {
    if (w.quoted) {
        return std::nullopt;
    }
    static constexpr std::array<std::pair<std::string_view, CompareOp>, 7> kOps{{
        {"==", CompareOp::Equal},
        {"!=", CompareOp::NotEqual},
        {"<", CompareOp::Less},
        {"<=", CompareOp::LessEqual},
        {">", CompareOp::Greater},
        {">=", CompareOp::GreaterEqual},
        {"~=", CompareOp::About},
    }};
    for (const auto& [name, op] : kOps) {
        if (w.text == name) {
            return op;
        }
    }
    return std::nullopt;
}

// An expected value: JSON when it reads as JSON (numbers, true, null, "text", [1, 2]), else the
// bare text (Ground, /Room/Table).
nlohmann::json ExpectedValue(std::string_view text, bool wholeQuoted, const std::string& unquoted) {
    // A quoted word stays text, with the escapes of SplitWords: "5" is the text 5, not the number.
    if (wholeQuoted) {
        return unquoted;
    }
    // The last argument turns exceptions off: text that is not JSON gives a discarded value
    // instead, so Ground becomes a string while true becomes a boolean.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        return std::string(text);
    }
    return j;
}

} // namespace

// Tries the forms in a fixed order: quoted name, px: point, world point, bare name. An object
// whose name looks like a point, such as "1,2", therefore has to be quoted.
std::optional<Target> ScriptParser::ParseTarget(std::string_view text, std::string& error) {
    text = Trim(text);
    Target t;
    t.text = std::string(text);
    if (text.empty()) {
        error = "missing target";
        return std::nullopt;
    }
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        std::vector<Word> words;
        if (!SplitWords(text, words, error) || words.size() != 1) {
            // SplitWords leaves error alone when it succeeds, so text with two quoted words, like
            // "A" "B", needs its reason set here.
            error = error.empty() ? "bad quoted target" : error;
            return std::nullopt;
        }
        t.kind = Target::Kind::Object;
        t.object = words[0].text;
        return t;
    }
    // Once px: is seen there is no falling through: "px:1,b" is an error, whereas "1,b" without
    // the prefix ends up as an object name.
    if (text.starts_with("px:")) {
        auto p = Pair(text.substr(3));
        if (!p) {
            error = "a screen point is px:x,y in pixels";
            return std::nullopt;
        }
        t.kind = Target::Kind::ScreenPoint;
        t.point = *p;
        return t;
    }
    if (auto p = Pair(text)) {
        t.kind = Target::Kind::WorldPoint;
        t.point = *p;
        return t;
    }
    t.kind = Target::Kind::Object;
    t.object = std::string(text);
    return t;
}

std::optional<ScriptCommand> ScriptParser::ParseLine(std::string_view line, int lineNumber,
                                                     std::string& error) {
    const std::string_view body = StripComment(line);
    std::vector<Word> words;
    if (!SplitWords(body, words, error)) {
        return std::nullopt;
    }
    if (words.empty()) {
        // The empty error is what tells the caller that this line is blank or only a comment, not
        // bad.
        error.clear();
        return std::nullopt;
    }

    ScriptCommand c;
    c.line = lineNumber;
    c.text = std::string(Trim(body));
    const std::string& verb = words[0].text;
    const std::size_t argc = words.size() - 1;
    // Returns nullopt itself, which converts to ParseLine's optional, so a branch can set the
    // reason and leave in one statement.
    auto fail = [&](std::string why) {
        error = std::move(why);
        return std::nullopt;
    };
    auto noArguments = [&](ScriptCommand::Kind kind) -> std::optional<ScriptCommand> {
        if (argc != 0) {
            return fail(verb + " takes no arguments");
        }
        c.kind = kind;
        return c;
    };
    // Appends in the order of the calls, which is what makes targets[0] the start of a drag and
    // targets[1] its end.
    auto target = [&](std::string_view text) -> bool {
        auto t = ParseTarget(text, error);
        if (!t) {
            return false;
        }
        c.targets.push_back(std::move(*t));
        return true;
    };
    // The last word when it is a plain number (a duration after the targets).
    auto trailingSeconds = [&]() -> std::optional<double> {
        // Needs a word besides the number, so "move 5" goes to an object named 5, while "move Door
        // 5" takes five seconds. A quoted last word stays part of the name.
        if (argc >= 2 && !words.back().quoted) {
            return Number(words.back().text);
        }
        return std::nullopt;
    };

    if (verb == "load") {
        if (argc == 0) {
            return fail("load needs a scene name or number");
        }
        c.kind = ScriptCommand::Kind::Load;
        c.name = RestText(body, words, 1);
        return c;
    }
    if (verb == "wait") {
        auto s = argc == 1 ? Seconds(words[1].text) : std::nullopt;
        if (!s) {
            return fail("wait takes one number of seconds, " + SecondsRange());
        }
        c.kind = ScriptCommand::Kind::Wait;
        c.seconds = *s;
        return c;
    }
    if (verb == "frames") {
        auto n = argc == 1 ? Integer<long long>(words[1].text) : std::nullopt;
        if (!n || *n < 0) {
            return fail("frames takes one whole number, 0 or more");
        }
        c.kind = ScriptCommand::Kind::Frames;
        c.frames = *n;
        return c;
    }
    if (verb == "tap" || verb == "press") {
        if (argc == 0) {
            return fail(verb + " needs a target");
        }
        c.kind = verb == "tap" ? ScriptCommand::Kind::Tap : ScriptCommand::Kind::Press;
        // All words after the verb form one target, so a name with spaces needs no quotes. The raw
        // text keeps any quotes, without which ParseTarget would read "1,2" as a point.
        if (!target(RawText(body, words, 1, words.size() - 1))) {
            return std::nullopt;
        }
        return c;
    }
    if (verb == "move") {
        if (argc == 0) {
            return fail("move needs a target");
        }
        c.kind = ScriptCommand::Kind::Move;
        std::size_t last = words.size() - 1;
        if (auto s = trailingSeconds()) {
            if (*s < 0.0 || *s > kMaxSeconds) {
                return fail("move's seconds must be " + SecondsRange());
            }
            c.seconds = *s;
            // Leaves the number out of the target: in "move Big Door 2" last goes from 3 to 2, and
            // words 1 to 2 give Big Door.
            --last;
        }
        if (!target(RawText(body, words, 1, last))) {
            return std::nullopt;
        }
        return c;
    }
    if (verb == "release") {
        return noArguments(ScriptCommand::Kind::Release);
    }
    if (verb == "drag") {
        c.kind = ScriptCommand::Kind::Drag;
        c.seconds = 0.5;
        std::size_t targets = argc;
        // Only a third argument can be the duration; with two, the last is the second target even
        // if it is a number. A third word that is no number leaves targets at 3, and the line is
        // refused below.
        if (auto s = argc == 3 ? trailingSeconds() : std::nullopt) {
            if (*s < 0.0 || *s > kMaxSeconds) {
                return fail("drag's seconds must be " + SecondsRange());
            }
            c.seconds = *s;
            targets = 2;
        }
        if (targets != 2) {
            return fail("drag takes two targets and optional seconds (quote a target that has spaces)");
        }
        for (std::size_t i = 1; i <= 2; ++i) {
            if (!target(RawText(body, words, i, i))) {
                return std::nullopt;
            }
        }
        return c;
    }
    if (verb == "key") {
        if (argc != 1 || words[1].text != "back") {
            return fail("the only key is: key back");
        }
        c.kind = ScriptCommand::Kind::KeyBack;
        return c;
    }
    if (verb == "dump") {
        c.kind = ScriptCommand::Kind::Dump;
        c.name = RestText(body, words, 1);
        return c;
    }
    if (verb == "prefs") {
        return noArguments(ScriptCommand::Kind::Prefs);
    }
    if (verb == "setpref") {
        if (argc < 3) {
            return fail("setpref takes KEY int|float VALUE");
        }
        // Type and value are counted from the end because the key before them may hold spaces. In
        // "setpref best time int 5" they are words 3 and 4, and words 1 to 2 give the key "best
        // time".
        const Word& type = words[words.size() - 2];
        const Word& value = words.back();
        c.kind = ScriptCommand::Kind::SetPref;
        c.name = TextBetween(body, words, 1, words.size() - 3);
        if (type.text == "int") {
            auto v = Integer<int>(value.text);
            if (!v) {
                return fail("setpref int needs a whole number, not '" + value.text + "'");
            }
            c.prefInt = *v;
        } else if (type.text == "float") {
            auto v = Number(value.text);
            if (!v) {
                return fail("setpref float needs a number, not '" + value.text + "'");
            }
            c.prefIsFloat = true;
            c.prefFloat = static_cast<float>(*v);
        } else {
            return fail("setpref's type is int or float, not '" + type.text + "'");
        }
        return c;
    }
    if (verb == "screenshot") {
        if (argc == 0) {
            return fail("screenshot needs a file name");
        }
        c.kind = ScriptCommand::Kind::Screenshot;
        c.name = RestText(body, words, 1);
        return c;
    }
    if (verb == "expect") {
        std::size_t opAt = 0;
        // The first unquoted operator divides the line, since path and value may each take several
        // words. Operators after it belong to the value.
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (auto op = Operator(words[i])) {
                opAt = i;
                c.op = *op;
                break;
            }
        }
        // opAt stays 0 when no operator was found. Otherwise at least words 1 and 2, path and
        // field, must come before it and one word after it.
        if (opAt < 3 || opAt + 1 >= words.size()) {
            return fail("expect takes PATH FIELD OP VALUE (OP one of == != < <= > >= ~=)");
        }
        c.kind = ScriptCommand::Kind::Expect;
        if (words[1].text == "-" && !words[1].quoted) {
            // Values of the whole run (scene, timeScale, prefs.KEY): a key may hold spaces.
            c.name = "-";
            // Everything from word 2 to the operator is the field: "expect - prefs.best time == 3"
            // gives "prefs.best time".
            c.field = TextBetween(body, words, 2, opAt - 1);
        } else {
            // The field is the single word before the operator and the path is all before that. In
            // "expect /Big Room/Plate position.x ~= 2" opAt is 4, so words 1 to 2 are the path and
            // word 3 the field.
            c.name = TextBetween(body, words, 1, opAt - 2);
            c.field = words[opAt - 1].text;
        }
        // True only when the value is exactly one word and that word is quoted; several words go
        // to the JSON reader with their quotes.
        const bool wholeQuoted = opAt + 2 == words.size() && words[opAt + 1].quoted;
        const std::string_view valueText =
            Trim(body.substr(words[opAt + 1].begin, words.back().end - words[opAt + 1].begin));
        // Reading, comparing and printing a value go down one call per level.
        if (FindNestingBeyond(valueText, kMaxValueNesting)) {
            return fail("the expected value nests deeper than " + std::to_string(kMaxValueNesting) +
                        " lists and objects");
        }
        c.expected = ExpectedValue(valueText, wholeQuoted, words[opAt + 1].text);
        // Still true for ~=, which the next test takes out again. Refusing a wrong operand here
        // reports it with the script's other errors, where Holds would just answer false during
        // the run.
        const bool ordered = c.op != CompareOp::Equal && c.op != CompareOp::NotEqual;
        if (ordered && c.op != CompareOp::About && !c.expected.is_number()) {
            return fail(std::string(OperatorName(c.op)) + " needs a number to compare with");
        }
        // The elements of a list are not looked at here; About answers false for one that is not a
        // number.
        if (c.op == CompareOp::About && !c.expected.is_number() && !c.expected.is_array()) {
            return fail("~= needs a number or a list of numbers");
        }
        return c;
    }
    if (verb == "monkey") {
        auto s = argc >= 1 ? Seconds(words[1].text) : std::nullopt;
        if (argc < 1 || argc > 2 || !s) {
            return fail("monkey takes seconds (" + SecondsRange() + ") and an optional seed");
        }
        c.kind = ScriptCommand::Kind::Monkey;
        c.seconds = *s;
        if (argc == 2) {
            // Reading as unsigned refuses a minus sign. Without a second argument seed stays
            // empty, which differs from a seed of 0.
            auto seed = Integer<unsigned>(words[2].text);
            if (!seed) {
                return fail("monkey's seed is a whole number from 0 to 4294967295");
            }
            c.seed = *seed;
        }
        return c;
    }
    if (verb == "timing") {
        if (argc != 1 || (words[1].text != "start" && words[1].text != "stop")) {
            return fail("timing takes start or stop");
        }
        c.kind = ScriptCommand::Kind::Timing;
        c.name = words[1].text;
        return c;
    }
    if (verb == "quit") {
        return noArguments(ScriptCommand::Kind::Quit);
    }
    if (verb == "onscreen") {
        return noArguments(ScriptCommand::Kind::OnScreen);
    }
    if (verb == "type") {
        if (argc != 3) {
            return fail("type takes PATH FIELD KEYS (quote a path or keys that have spaces)");
        }
        // Without {} each character would lead to the same target.
        if (words[3].text.find("{}") == std::string::npos) {
            return fail("type's KEYS needs {} where each character goes");
        }
        c.kind = ScriptCommand::Kind::Type;
        c.name = words[1].text;
        c.field = words[2].text;
        c.keys = words[3].text;
        return c;
    }
    return fail("unknown command '" + verb + "'");
}

ScriptParser::Result ScriptParser::Parse(std::string_view script) {
    Result result;
    // Some editors start a UTF-8 file with a byte-order mark.
    if (script.starts_with("\xEF\xBB\xBF")) {
        // Left in place, the three bytes would stick to the first word and make its command
        // unknown.
        script.remove_prefix(3);
    }
    int lineNumber = 0;
    std::size_t at = 0;
    // at may equal the size: an empty script, or one that ends in a newline, gives a last empty
    // line, which adds neither a command nor an error.
    while (at <= script.size()) {
        const std::size_t newline = script.find('\n', at);
        const std::string_view line =
            script.substr(at, newline == std::string_view::npos ? std::string_view::npos : newline - at);
        // Blank and comment lines count too, so the numbers match those in an editor.
        ++lineNumber;
        std::string error;
        if (auto c = ParseLine(line, lineNumber, error)) {
            result.commands.push_back(std::move(*c));
        } else if (!error.empty()) {
            result.errors.push_back({lineNumber, std::string(Trim(line)), std::move(error)});
        }
        if (newline == std::string_view::npos) {
            break;
        }
        at = newline + 1;
    }
    return result;
}

// One line per error, such as "a.txt:3: unknown command 'tpa': tpa Door"; no errors give an empty
// text.
std::string ScriptParser::Describe(const std::vector<Error>& errors, std::string_view source) {
    std::string out;
    for (const Error& e : errors) {
        out += std::string(source) + ":" + std::to_string(e.line) + ": " + e.reason + ": " + e.text + "\n";
    }
    return out;
}

// The reverse of the table in Operator, so a new operator has to be added in both. With no default
// case, compilers can warn about one left out here; "?" is for a value outside the enum.
std::string_view ScriptParser::OperatorName(CompareOp op) {
    switch (op) {
    case CompareOp::Equal:
        return "==";
    case CompareOp::NotEqual:
        return "!=";
    case CompareOp::Less:
        return "<";
    case CompareOp::LessEqual:
        return "<=";
    case CompareOp::Greater:
        return ">";
    case CompareOp::GreaterEqual:
        return ">=";
    case CompareOp::About:
        return "~=";
    }
    return "?";
}

} // namespace engine
