/*
 * Checks the structure of a PNG or JPEG held in memory and reads its pixel size, without decoding
 * the image data. The leading bytes decide the walker: checkPng follows the chunks to IEND and
 * verifies their checksums, while checkJpeg follows the segments up to the first scan. Both must
 * keep `at` no larger than `size`, because size - at is unsigned and would wrap to a huge number.
 * The caller's width and height are written on success alone, and `problem` on failure.
 */
#include "engine/render/PictureCheck.h"

#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// PNG limits a chunk length to 31 bits. The limit also keeps length + 4 from wrapping in 32 bits.
constexpr uint32_t PNG_MAX_CHUNK = 0x7fffffffu;

// Each byte is widened before its shift, as a plain int could overflow at << 24. The bytes 00 00
// 01 00 give 256.
uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint16_t bigEndian16(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

// Built on the first call and kept. Entry n is n after eight steps of the bit-reversed CRC-32
// polynomial, which lets chunkCrc take a whole byte at a time.
const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// The CRC-32 of a chunk's type and data, as PNG stores it.
uint32_t chunkCrc(const uint8_t* typeAndData, size_t length) {
    // CRC-32 starts with all bits set and inverts the result at the end; both are needed to match
    // the stored value.
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < length; ++i) {
        c = crcTable()[(c ^ typeAndData[i]) & 0xff] ^ (c >> 8);
    }
    return c ^ 0xffffffffu;
}

// ASCII letters only. Running this before the checksum test means that the message there quotes a
// printable type.
bool isChunkType(const uint8_t* type) {
    for (int i = 0; i < 4; ++i) {
        const uint8_t c = type[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            return false;
        }
    }
    return true;
}

// Compares the sides while they are still unsigned, before the callers cast them to int.
bool sizeInRange(uint32_t width, uint32_t height, std::string& problem) {
    if (width == 0 || height == 0) {
        problem = "it claims an empty picture";
        return false;
    }
    if (width > PictureCheck::MAX_SIDE || height > PictureCheck::MAX_SIDE) {
        problem = "it claims " + std::to_string(width) + " x " + std::to_string(height) + " pixels, above " +
                  std::to_string(PictureCheck::MAX_SIDE) + " on a side";
        return false;
    }
    return true;
}

// Colour types with red, green and blue or with alpha take 8 or 16 bits a
// sample; stb_image reads a smaller depth's size without complaint.
bool sampleDepthFits(uint8_t colourType, uint8_t depth) {
    // Type 2 is RGB, 4 is grey with alpha and 6 is RGB with alpha. Grey (0) and palette (3) images
    // may use fewer than 8 bits, so they pass at any depth.
    const bool wide = colourType == 2 || colourType == 4 || colourType == 6;
    return !wide || depth >= 8;
}

bool checkPng(const uint8_t* data, size_t size, int& width, int& height, std::string& problem) {
    size_t at = sizeof PNG_SIGNATURE;
    bool seenHeader = false;
    bool seenData = false;
    bool dataEnded = false;
    uint32_t w = 0;
    uint32_t h = 0;
    while (true) {
        // A chunk takes 12 bytes besides its data: length, type and checksum, 4 each.
        if (size - at < 12) {
            problem = "it ends inside a chunk (truncated PNG)";
            return false;
        }
        const uint32_t length = bigEndian32(data + at);
        const uint8_t* type = data + at + 4;
        // With 67 bytes left a chunk may claim up to 55. This bound covers the reads below and
        // keeps `at` within the file when it moves on.
        if (length > PNG_MAX_CHUNK || length > size - at - 12) {
            problem = "a chunk claims " + std::to_string(length) + " bytes, more than the file holds";
            return false;
        }
        if (!isChunkType(type)) {
            problem = "a chunk has a damaged type";
            return false;
        }
        if (chunkCrc(type, length + 4) != bigEndian32(type + 4 + length)) {
            problem =
                "chunk '" + std::string(reinterpret_cast<const char*>(type), 4) + "' fails its checksum";
            return false;
        }
        const uint8_t* body = type + 4;
        const bool isHeader = std::memcmp(type, "IHDR", 4) == 0;
        const bool isData = std::memcmp(type, "IDAT", 4) == 0;
        // Before the header is seen the chunk must be IHDR, and afterwards it must not be, so one
        // comparison covers both errors.
        if (isHeader != !seenHeader) {
            problem = "IHDR is not the first chunk, or comes twice";
            return false;
        }
        if (isHeader) {
            // The size is bounded here, where it can be named; depths, colour
            // types and methods are the decoders' to check, but for the one
            // combination stb_image lets through and the desktop's decoder refuses.
            if (length != 13) {
                problem = "IHDR has a damaged length";
                return false;
            }
            w = bigEndian32(body);
            h = bigEndian32(body + 4);
            if (!sizeInRange(w, h, problem)) {
                return false;
            }
            // Byte 8 of IHDR is the bit depth and byte 9 the colour type; the length test above
            // makes both readable.
            if (!sampleDepthFits(body[9], body[8])) {
                problem = "IHDR gives its colour type too few bits";
                return false;
            }
            seenHeader = true;
        }
        if (isData && dataEnded) {
            problem = "its image data is split by other chunks";
            return false;
        }
        // IDAT chunks must follow one another. In the order IDAT, tEXt, IDAT, the tEXt sets
        // dataEnded and the second IDAT is refused.
        if (seenData && !isData) {
            dataEnded = true;
        }
        seenData = seenData || isData;
        // This is the one way out with success, so a file that stops before IEND fails as
        // truncated.
        if (std::memcmp(type, "IEND", 4) == 0) {
            if (!seenData) {
                problem = "it holds no image data";
                return false;
            }
            break;
        }
        at += 12 + length;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The range 0xc0 to 0xcf holds the frame headers, except for 0xc4 (Huffman tables), 0xc8
// (reserved) and 0xcc (arithmetic coding settings).
bool isStartOfFrame(uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool checkJpeg(const uint8_t* data, size_t size, int& width, int& height, std::string& problem) {
    // Skips the start-of-image marker, which `check` has already matched.
    size_t at = 2;
    bool seenFrame = false;
    uint32_t w = 0;
    uint32_t h = 0;
    while (true) {
        // Fill bytes (0xff) may pad before a marker.
        while (at < size && data[at] == 0xff && at + 1 < size && data[at + 1] == 0xff) {
            ++at;
        }
        if (size - at < 2 || data[at] != 0xff) {
            problem = "it ends or breaks before its image data (damaged JPEG)";
            return false;
        }
        const uint8_t marker = data[at + 1];
        at += 2;
        if ((marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
            continue;  // no segment follows these
        }
        // A second start of image, an end of image before any scan, or a stuffed zero cannot stand
        // here.
        if (marker == 0xd8 || marker == 0xd9 || marker == 0x00) {
            problem = "a marker is out of place (damaged JPEG)";
            return false;
        }
        if (size - at < 2) {
            problem = "it ends inside a segment (truncated JPEG)";
            return false;
        }
        const uint16_t length = bigEndian16(data + at);
        // The length counts its own two bytes, so less than 2 is impossible, and a valid one
        // always moves the walk forward.
        if (length < 2 || length > size - at) {
            problem = "a segment claims " + std::to_string(length) + " bytes, more than the file holds";
            return false;
        }
        if (isStartOfFrame(marker)) {
            // As for PNG the size; precision and components are the decoders' to check.
            if (length < 7 || seenFrame) {
                problem = "its frame header is damaged";
                return false;
            }
            h = bigEndian16(data + at + 3);
            w = bigEndian16(data + at + 5);
            if (!sizeInRange(w, h, problem)) {
                return false;
            }
            seenFrame = true;
        }
        // Compressed data follows the scan header and is no longer a chain of segments, so the
        // walk ends here.
        if (marker == 0xda) {
            if (!seenFrame) {
                problem = "its scan comes before any frame header";
                return false;
            }
            break;
        }
        at += length;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

bool PictureCheck::check(const uint8_t* data, size_t size, int& width, int& height, std::string& problem) {
    if (data == nullptr || size == 0) {
        problem = "the file is empty";
        return false;
    }
    // The shift by 20 turns bytes into units of 1024 x 1024 for the message.
    if (size > MAX_FILE_BYTES) {
        problem = "the file is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MB";
        return false;
    }
    if (size >= sizeof PNG_SIGNATURE && std::memcmp(data, PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0) {
        return checkPng(data, size, width, height, problem);
    }
    // The third byte is the 0xff that opens the first marker after the start of image, where
    // checkJpeg begins.
    if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) {
        return checkJpeg(data, size, width, height, problem);
    }
    problem = "not a PNG or JPEG picture";
    return false;
}

}  // namespace engine
