/*
 * Builds Russian file messages with the path first, and rewrites library messages that begin with
 * a known phrase followed by the path into that same path-first shape.
 */
#include "cli/file_messages.h"

namespace toc::cli {

std::string ReadFailure(const std::string& path, const std::string& reason) {
    return path + ": не удалось прочитать: " + reason;
}

std::string SaveFailure(const std::string& path, const std::string& reason) {
    return path + ": не удалось сохранить: " + reason;
}

std::string NotADocument(const std::string& path) {
    return path + ": не документ: нет поля $18";
}

std::string FileFirst(const std::string& path, const std::string& message) {
    // What the library puts before the path, and what stands after it in the new shape.
    struct Shape {
        const char* before;
        const char* after;
    };
    static constexpr Shape kShapes[] = {
        {"Не удалось прочитать файл ", ": не удалось прочитать"},
        {"Ошибка обработки файла ", ": не удалось обработать"},
        {"Не удалось скопировать файл ", ": не удалось скопировать"},
    };
    for (const Shape& shape : kShapes) {
        const std::string head = shape.before + path;
        // Example: for path a.rla, the message "Не удалось прочитать файл a.rla: нет доступа"
        // becomes "a.rla: не удалось прочитать: нет доступа". The rest after the head is kept as
        // it is.
        if (message.starts_with(head))
            return path + shape.after + message.substr(head.size());
    }
    // A message about another path, or in another wording, passes unchanged; the first matching
    // shape wins.
    return message;
}

}  // namespace toc::cli
