/*
 * Checks that JSON from outside is either read whole or refused with an error that names its
 * source. Nested builds towers of brackets around the depth limit, and RefusalOf turns a thrown
 * JsonError into its message, so that a table of bad texts can be checked in one loop. The second
 * test takes the reader through files on disk in a temporary folder.
 */
#include "Platform/Json.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

std::string Nested(int depth, std::string_view open, std::string_view close) {
    std::string text;
    for (int level = 0; level < depth; ++level) {
        text += open;
    }
    for (int level = 0; level < depth; ++level) {
        text += close;
    }
    return text;
}

// An empty result means that the text was read, so one string covers both outcomes. An exception
// other than JsonError passes through and fails the test.
std::string RefusalOf(const std::string& text) {
    try {
        Platform::ReadJson(text, "remote.json");
    } catch (const Platform::JsonError& error) {
        return error.what();
    }
    return "";
}

TEST(JsonReader, RefusesTextsPastTheLimitsNamingTheSourceAndNeverQuotingTheText) {
    EXPECT_EQ(Platform::ReadJson(Nested(Platform::JsonDepthLimit, "[", "]"), "ok").size(), 1u);
    // Brackets inside texts, escaped quotes among them, are no nesting.
    const std::string bracketsInText = Nested(100, "[", "\\\"{");
    EXPECT_EQ(Platform::ReadJson(R"({"a": ")" + bracketsInText + R"("})", "ok")["a"], Nested(100, "[", "\"{"));

    // The row of JsonSizeLimit + 1 spaces holds no JSON either, so its "larger than" shows that
    // the size is judged before the syntax. 1e400 is well-formed but past what a double can hold,
    // about 1.8e308.
    const struct {
        std::string text;
        const char* why;
    } refused[] = {
        {Nested(Platform::JsonDepthLimit + 1, "[", "]"), "nested deeper"},
        {Nested(300'000, "[", "]"), "nested deeper"},
        {Nested(100'000, R"({"a":)", "}"), "nested deeper"},
        {R"({"Config": )" + Nested(300'000, "[", "]") + "}", "nested deeper"},
        {std::string(Platform::JsonSizeLimit + 1, ' '), "larger than"},
        {R"({"key": "s3cret", )", "is not JSON (at byte"},
        {"", "is not JSON"},
        {R"({"key": "s3cret", "coins": 1e400})", "number too large"},
    };
    for (const auto& [text, why] : refused) {
        const std::string refusal = RefusalOf(text);
        EXPECT_THAT(refusal, HasSubstr("remote.json: ")) << text.substr(0, 40);
        EXPECT_THAT(refusal, HasSubstr(why)) << text.substr(0, 40);
        EXPECT_THAT(refusal, testing::Not(HasSubstr("s3cret")));
    }
}

TEST(JsonReader, ReadsAFileWholeAndRefusesOneThatIsMissingOrTooLarge) {
    const TempFolder folder;
    folder.Write("small.json", R"({"level": 3})");
    EXPECT_EQ(Platform::ReadJsonFile(folder.Path() / "small.json")["level"], 3);
    EXPECT_THROW(Platform::ReadJsonFile(folder.Path() / "missing.json"), Platform::JsonError);
    folder.Write("large.json", std::string(Platform::JsonSizeLimit + 10, ' '));
    EXPECT_EQ(RefusalOf(Platform::ReadJsonText(folder.Path() / "small.json")), "");
    try {
        Platform::ReadJsonFile(folder.Path() / "large.json");
        ADD_FAILURE() << "read";
    } catch (const Platform::JsonError& error) {
        EXPECT_THAT(error.what(), HasSubstr("large.json: is larger than"));
    }
}

}  // namespace
