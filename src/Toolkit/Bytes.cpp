/*
 * Converts between raw bytes and their Base64 or hexadecimal text, and supplies random bytes. The
 * compression, encryption and hash code builds on these functions. Raw and Writable adapt strings
 * to the unsigned pointers of OpenSSL, which writes straight into the buffer, so each string is
 * sized before the call.
 */
#include "Toolkit/Bytes.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <stdexcept>

namespace Morvek::Core::Toolkit {

std::string ToBase64(std::string_view bytes) {
    // Every three bytes, or part of three, give four digits, and OpenSSL adds a closing zero byte.
    // Five bytes need 8 + 1 places, and the resize then drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Raw(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char digit) { return std::string_view(" \t\r\n").find(digit) != std::string_view::npos; });
    // Counts from the first "=" to the end. "QQ==" gives 2, while a sign too early, as in "Q=Q=",
    // gives 3 and is refused.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=') ||
        EVP_DecodeBlock(Writable(bytes), Raw(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) {
        throw std::runtime_error("not Base64");
    }
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to three bytes, of which the
    // last two are cut off here.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Raw(bytes), Raw(bytes) + bytes.size(), ""));
}

std::string FromHex(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        const std::string_view pair = text.substr(at, 2);
        unsigned char byte = 0;
        // Both digits must be consumed, so "4g" and the single digit left over from an odd length
        // throw. Upper-case digits are accepted too.
        if (std::from_chars(pair.data(), pair.data() + pair.size(), byte, 16).ptr - pair.data() != 2) {
            throw std::runtime_error("not hexadecimal");
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string AsText(std::string utf8) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (utf8.starts_with(ByteOrderMark)) {
        utf8.erase(0, ByteOrderMark.size());
    }
    return utf8;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Throwing here keeps the zero-filled buffer from being returned as if it were random.
    if (RAND_bytes(Writable(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system gives no random bytes");
    }
    return bytes;
}

}  // namespace Morvek::Core::Toolkit
