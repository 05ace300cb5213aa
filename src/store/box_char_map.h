#pragma once
// Code page 1251 has no box-drawing characters, so the eleven single-line box characters of
// code page 866 are held in document bodies as control codes.
#include <string>

namespace toc {

struct BoxChar {
    unsigned char cp866;   // the byte in the file
    unsigned char code;    // the byte in memory
    char32_t unicode;      // the character it draws
};

inline constexpr BoxChar kBoxCharMap[11] = {
    {0xDA, 0x1B, U'┌'}, {0xC4, 0x16, U'─'}, {0xC2, 0x18, U'┬'}, {0xBF, 0x1A, U'┐'},
    {0xB3, 0x12, U'│'}, {0xC3, 0x10, U'├'}, {0xC5, 0x13, U'┼'}, {0xB4, 0x11, U'┤'},
    {0xC0, 0x1C, U'└'}, {0xC1, 0x19, U'┴'}, {0xD9, 0x17, U'┘'},
};

// File byte -> memory code, applied to a body line before the code-page conversion.
void MapBoxCharsToCodes(std::string& line);
// Memory code -> file byte, applied to a body line after the code-page conversion.
void MapCodesToBoxChars(std::string& line);
// The box character an in-memory code stands for, or 0 when the byte is no box code.
char32_t BoxCodeToUnicode(unsigned char code);

}  // namespace toc
