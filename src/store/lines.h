#pragma once
#include <string>
#include <vector>

namespace toc {

// Lines of a document in code page 1251, without line ends.
using Lines = std::vector<std::string>;

}  // namespace toc
