/*
 * Offers compression through an interface and a factory that picks the implementation by type. The
 * static shortcuts of CompressService create an algorithm for one call and drop it afterwards.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Morvek::Core::Toolkit::Compression {

enum class CompressType { GZIP };

/// Text in, Base64 out, and back. Decompressing malformed text throws.
class CompressAlgorithm {
public:
    // The factory returns a pointer to this base, so deleting through it needs a virtual
    // destructor.
    virtual ~CompressAlgorithm() = default;
    virtual std::string Compress(std::string_view input) const = 0;
    virtual std::string Decompress(std::string_view input) const = 0;
};

class GZipAlgorithm final : public CompressAlgorithm {
public:
    std::string Compress(std::string_view input) const override;
    std::string Decompress(std::string_view input) const override;
};

class CompressService final {
public:
    /// Throws for an unknown type.
    static std::unique_ptr<CompressAlgorithm> CreateCompressAlgorithm(CompressType type);

    // The temporary algorithm lives until the full expression ends, and the result is a string of
    // its own.
    static std::string Compress(std::string_view input, CompressType type = CompressType::GZIP) {
        return CreateCompressAlgorithm(type)->Compress(input);
    }
    static std::string Decompress(std::string_view input, CompressType type = CompressType::GZIP) {
        return CreateCompressAlgorithm(type)->Decompress(input);
    }
};

}  // namespace Morvek::Core::Toolkit::Compression
