#pragma once
// How the plain libraries report a failure to the person at the other end. The desktop
// programs show a message box, tocbatch prints to standard error, tests record.
// Texts are UTF-8: they mix the program's own messages with file paths and document words
// (converted from code page 1251 by the caller).
#include <string>
#include <utility>
#include <vector>

namespace toc {

enum class MessageIcon { Error, Exclamation, Information, Question };

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void ShowError(const std::string& text, MessageIcon icon) = 0;
};

// Swallows every message.
class NullReporter final : public ErrorReporter {
public:
    void ShowError(const std::string&, MessageIcon) override {}
};

// Keeps every message, for tests and for callers that report later.
class RecordingReporter final : public ErrorReporter {
public:
    void ShowError(const std::string& text, MessageIcon icon) override {
        messages.emplace_back(text, icon);
    }
    std::vector<std::pair<std::string, MessageIcon>> messages;
};

}  // namespace toc
