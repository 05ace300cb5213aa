/*
 * Writes a path into a JSON line. SequenceLength checks one strict UTF-8 sequence, and IsValidUtf8
 * and ValidUtf8 walk the bytes with it. AppendJsonPath then chooses between a plain string and a
 * replaced string followed by the base64 of the raw bytes.
 */
#include "cli/json_path.h"

#include <cstdint>

#include "cli/finding_output.h"

namespace toc::cli {
namespace {

// The length of the valid UTF-8 sequence at the start of bytes, or 0.
std::size_t SequenceLength(std::string_view bytes) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // Only the second byte's allowed range depends on the lead byte; every later continuation byte
    // must be 80 to BF.
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // Leads C0 and C1 are excluded as overlong. Leads F5 and up, and stray continuation bytes,
    // fall to the else branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;  // overlong
        if (lead == 0xED)
            high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;  // overlong
        if (lead == 0xF4)
            high = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut short by the end of the bytes is invalid. The size test comes first, so at(1)
    // is read only when it exists.
    if (bytes.size() < length || at(1) < low || at(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF)
            return 0;
    return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

std::string ValidUtf8(std::string_view bytes) {
    std::string out;
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        out += length == 0 ? std::string_view("\xEF\xBF\xBD") : bytes.substr(0, length);
        // Invalid bytes are replaced and skipped one at a time. Example: E2 82 78 gives two U+FFFD
        // and then 'x', because 78 is no continuation byte and 82 cannot lead a sequence.
        bytes.remove_prefix(length == 0 ? 1 : length);
    }
    return out;
}

std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Each step packs up to three bytes into 24 bits. Missing bytes are zero, and their output
        // digits become '='. Example: the single byte 0x4D gives digits 19 and 16, that is "TQ==".
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            group |= static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[group >> 18];
        out += kDigits[(group >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(group >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[group & 63] : '=';
    }
    return out;
}

void AppendJsonPath(std::string& out, std::string_view path) {
    out += "\"path\":";
    if (IsValidUtf8(path)) {
        AppendJsonString(out, path);
        return;
    }
    AppendJsonString(out, ValidUtf8(path));
    // The base64 text goes out unescaped, since its alphabet needs no JSON escaping.
    out += ",\"pathBase64\":\"" + Base64(path) + '"';
}

}  // namespace toc::cli
