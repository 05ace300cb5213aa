#pragma once
// What many tests write alike: text written in UTF-8 and held, as the programs hold it, in
// code page 1251; and the engine's options with the extended recognition on.
#include <initializer_list>
#include <string>

#include "engine/engine_options.h"
#include "store/code_page.h"
#include "store/lines.h"

namespace toc::test {

inline std::string C(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

inline Lines CLines(std::initializer_list<const char*> utf8) {
    Lines lines;
    for (const char* line : utf8) lines.push_back(C(line));
    return lines;
}

inline EngineOptions Extended() {
    EngineOptions options;
    options.extended = true;
    return options;
}

}  // namespace toc::test
