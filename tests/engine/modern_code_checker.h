#pragma once
// Converts a generated code as the converter does and compares the table of contents it
// writes with the one the generator expects, item by item: text, level and place.
#include <string>
#include <vector>

#include "engine/engine_options.h"
#include "modern_code_generator.h"
#include "store/lines.h"

namespace toc::modern_code {

// One item of the new-form table of contents written into a document.
struct WrittenItem {
    int level = 0;  // 0 is the outermost (one asterisk)
    // The body line of the document as it was given (old-form blocks counted) that the
    // item's block stands in front of.
    int line = 0;
    std::string text;  // code page 1251, the words joined by single spaces
};

// Runs the converter on a copy of the body and reads back the blocks it wrote.
std::vector<WrittenItem> ConvertedToc(const Lines& body, const Lines& kinds,
                                      const EngineOptions& options);

// The kinds of difference, as the closing note groups them.
enum class Fault {
    Level,        // the right text at the wrong level
    SplitNumber,  // the same characters, spaced otherwise ("Глава 3. 2." for "Глава 3.2.")
    GluedNote,    // the heading with an amendment note after it
    Case,         // the same text in another letter case
    Text,         // any other text
    Missing,      // no item in front of the heading
    Double,       // a second item in front of the same heading
    FalseItem,    // an item where no heading stands
};
inline constexpr int kFaultCount = 8;

const char* FaultName(Fault fault);

struct Difference {
    Fault fault = Fault::Text;
    int line = 0;
    std::string expected;  // code page 1251; empty for a false item
    std::string written;   // code page 1251; empty for a missing item
    int expectedLevel = -1;
    int writtenLevel = -1;
};

struct TocComparison {
    int expectedItems = 0;
    int rightItems = 0;  // right text at the right level in the right place
    int rightTexts = 0;  // right text in the right place, at whatever level
    std::vector<Difference> differences;
    double RightShare() const {
        return expectedItems == 0 ? 1.0 : static_cast<double>(rightItems) / expectedItems;
    }
    int Count(Fault fault) const;
};

TocComparison CompareToc(const std::vector<ExpectedItem>& expected,
                         const std::vector<WrittenItem>& written);

// Converts the code with options and compares.
TocComparison CheckModernCode(const ModernCode& code, const EngineOptions& options);

// The share of right items, the count of each kind of difference and the first few
// differences of each kind, in UTF-8, for a test's failure message or the tool's report.
std::string DescribeComparison(const TocComparison& comparison, std::size_t listed = 5);

}  // namespace toc::modern_code
