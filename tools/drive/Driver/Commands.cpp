/*
 * Reads a line as a command name and its arguments, runs the matching entry of a table against the
 * driver, and gives the outcome as JSON. The handlers share one signature: each pulls what it
 * needs from the line in order, acts on the driver, and adds what it has to report to the answer.
 * A failure travels as an exception up to Execute, which turns it into an answer instead of
 * letting it end the caller.
 */
#include "Driver/Commands.h"

#include "Driver/Board.h"
#include "Game/Developer/DebugConsoleOptions.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Drive {
namespace {

/// The words after a command.
class Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    template <class T>
    T Next() {
        T value{};
        if (!(stream >> value)) {
            Fail("an argument is missing or malformed");
        }
        return value;
    }
    template <class T>
    T NextOr(T fallback) {
        // Only a missing word gives the fallback. One that is there but cannot be read as a T
        // still fails in Next.
        return IsAtEnd() ? fallback : Next<T>();
    }
    // Braces evaluate their elements from left to right, so x is read before y. Two arguments of
    // an ordinary call would not promise that order.
    Vec2 Point() { return {Next<float>(), Next<float>()}; }
    bool IsAtEnd() { return (stream >> std::ws).eof(); }
    std::string Rest() {
        // Keeps the spaces inside the text and drops those before it. With nothing left this gives
        // an empty string and does not fail.
        std::string rest;
        std::getline(stream >> std::ws, rest);
        return rest;
    }

private:
    std::istringstream stream;
};

Json WithBox(Json entry, const Engine::Rect& pixels) {
    using Engine::RoundToInt;
    // Position and size are rounded separately, so x + w can differ by one from the rounded right
    // edge: from 10.4 to 20.6 gives x 10 and w 10, not 21.
    entry.update({{"x", RoundToInt(pixels.min.x)},
                  {"y", RoundToInt(pixels.min.y)},
                  {"w", RoundToInt(pixels.Size().x)},
                  {"h", RoundToInt(pixels.Size().y)}});
    return entry;
}

void Until(Driver& driver, Words& words, Json&) {
    const auto kind = words.Next<std::string>();
    const auto name = words.Next<std::string>();
    const float seconds = words.NextOr(Driver::DefaultPatienceSeconds);
    if (kind == "screen") {
        driver.UntilScreen(name, seconds);
    } else if (kind == "gone") {
        driver.UntilScreenGone(name, seconds);
    } else if (kind == "event") {
        driver.UntilEvent(name, seconds);
    } else {
        Fail("until what? screen, gone or event");
    }
}

void Tap(Driver& driver, Words& words, Json&) {
    const std::string target = words.Rest();
    std::istringstream numbers(target);
    // A point is exactly two numbers and nothing more. "120 340" taps that pixel, while "Play" and
    // "1 2 3" are looked up as buttons.
    if (Vec2 point; numbers >> point.x >> point.y && (numbers >> std::ws).eof()) {
        driver.Tap(point);
    } else {
        driver.Tap(target);
    }
}

void Option(Driver& driver, Words& words, Json&) {
    const auto name = words.Next<std::string>();
    DebugConsoleOptions::Use(name, words.Rest());
    // One frame runs before the answer, so the game has stepped once with the new value.
    driver.Frames();
}

void Texts(Driver& driver, Words&, Json& answer) {
    answer["texts"] = Json::array();
    for (const SeenText& seen : driver.Texts()) {
        answer["texts"].push_back(WithBox({{"text", seen.text}}, seen.pixels));
    }
}

void Buttons(Driver& driver, Words&, Json& answer) {
    answer["buttons"] = Json::array();
    for (const SeenButton& seen : driver.Buttons()) {
        answer["buttons"].push_back(
            WithBox({{"name", seen.name}, {"text", seen.text}, {"enabled", seen.enabled}}, seen.pixels));
    }
}

void Events(Driver& driver, Words&, Json& answer) {
    // The count has to be read before TakeEvents, which sets it back to zero.
    if (const int dropped = driver.DroppedEvents(); dropped > 0) {
        answer["dropped"] = dropped;
    }
    answer["events"] = driver.TakeEvents();
}

// Lambdas without captures convert to the plain function pointers stored here. "board" merges its
// description into the answer, beside "ok", where the other reports sit under a key of their own.
const std::map<std::string, void (*)(Driver&, Words&, Json&)> Commands{
    {"back", [](Driver& driver, Words&, Json&) { driver.Back(); }},
    {"board", [](Driver&, Words&, Json& answer) { answer.update(DescribeBoard()); }},
    {"buttons", Buttons},
    {"errors", [](Driver& driver, Words&, Json& answer) { answer["errors"] = driver.TakeErrors(); }},
    {"erase", [](Driver& driver, Words& words, Json&) { driver.Erase(words.Next<int>()); }},
    {"events", Events},
    {"monkey", [](Driver& driver, Words& words, Json&) { driver.Monkey(words.Next<float>()); }},
    {"move", [](Driver& driver, Words& words, Json&) { driver.Move(words.Point()); }},
    {"option", Option},
    {"press", [](Driver& driver, Words& words, Json&) { driver.Press(words.Point()); }},
    {"release", [](Driver& driver, Words&, Json&) { driver.Release(); }},
    {"screens", [](Driver& driver, Words&, Json& answer) { answer["screens"] = driver.Screens(); }},
    {"shot", [](Driver& driver, Words& words, Json&) { driver.Shot(words.Rest()); }},
    {"skip", [](Driver& driver, Words& words, Json&) { driver.SkipTime(words.Next<double>()); }},
    {"solve", [](Driver& driver, Words& words, Json&) { Solve(driver, words.NextOr(0.0f)); }},
    {"tap", Tap},
    {"texts", Texts},
    {"type", [](Driver& driver, Words& words, Json&) { driver.Type(words.Rest()); }},
    {"until", Until},
    {"wait", [](Driver& driver, Words& words, Json&) { driver.Wait(words.Next<float>()); }},
};

}  // namespace

Json Execute(Driver& driver, const std::string& line) {
    try {
        Words words(line);
        const auto name = words.Next<std::string>();
        if (!Commands.contains(name)) {
            Fail("there is no command '{}'", name);
        }
        Json answer{{"ok", true}};
        Commands.at(name)(driver, words, answer);
        return answer;
    } catch (const std::exception& failure) {
        // This is a new object, so whatever a handler had already added to its answer is dropped
        // when it fails.
        return {{"ok", false}, {"error", failure.what()}};
    }
}

}  // namespace Drive
