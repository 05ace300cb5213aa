/*
 * Maps the errno values that file operations commonly meet to fixed Russian texts. Every other
 * value, and every error code outside the system and generic categories, gets the system's own
 * message.
 */
#include "store/russian_reason.h"

#include <cerrno>
#include <system_error>

namespace toc {

std::string RussianReason(int error) {
    switch (error) {
        case ENOENT: return "нет такого файла или папки";
        case EACCES: return "доступ запрещён";
        case EPERM: return "операция не разрешена";
        case ENOSPC: return "на диске не осталось места";
        case EDQUOT: return "превышена дисковая квота";
        case EROFS: return "файловая система доступна только для чтения";
        case EISDIR: return "это папка";
        case ENOTDIR: return "часть пути не является папкой";
        case EEXIST: return "файл уже существует";
        case EIO: return "ошибка ввода-вывода";
        case ENAMETOOLONG: return "слишком длинное имя файла";
        // EMFILE and ENFILE share one text, as do EBUSY and ETXTBSY.
        case EMFILE:
        case ENFILE: return "открыто слишком много файлов";
        case ELOOP: return "слишком много уровней символических ссылок";
        case EBUSY:
        case ETXTBSY: return "файл занят";
        case EFBIG: return "файл слишком велик";
        case ENOMEM: return "недостаточно памяти";
        case EINVAL: return "недопустимый аргумент";
        // The generic category's message is the C library's text for the value, in whatever
        // language the library gives it.
        default: return std::error_code(error, std::generic_category()).message();
    }
}

std::string RussianReason(const std::error_code& error) {
    // Only system and generic codes are read as errno values. A code of another category has
    // values of its own meaning, so its own message is returned.
    if (error.category() == std::system_category() || error.category() == std::generic_category())
        return RussianReason(error.value());
    return error.message();
}

}  // namespace toc
