#include "StandardOutput.h"

#include "SystemReason.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The descriptors found closed at start, whose writes fail with EBADF.
bool closedAtStart[3] = {};

}  // namespace

void KeepStandardStreamsTaken() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // open() takes the lowest free number: this one, as the lower ones are taken.
        const int taken = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (taken == fd) closedAtStart[fd] = true;
        else if (taken >= 0) ::close(taken);
    }
}

StandardOutput::StandardOutput(int fd) : fd_(fd) {}

qint64 StandardOutput::writeData(const char* data, qint64 size) {
    if (!problem_.isEmpty()) return -1;
    for (qint64 done = 0; done < size;) {
        const ssize_t n = ::write(fd_, data + done, std::size_t(size - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int code = n < 0 ? errno : EIO;
            problem_ = code == EBADF && fd_ >= 0 && fd_ <= 2 && closedAtStart[fd_]
                           ? QStringLiteral("стандартный вывод закрыт")
                           : SystemReasonText(code);
            return -1;
        }
        done += n;
    }
    return size;
}
