/*
 * Looks up configuration values by key and converts them to the type that the caller wants. A
 * remote value wins over the row of the configuration table, and the built-in default comes last.
 * The plain getters turn unreadable text into zero or false. The usable getters also check a
 * range, which the first numeric read of a key fixes for all later ones, and fall back when the
 * text does not pass.
 */
#include "Game/Frameworks/GameConfig/ConfigValue.h"

#include "Game/Database/DatabaseService.h"
#include "Game/Frameworks/GameConfig/RemoteConfig.h"
#include "Platform/Text.h"

#include <map>
#include <set>

std::string ConfigValue::GetString() const {
    const Game::GameConfig::ConfigDictionary& remote = Game::GameConfig::RemoteConfigDataHandler::GetConfig().configs;
    if (remote.HasConfig(key)) {
        return remote.GetString(key, defaultValue);
    }
    const ConfigEntity* row = Service::DatabaseService::ConfigTable().Get(key);
    return row ? row->value : defaultValue;
}

// The fallback leaves out the remote value and is returned untested, so the callers here parse the
// result again.
std::string ConfigValue::GetUsableString(const std::function<bool(std::string_view)>& usable) const {
    std::string text = GetString();
    if (usable(text)) {
        return text;
    }
    // Remembers pairs of key and text, so a rejected value is logged once, and again only if the
    // text changes.
    static std::set<std::pair<std::string, std::string>> passedOver;
    if (!key.empty() && passedOver.emplace(key, text).second) {
        Log::Info("The configuration \"{}\" holds \"{}\", which the game cannot use; the built-in value stands", key,
                  text);
    }
    const ConfigEntity* row = Service::DatabaseService::ConfigTable().Get(key);
    return row ? row->value : defaultValue;
}

namespace {

/// How a key's text is read as numbers: one, or a list joined by `separator`, each from `least` to `most`.
struct Range {
    char separator = 0;  ///< 0 for a single number.
    int least = 0;
    int most = 0;

    bool operator==(const Range&) const = default;

    std::string Describe() const {
        return fmt::format("{}{} to {}", separator ? fmt::format("a list joined by '{}' of ", separator) : "", least,
                           most);
    }
};

struct FixedRange {
    Range range;
    bool isReported = false;  ///< That another reader asked for another range.
};

std::map<std::string, FixedRange>& Ranges() {
    static std::map<std::string, FixedRange> ranges;
    return ranges;
}

/// The range of the key's first read as numbers.
Range RangeOf(const std::string& key, Range asked) {
    // Values without a key have nothing in common, so they must not share one fixed range.
    if (key.empty()) {
        return asked;
    }
    // An existing entry is left as it is. If the first reader asked for 1 to 10 and a later one
    // asks for 0 to 100, the later one also gets 1 to 10, and the mismatch is reported once for
    // that key.
    FixedRange& fixed = Ranges().try_emplace(key, FixedRange{asked}).first->second;
    if (fixed.range != asked && !fixed.isReported) {
        fixed.isReported = true;
        Engine::Errors::Report(fmt::format("The configuration \"{}\" is read as {} here and as {} elsewhere", key,
                                           asked.Describe(), fixed.range.Describe()));
    }
    return fixed.range;
}

std::optional<int> InRange(std::string_view text, int least, int most) {
    const std::optional<int> number = ParseInt(text);
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

}  // namespace

// The next numeric read of each key fixes its range anew, and a mismatch can be reported again.
void ConfigValue::ForgetRanges() {
    Ranges().clear();
}

// With a range of 1 to 10, a remote "50" is passed over and a table value of "5" gives 5. If the
// fallback does not fit either, the result is the least value, 1.
int ConfigValue::GetUsableInt(int least, int most) const {
    const Range range = RangeOf(key, {.least = least, .most = most});
    std::optional<int> number;
    Engine::Guarded([&] {
        const auto read = [&](std::string_view text) { return InRange(text, range.least, range.most); };
        number = read(GetUsableString([&](std::string_view text) { return read(text).has_value(); }));
    });
    return number.value_or(range.least);
}

// One bad piece rejects the whole list: with a range of 0 to 10, "1,2,99" is not cut down to 1 and
// 2. If the fallback fails too, the list is empty.
std::vector<int> ConfigValue::GetUsableInts(char separator, int least, int most) const {
    const Range range = RangeOf(key, {.separator = separator, .least = least, .most = most});
    std::vector<int> numbers;
    // Serves both as the test and as the parser. It starts from an empty list each time, because
    // the test has already filled it once.
    const auto read = [&](std::string_view text) {
        numbers.clear();
        // If the key was first read as a single number, its range has no separator and the
        // caller's own is used.
        for (const std::string& piece : Split(text, range.separator ? range.separator : separator)) {
            const std::optional<int> number = InRange(piece, range.least, range.most);
            if (!number) {
                numbers.clear();
                return false;
            }
            numbers.push_back(*number);
        }
        return true;
    };
    Engine::Guarded([&] { read(GetUsableString(read)); });
    return numbers;
}

// A lookup that fails inside the guard leaves the text empty, which the getters below read as zero
// or false.
std::string ConfigValue::TextOrEmpty() const {
    std::string text;
    Engine::Guarded([&] { text = GetString(); });
    return text;
}

int ConfigValue::GetInt() const {
    return ParseInt(TextOrEmpty()).value_or(0);
}

std::int64_t ConfigValue::GetLong() const {
    return ParseLong(TextOrEmpty()).value_or(0);
}

float ConfigValue::GetFloat() const {
    std::string text = TextOrEmpty();
    // Commas group the digits before the point.
    const auto point = std::ranges::find(text, '.');
    // Only the part before the point is cleaned: "1,234.5" becomes "1234.5". Without a point the
    // search ends at the end of the text, so all commas go.
    text.erase(std::remove(text.begin(), point, ','), point);
    return ParseFloat(text).value_or(0);
}

// Accepts "true" in any case and with spaces around it; other text, even "1", counts as false.
bool ConfigValue::GetBool() const {
    return EqualsIgnoringCase(Trim(TextOrEmpty()), "true");
}
