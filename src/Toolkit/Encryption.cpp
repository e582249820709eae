/*
 * Encrypts text with AES in CBC mode, with or without a digest of the plain text in front. Both
 * directions of AesCbcAlgorithm go through Run, and the text methods add Base64 around it.
 * AesCbcSha256Algorithm wraps that class and checks the digest after decrypting. Key and
 * initialisation vector are checked once, in the constructor, and Run relies on that.
 */
#include "Toolkit/Encryption.h"

#include "Toolkit/Bytes.h"
#include "Toolkit/Hash.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Morvek::Core::Toolkit::Encryption {
namespace {

const EVP_CIPHER* CipherFor(std::size_t keyBytes) {
    switch (keyBytes) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

}  // namespace

AesCbcAlgorithm::AesCbcAlgorithm(std::string secretKey, std::string saltKey)
    : key(std::move(secretKey)), iv(std::move(saltKey)) {
    // Checks the members, because the parameters have already been moved from.
    if (!CipherFor(key.size()) || iv.size() != BlockBytes) {
        throw std::invalid_argument("AES needs a key of 16, 24 or 32 bytes and an initialisation vector of 16");
    }
}

std::string AesCbcAlgorithm::Encrypt(std::string_view input) const {
    return ToBase64(EncryptBytes(input));
}

std::string AesCbcAlgorithm::Decrypt(std::string_view input) const {
    return AsText(DecryptBytes(FromBase64(input)));
}

std::string AesCbcAlgorithm::Run(std::string_view input, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough. Encrypting 20 bytes writes a body
    // of 16 and a tail of 16; decrypting those 32 writes 16 and then 4.
    std::string output(input.size() + BlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The order matters: the final step writes behind the body that the update has counted. When
    // decrypting, it also checks the padding, and fails if the input is not whole blocks.
    if (!context || !EVP_CipherInit_ex(context.get(), CipherFor(key.size()), nullptr, Raw(key), Raw(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), Writable(output), &body, Raw(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail)) {
        throw std::runtime_error(encrypt ? "encryption failed" : "wrong key, length or padding");
    }
    output.resize(body + tail);
    return output;
}

std::string AesCbcSha256Algorithm::Encrypt(std::string_view input) const {
    return Hash::HashService::Hash(input) + DELIMITER + aes.Encrypt(input);
}

std::string AesCbcSha256Algorithm::Decrypt(std::string_view input) const {
    // Neither hexadecimal nor Base64 contains a point, so the first one always ends the digest.
    const std::size_t split = input.find(DELIMITER);
    if (split == std::string_view::npos) {
        throw std::runtime_error("the cipher text has no digest");
    }
    const std::string plain = aes.Decrypt(input.substr(split + 1));
    // The digest covers the plain text, so it can be compared only after decrypting. A mismatch
    // gives an empty text, while a missing digest or malformed cipher text throws.
    return Hash::HashService::Hash(plain) == input.substr(0, split) ? plain : "";
}

std::unique_ptr<EncryptAlgorithm> EncryptionService::CreateEncryptAlgorithm(EncryptionType type,
                                                                            const std::string& secretKey,
                                                                            const std::string& saltKey) {
    switch (type) {
        case EncryptionType::AES_CBC_SHA_256: return std::make_unique<AesCbcSha256Algorithm>(secretKey, saltKey);
        case EncryptionType::AES_CBC: return std::make_unique<AesCbcAlgorithm>(secretKey, saltKey);
    }
    // Reached only by a value cast from outside the enumeration. A key or vector of the wrong size
    // throws earlier, from the constructors.
    throw std::invalid_argument("unknown encryption type");
}

}  // namespace Morvek::Core::Toolkit::Encryption
