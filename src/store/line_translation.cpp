#include "store/line_translation.h"

#include "store/box_char_map.h"
#include "store/code_page.h"

namespace toc {
namespace {

struct Tables {
    ByteTable headerRead{}, headerWrite{}, bodyRead{}, bodyWrite{};
    Tables() {
        for (int b = 0; b < 256; ++b) {
            headerRead[b] = Cp866To1251(static_cast<char>(b));
            headerWrite[b] = Cp1251To866(static_cast<char>(b));
        }
        bodyRead = headerRead;
        bodyWrite = headerWrite;
        for (const BoxChar& box : kBoxCharMap) {
            // The codes lie below 0x20, where the code-page conversion changes nothing.
            bodyRead[box.cp866] = static_cast<char>(box.code);
            for (char& c : bodyWrite)
                if (static_cast<unsigned char>(c) == box.code)
                    c = static_cast<char>(box.cp866);
        }
    }
};

const Tables& AllTables() {
    static const Tables tables;
    return tables;
}

}  // namespace

const ByteTable& FileToMemory(LinePart part) {
    return part == LinePart::Header ? AllTables().headerRead : AllTables().bodyRead;
}

const ByteTable& MemoryToFile(LinePart part) {
    return part == LinePart::Header ? AllTables().headerWrite : AllTables().bodyWrite;
}

}  // namespace toc
