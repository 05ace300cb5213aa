#pragma once
// Document text (code page 1251 bytes, box characters held as control codes) to editor text
// and back, drawn as code page 866 draws it.
//
// Use: ToEditorText for every text put into an editor or list; FromEditorText for every text
// taken back. Each byte has exactly one character, so a text that was not edited comes back
// byte for byte: the box codes show as the box-drawing characters they stand for, the other
// bytes below 0x20 (tab and line feed excepted) as their DOS glyphs (♦ ☺ ☻ ♥ …), and the
// bytes that code page 1251 gives to typographic signs but code page 866 to pseudo-graphics
// (═ ║ ╔ █ ▒ …) as the pseudo-graphics. A character that code page 866 cannot hold is
// replaced by its plain equivalent ("„" → "\"", "—" → "-", "…" → "...") or "?", and counted.
#include <QString>
#include <string>
#include <string_view>

namespace ui {

QString ToEditorText(std::string_view cp1251);

struct DocumentText {
    std::string text;  // code page 1251
    int replaced = 0;  // characters that had no form of their own
};
DocumentText FromEditorText(const QString& text);

// The character the editor shows for one code page 1251 byte.
char16_t EditorChar(unsigned char cp1251);

}  // namespace ui
