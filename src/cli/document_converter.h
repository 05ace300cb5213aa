#pragma once
// One document through tocbatch convert: load, the engine, and the save Tocvert makes the
// first time, or the bytes that save would write.
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "cli/engine_option.h"
#include "store/clock.h"
#include "store/document_lines.h"

namespace toc::cli {

struct ConvertOptions {
    InputOptions input;
    std::string outputDir;
    bool toStdout = false;
    bool noBackup = false;
    bool noDates = false;
    EngineOptionArguments engine;
};

// How a document already in the new form is named, in its message and in the summary.
inline constexpr const char* kAlreadyConvertedText = "уже в новой форме";

enum class Outcome {
    Converted,
    Unchanged,         // the conversion left the text as it was: nothing written
    AlreadyConverted,  // in the new form already: left alone
    NotADocument,      // no "$18" line: left alone
    Failed,
};

struct DocumentResult {
    Outcome outcome = Outcome::Failed;
    std::vector<std::string> messages;  // UTF-8, printed in document order
};

// Where one document goes.
struct Job {
    std::string source;
    std::string target;   // empty: the source itself
    std::string refusal;  // a message when the document must not be written
};

class DocumentConverter {
public:
    DocumentConverter(const ConvertOptions& options, const Dictionaries& dictionaries,
                      const Clock& clock)
        : options_(options), dictionaries_(dictionaries), clock_(clock) {}

    // Thread-safe: every call works on its own document and engine.
    DocumentResult Convert(const Job& job) const;

private:
    DocumentResult ConvertDocument(const Job& job) const;
    DocumentResult LeftAsItIs(const Job& job, DocumentResult result) const;
    bool SaveToFile(DocumentLines& document, const Job& job) const;

    const ConvertOptions& options_;
    const Dictionaries& dictionaries_;
    const Clock& clock_;
};

}  // namespace toc::cli
