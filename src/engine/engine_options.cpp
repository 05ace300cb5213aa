/*
 * Supplies the default user words of the extended law-like gate, in code page 1251.
 */
#include "engine/engine_options.h"

#include "store/cp1251_literal.h"

namespace toc {

Lines DefaultLawWords() {
    return {std::string("КОНСТИТУЦИЯ"_cp), std::string("ОСНОВЫ"_cp), std::string("ПОЛОЖЕНИЕ"_cp),
            std::string("ПРАВИЛА"_cp)};
}

}  // namespace toc
