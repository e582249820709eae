#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// The one way a JSON text from outside the program becomes a document: files, replies, records and values alike.
// No document of ours comes near the limits, and past them a text is refused before it is parsed, so that no depth
// of nesting can exhaust the stack of whatever walks the document afterwards.

namespace Platform {

/// Arrays and objects within one another; a document of ours nests a handful.
inline constexpr int JsonDepthLimit = 32;
/// Bytes; the largest text of ours, a leaderboard of thousands of rows, is a fraction of this.
inline constexpr std::size_t JsonSizeLimit = std::size_t{8} << 20;

/// A text that is not JSON, or is nested deeper or is larger than the limits. The message names the source and never
/// quotes the text, which may hold a secret.
class JsonError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws JsonError, naming `source`, unless the text is within the limits.
void CheckJsonLimits(std::string_view text, std::string_view source);
/// Names `source` and the byte where the text stops being JSON.
[[noreturn]] void FailJsonSyntax(std::string_view source, std::size_t byte);
/// Names `source`, which holds a number that no double can hold, such as 1e400.
[[noreturn]] void FailJsonNumber(std::string_view source);
/// The whole file, or JsonError for a file that cannot be read or is past the size limit.
std::string ReadJsonText(const std::filesystem::path& file);

/// Parses a text from outside; `source` names it in the error (a file, an address, a record's key).
template <class Document = nlohmann::ordered_json>
Document ReadJson(std::string_view text, std::string_view source) {
    CheckJsonLimits(text, source);
    try {
        return Document::parse(text);
    } catch (const typename Document::parse_error& error) {
        FailJsonSyntax(source, error.byte);
    } catch (const typename Document::out_of_range&) {
        // Its own message quotes the number.
        FailJsonNumber(source);
    }
}

/// Reads and parses a whole file, naming it in every error.
template <class Document = nlohmann::ordered_json>
Document ReadJsonFile(const std::filesystem::path& file) {
    return ReadJson<Document>(ReadJsonText(file), file.string());
}

}  // namespace Platform
