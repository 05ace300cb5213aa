/*
 * Turns a scan finding into one UTF-8 output line, either tab-separated text or a JSON object.
 * Code page 1251 bytes are converted with Cp1251ToUtf8. The JSON writer escapes strings itself,
 * and the path goes through AppendJsonPath. Header values are converted run by run, so their
 * control bytes stay raw bytes. A finding's context comes either from its own copied lines or from
 * a clamped range of the caller's text lines.
 */
#include "cli/finding_output.h"

#include <algorithm>
#include <string_view>

#include "cli/json_path.h"
#include "scan/finding_texts.h"
#include "store/code_page.h"

namespace toc::cli {

void AppendJsonString(std::string& out, std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Header text is never box-mapped: its bytes below 0x20 are control bytes, not box codes.
std::string HeaderToUtf8(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    // The loop runs one past the end so the last run of printable bytes is converted too. Each
    // control byte ends a run and is copied raw. Example: "12\x01AB" gives the conversion of "12",
    // byte 0x01, then the conversion of "AB".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x20)
            continue;
        out += Cp1251ToUtf8(text.substr(start, i - start));
        if (i < text.size())
            out += text[i];
        start = i + 1;
    }
    return out;
}

void AppendJsonLines(std::string& out, const Lines& lines) {
    out += '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendJsonString(out, Cp1251ToUtf8(lines[i]));
    }
    out += ']';
}

namespace {

// The context range of the text lines, code 4 shown as '#', as the copied lines have it.
void AppendJsonContext(std::string& out, std::span<const std::string_view> textLines, int from,
                       int to) {
    const int count = static_cast<int>(textLines.size());
    // Clamping keeps an out-of-range context range inside the lines. With 5 lines, from -2 and to
    // 9 become 0 and 5; a to below from gives an empty array.
    from = std::clamp(from, 0, count);
    to = std::clamp(to, from, count);
    std::string line;
    out += '[';
    for (int i = from; i < to; ++i) {
        if (i > from)
            out += ',';
        line.assign(textLines[i]);
        // Code 4 is replaced before conversion, so it reaches the output as '#' like in the
        // finding's own copied lines.
        std::replace(line.begin(), line.end(), '\x04', '#');
        AppendJsonString(out, Cp1251ToUtf8(line));
    }
    out += ']';
}

const char* ReasonKey(std::int32_t reason) {
    switch (reason) {
        case ReasonVersion70:
            return "\"version70\"";
        case ReasonNumbering:
            return "\"numbering\"";
        default:
            // Any other reason value, including unknown ones, is written as missing.
            return "\"missing\"";
    }
}

}  // namespace

void AppendFindingJson(std::string& out, const TocFinding& finding,
                       std::span<const std::string_view> textLines) {
    out += '{';
    AppendJsonPath(out, finding.path);
    out += ",\"documentNumber\":";
    AppendJsonString(out, HeaderToUtf8(finding.documentNumber));
    out += ",\"line\":";
    out += std::to_string(finding.line);
    out += ",\"itemText\":";
    AppendJsonLines(out, finding.itemText);
    out += ",\"contextLines\":";
    // The finding's copied lines take precedence. The range into textLines is used only when it
    // holds none, and with the default empty span it yields [].
    if (!finding.contextLines.empty())
        AppendJsonLines(out, finding.contextLines);
    else
        AppendJsonContext(out, textLines, finding.contextFrom, finding.contextTo);
    out += ",\"reason\":";
    out += ReasonKey(finding.reason);
    // Only numbering findings carry a message, here as a JSON field and below as a sixth text
    // column.
    if (finding.reason == ReasonNumbering) {
        out += ",\"message\":";
        AppendJsonString(out, Cp1251ToUtf8(finding.message));
    }
    out += "}\n";
}

void AppendFindingText(std::string& out, const TocFinding& finding) {
    out += HeaderToUtf8(finding.documentNumber);
    out += '\t';
    // The path goes out as raw bytes, unlike in JSON, where bytes that are not valid UTF-8 are
    // replaced.
    out += finding.path;
    out += '\t';
    out += std::to_string(finding.line);
    out += '\t';
    out += Cp1251ToUtf8(ReasonText(finding.reason));
    out += '\t';
    out += Cp1251ToUtf8(ItemColumnText(finding));
    if (finding.reason == ReasonNumbering) {
        out += '\t';
        out += Cp1251ToUtf8(finding.message);
    }
    out += '\n';
}

}  // namespace toc::cli
