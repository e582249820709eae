/*
 * Packs text as a gzip stream wrapped in Base64, and unpacks it again. Compress and Decompress
 * each open a zlib stream and leave the rest to Pump, which runs it to the end and closes it.
 * Decompress undoes the steps in reverse order, and drops a leading byte-order mark at the end.
 */
#include "Toolkit/Compression.h"

#include "Toolkit/Bytes.h"

#define ZLIB_CONST
#include <zlib.h>

#include <stdexcept>

namespace Morvek::Core::Toolkit::Compression {
namespace {

// Adding 16 to the window size makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;
constexpr std::size_t ChunkBytes = 16384;

/// Runs an opened stream over the whole input, and closes it.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                 int (*close)(z_streamp)) {
    // Closes the stream on every way out, including the throw below and a failed allocation.
    const std::unique_ptr<z_stream, decltype(close)> closer(&stream, close);
    stream.next_in = Raw(input);
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    int status = Z_OK;
    while (status == Z_OK) {
        // Growing may move the string, so next_out is set anew each round from total_out. An
        // output of 40000 bytes takes buffers of 16384, 32768 and 49152 bytes, and is cut to size
        // after the loop.
        output.resize(stream.total_out + ChunkBytes);
        stream.next_out = Writable(output) + stream.total_out;
        stream.avail_out = ChunkBytes;
        status = step(&stream, flush);
    }
    // Input that stops early leaves zlib unable to go on, which ends the loop with another status
    // than Z_STREAM_END.
    if (status != Z_STREAM_END) {
        throw std::runtime_error("not a complete gzip stream");
    }
    output.resize(stream.total_out);
    return output;
}

}  // namespace

std::string GZipAlgorithm::Compress(std::string_view input) const {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    return ToBase64(Pump(stream, input, deflate, Z_FINISH, deflateEnd));
}

std::string GZipAlgorithm::Decompress(std::string_view input) const {
    const std::string bytes = FromBase64(input);
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        throw std::bad_alloc();
    }
    return AsText(Pump(stream, bytes, inflate, Z_NO_FLUSH, inflateEnd));
}

std::unique_ptr<CompressAlgorithm> CompressService::CreateCompressAlgorithm(CompressType type) {
    if (type != CompressType::GZIP) {
        throw std::invalid_argument("unknown compression type");
    }
    return std::make_unique<GZipAlgorithm>();
}

}  // namespace Morvek::Core::Toolkit::Compression
