#pragma once
// Small source documents for the scan tests, written as UTF-8 and stored in code page 866.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "store/box_char_map.h"
#include "store/code_page.h"
#include "store/lines.h"
#include "store/marker_line.h"

namespace toc::test {

inline std::string Cp1251(std::string_view utf8) {
    return Utf8ToCp1251(utf8);
}

inline Lines Cp1251Lines(std::initializer_list<std::string_view> utf8) {
    Lines lines;
    for (std::string_view line : utf8) lines.push_back(Cp1251(line));
    return lines;
}

inline const std::string& Open() {
    return MarkerLine(Marker::TocOpen);
}
inline const std::string& Close() {
    return MarkerLine(Marker::TocClose);
}

// The bytes of a file: each line in code page 866 with the box codes as box characters,
// CR LF after each.
inline std::string FileBytes(const Lines& cp1251Lines) {
    std::string bytes;
    for (std::string line : cp1251Lines) {
        ConvertCp1251To866(line);
        MapCodesToBoxChars(line);
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// A header of four lines ($0 field, its value, another field, "$18") and then the text.
inline std::string DocumentBytes(std::string_view number, const Lines& text) {
    Lines lines = {Cp1251("$0  Номер в базе"), std::string(number), Cp1251("$3  Вид"),
                   Cp1251("$18  Текст документа")};
    lines.insert(lines.end(), text.begin(), text.end());
    return FileBytes(lines);
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A fresh empty folder under the system's temporary folder, removed at the end.
class TempFolder {
public:
    explicit TempFolder(std::string_view name)
        : path_(std::filesystem::temp_directory_path() /
                (std::string(name) + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace toc::test
