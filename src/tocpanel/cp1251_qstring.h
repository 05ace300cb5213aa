#pragma once
// Code page 1251 <-> QString at the widget boundary. A private stand-in until the program's
// own editor codec is merged; control bytes pass through as the code points of their value.
#include <QString>
#include <string>
#include <string_view>

namespace toc {

QString Cp1251ToQString(std::string_view text);
// Characters without a code page 1251 form become '?'.
std::string QStringToCp1251(const QString& text);
// The code page 1251 byte of the character, or nothing.
bool QCharToCp1251(QChar c, char& out);

}  // namespace toc
