/*
 * Computes plain and keyed digests with OpenSSL and returns them as hexadecimal text. Each service
 * maps its own enumeration to an OpenSSL algorithm, sizes a buffer for it, lets the library fill
 * that and passes it to ToHex.
 */
#include "Toolkit/Hash.h"

#include "Toolkit/Bytes.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace Morvek::Core::Toolkit {
namespace {

const EVP_MD* CreateHashAlgorithm(Hash::HashType type) {
    switch (type) {
        case Hash::HashType::MD5: return EVP_md5();
        case Hash::HashType::SHA_256: return EVP_sha256();
        case Hash::HashType::SHA_512: return EVP_sha512();
    }
    throw std::invalid_argument("unknown hash type");
}

// Names only the digest underneath; the keying itself is done by HMAC.
const EVP_MD* CreateHMacAlgorithm(HMac::HMacType type) {
    switch (type) {
        case HMac::HMacType::HMAC_MD5: return EVP_md5();
        case HMac::HMacType::HMAC_SHA_256: return EVP_sha256();
        case HMac::HMacType::HMAC_SHA_512: return EVP_sha512();
    }
    throw std::invalid_argument("unknown HMAC type");
}

}  // namespace

std::string Hash::HashService::Hash(HashType type, std::string_view input) {
    const EVP_MD* algorithm = CreateHashAlgorithm(type);
    // The size follows from the algorithm: 16 bytes for MD5, 32 for SHA-256 and 64 for SHA-512.
    // The text returned is twice as long.
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(input.data(), input.size(), Writable(digest), nullptr, algorithm, nullptr)) {
        throw std::runtime_error("hashing failed");
    }
    return ToHex(digest);
}

std::string HMac::HMacService::HMac(HMacType type, std::string_view key, std::string_view input) {
    const EVP_MD* algorithm = CreateHMacAlgorithm(type);
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    // HMAC returns a null pointer on failure. The last argument, which would receive the length,
    // is not needed because the size is already known.
    if (!HMAC(algorithm, key.data(), static_cast<int>(key.size()), Raw(input), input.size(), Writable(digest),
              nullptr)) {
        throw std::runtime_error("HMAC failed");
    }
    return ToHex(digest);
}

}  // namespace Morvek::Core::Toolkit
