#pragma once

#include <string>
#include <string_view>

/// Bytes are held in strings. Whatever here reads an encoding throws when its input is malformed.
namespace Morvek::Core::Toolkit {

std::string ToBase64(std::string_view bytes);
/// Blanks and line breaks are skipped.
std::string FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view text);

/// Drops a leading byte-order mark.
std::string AsText(std::string utf8);

/// Fit for keys and initialisation vectors.
std::string RandomBytes(std::size_t count);

/// The view that C libraries take.
inline const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
inline unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace Morvek::Core::Toolkit
