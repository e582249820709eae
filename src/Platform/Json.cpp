/*
 * Checks and reads JSON text ahead of the parser. `ReadJson` runs `CheckJsonLimits` first and
 * hands the parser's syntax and range errors to the two `Fail` functions, so these reach the
 * caller as `JsonError` too.
 */
#include "Platform/Json.h"

#include <fmt/format.h>

#include <fstream>

namespace Platform {

void CheckJsonLimits(std::string_view text, std::string_view source) {
    if (text.size() > JsonSizeLimit) {
        throw JsonError(fmt::format("{}: is larger than {} MB", source, JsonSizeLimit >> 20));
    }
    // Brackets are counted outside strings only; a text whose brackets do not match is left to the parser.
    int depth = 0;
    // A bracket inside a string does not count: {"a":"[["} reaches depth 1, not 3.
    bool inString = false;
    bool escaped = false;
    for (const char letter : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string, while a quote after two backslashes does.
            if (escaped) {
                escaped = false;
            } else if (letter == '\\') {
                escaped = true;
            } else if (letter == '"') {
                inString = false;
            }
        } else if (letter == '"') {
            inString = true;
        } else if (letter == '[' || letter == '{') {
            // 32 open levels pass; the 33rd throws.
            if (++depth > JsonDepthLimit) {
                throw JsonError(fmt::format("{}: is nested deeper than {} levels", source, JsonDepthLimit));
            }
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
}

void FailJsonSyntax(std::string_view source, std::size_t byte) {
    throw JsonError(fmt::format("{}: is not JSON (at byte {})", source, byte));
}

void FailJsonNumber(std::string_view source) {
    throw JsonError(fmt::format("{}: holds a number too large to be read", source));
}

std::string ReadJsonText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw JsonError(fmt::format("{}: cannot be read", file.string()));
    }
    std::string text;
    char buffer[65536];
    // The last block is usually short: `read` then fails, but `gcount` still tells how many bytes
    // came, and they are kept.
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(stream.gcount()));
        if (text.size() > JsonSizeLimit) {
            throw JsonError(fmt::format("{}: is larger than {} MB", file.string(), JsonSizeLimit >> 20));
        }
    }
    if (stream.bad()) {
        throw JsonError(fmt::format("{}: cannot be read", file.string()));
    }
    return text;
}

}  // namespace Platform
