/*
 * Declares digests without and with a key, in two namespaces with separate enumerations, so that
 * one kind cannot be passed for the other.
 */
#pragma once

#include <string>
#include <string_view>

namespace Morvek::Core::Toolkit::Hash {

enum class HashType { MD5, SHA_256, SHA_512 };

/// Gives digests in lower-case hexadecimal.
class HashService final {
public:
    static std::string Hash(HashType type, std::string_view input);
    // AesCbcSha256Algorithm uses this overload. With another default, text it encrypted earlier
    // would no longer match its digest.
    static std::string Hash(std::string_view input) { return Hash(HashType::SHA_256, input); }
};

}  // namespace Morvek::Core::Toolkit::Hash

namespace Morvek::Core::Toolkit::HMac {

enum class HMacType { HMAC_MD5, HMAC_SHA_256, HMAC_SHA_512 };

/// Gives keyed digests (RFC 2104) in lower-case hexadecimal.
class HMacService final {
public:
    static std::string HMac(HMacType type, std::string_view key, std::string_view input);
    static std::string HMac(std::string_view key, std::string_view input) {
        return HMac(HMacType::HMAC_SHA_256, key, input);
    }
};

}  // namespace Morvek::Core::Toolkit::HMac
