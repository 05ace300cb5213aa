#pragma once
// Reads a whole file at once: documents, archives and imported lists are small enough, and
// one buffer is what the line splitters want.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

namespace toc {

// Fills bytes (a std::string or a vector of char) with the file's content. Returns 0, or the
// errno of the failure; after a read error bytes holds what was read before it. A folder
// cannot be read.
template <typename Buffer>
int ReadWholeFile(const std::string& path, Buffer& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info {};
    // One byte more than the size, so that the end shows without growing the buffer.
    std::size_t capacity = 1 << 16;
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        capacity = static_cast<std::size_t>(info.st_size) + 1;
    bytes.resize(capacity);
    std::size_t size = 0;
    int error = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(size);
    return error;
}

}  // namespace toc
