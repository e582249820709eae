/*
 * Checks the hashing, encryption and compression helpers from three sides: known digests, round
 * trips and input that must be refused. Encrypted and compressed results travel as text, so the
 * malformed cases can be tried on both decoders.
 */
#include "Toolkit/Bytes.h"
#include "Toolkit/Compression.h"
#include "Toolkit/Encryption.h"
#include "Toolkit/Hash.h"

#include <gmock/gmock.h>

namespace {

using namespace Morvek::Core::Toolkit;
using Compression::CompressService;
using Encryption::EncryptionService;
using Encryption::EncryptionType;
using testing::StartsWith;

// 24 characters for the key, and 16 for the vector, the size of one AES block.
constexpr auto Key = "0123456789abcdef01234567";
constexpr auto Iv = "fedcba9876543210";

TEST(Toolkit, DigestsMatchThePublishedVectors) {
    using Hash::HashService, Hash::HashType, HMac::HMacService, HMac::HMacType;
    // Without a type, Hash and HMac use SHA-256.
    EXPECT_EQ(HashService::Hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(HashService::Hash(HashType::MD5, "abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THAT(HashService::Hash(HashType::SHA_512, "abc"), StartsWith("ddaf35a193617abacc417349ae204131"));
    constexpr auto Message = "what do ya want for nothing?";
    EXPECT_EQ(HMacService::HMac(HMacType::HMAC_MD5, "Jefe", Message), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_THAT(HMacService::HMac("Jefe", Message), StartsWith("5bdcc146bf60754e6a042426089575c7"));
    EXPECT_THAT(HMacService::HMac(HMacType::HMAC_SHA_512, "Jefe", Message),
                StartsWith("164b7a7bfcf819e2e395fbe73b56e0a3"));
    EXPECT_ANY_THROW(HashService::Hash(static_cast<HashType>(9), "abc"));
}

TEST(Toolkit, TextSurvivesEncryptionAndCompression) {
    // Sixteen characters fill an AES block exactly, the case in which padding has to add a whole
    // further block.
    for (const std::string& text :
         {std::string(), std::string("Åsa 螺丝"), std::string(16, 'x'), ToHex(RandomBytes(40'000))}) {
        for (const auto type : {EncryptionType::AES_CBC, EncryptionType::AES_CBC_SHA_256}) {
            EXPECT_EQ(EncryptionService::Decrypt(Key, Iv, EncryptionService::Encrypt(Key, Iv, text, type), type), text);
        }
        EXPECT_EQ(CompressService::Decompress(CompressService::Compress(text)), text);
    }
    // Compressed output is Base64 around gzip data, which begins with the bytes 1f 8b.
    EXPECT_THAT(FromBase64(CompressService::Compress("a")), StartsWith("\x1f\x8b"));
    // A leading UTF-8 byte order mark is dropped, so such a text does not come back unchanged.
    EXPECT_EQ(EncryptionService::Decrypt(Key, Iv, EncryptionService::Encrypt(Key, Iv, "\xEF\xBB\xBF{}")), "{}");
}

TEST(Toolkit, MalformedOrAlteredInputIsRefused) {
    // Some of these are valid Base64. "QUJD" gives three bytes, too few for an AES block or a gzip
    // header, so the check after decoding has to refuse it.
    for (const char* text : {"", "????", "QUJD", "QUJ", "QQ=A", "====", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_ANY_THROW(EncryptionService::Decrypt(Key, Iv, text)) << text;
        EXPECT_ANY_THROW(CompressService::Decompress(text)) << text;
    }
    EXPECT_ANY_THROW(CompressService::Decompress(CompressService::Compress("cut short").substr(0, 20)));
    EXPECT_ANY_THROW(EncryptionService::Encrypt("short", Iv, "a"));
    EXPECT_ANY_THROW(FromHex("abc"));

    std::string sealed = EncryptionService::Encrypt(Key, Iv, "abc", EncryptionType::AES_CBC_SHA_256);
    sealed[0] = '0';
    // With the SHA-256 variant an altered text yields an empty string and no exception, unlike the
    // malformed texts above.
    EXPECT_EQ(EncryptionService::Decrypt(Key, Iv, sealed, EncryptionType::AES_CBC_SHA_256), "");
}

}  // namespace
