#pragma once
// Conversion between code page 866 (the files) and code page 1251 (memory), and from
// code page 1251 to UTF-8 for messages and terminals. Bytes below 0x20 pass unchanged.
//
// The 866 <-> 1251 tables are a bijection: characters present in both code pages map to
// each other, and the 51 characters that only one of them has (the pseudo-graphics of 866,
// the typographic signs of 1251) are paired in code order. Every byte therefore survives a
// load and a save unchanged, not only the eleven box characters.
#include <string>
#include <string_view>

namespace toc {

char Cp866To1251(char c);
char Cp1251To866(char c);
void ConvertCp866To1251(std::string& text);
void ConvertCp1251To866(std::string& text);

// The Unicode code point of a code page 1251 byte. Bytes below 0x20 give their own value.
char32_t Cp1251ToUnicode(char c);
// UTF-8 of code page 1251 text; the in-memory box codes become the box-drawing characters
// they stand for, other bytes below 0x20 stay as they are.
std::string Cp1251ToUtf8(std::string_view text);
// Code page 1251 of UTF-8 text; characters without a 1251 form become '?'.
std::string Utf8ToCp1251(std::string_view text);

}  // namespace toc
