#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Morvek::Core::Toolkit::Encryption {

enum class EncryptionType { AES_CBC_SHA_256, AES_CBC };

/// Text in, text out. Decrypting malformed text throws.
class EncryptAlgorithm {
public:
    virtual ~EncryptAlgorithm() = default;
    virtual std::string Encrypt(std::string_view input) const = 0;
    virtual std::string Decrypt(std::string_view input) const = 0;
};

/// AES in CBC mode with PKCS#7 padding; the cipher text is Base64.
class AesCbcAlgorithm final : public EncryptAlgorithm {
public:
    static constexpr std::size_t BlockBytes = 16;

    /// Throws unless the key has 16, 24 or 32 bytes and the initialisation vector one block.
    AesCbcAlgorithm(std::string secretKey, std::string saltKey);

    std::string Encrypt(std::string_view input) const override;
    std::string Decrypt(std::string_view input) const override;
    std::string EncryptBytes(std::string_view plain) const { return Run(plain, true); }
    std::string DecryptBytes(std::string_view cipher) const { return Run(cipher, false); }

private:
    std::string Run(std::string_view input, bool encrypt) const;

    std::string key;
    std::string iv;
};

/// The plain text's SHA-256, a point, and its AES cipher text. Text that was altered decrypts to nothing.
class AesCbcSha256Algorithm final : public EncryptAlgorithm {
public:
    AesCbcSha256Algorithm(std::string secretKey, std::string saltKey) : aes(std::move(secretKey), std::move(saltKey)) {}

    std::string Encrypt(std::string_view input) const override;
    std::string Decrypt(std::string_view input) const override;

private:
    static constexpr char DELIMITER = '.';

    AesCbcAlgorithm aes;
};

class EncryptionService final {
public:
    /// Throws for an unknown type.
    static std::unique_ptr<EncryptAlgorithm> CreateEncryptAlgorithm(EncryptionType type, const std::string& secretKey,
                                                                    const std::string& saltKey);

    static std::string Encrypt(const std::string& secretKey, const std::string& saltKey, std::string_view input,
                               EncryptionType type = EncryptionType::AES_CBC) {
        return CreateEncryptAlgorithm(type, secretKey, saltKey)->Encrypt(input);
    }
    static std::string Decrypt(const std::string& secretKey, const std::string& saltKey, std::string_view input,
                               EncryptionType type = EncryptionType::AES_CBC) {
        return CreateEncryptAlgorithm(type, secretKey, saltKey)->Decrypt(input);
    }
};

}  // namespace Morvek::Core::Toolkit::Encryption
