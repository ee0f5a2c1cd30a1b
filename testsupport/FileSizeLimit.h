#pragma once
// Runs a step as on a full disk, without a special filesystem: in a child
// process whose files cannot grow past a limit. A write past it fails with
// EFBIG, as a write to a full disk fails with ENOSPC.

#include <QByteArray>
#include <QString>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

// What `step` returned in the child, passed back through a pipe. The child
// ends with _exit, so nothing of the parent's test state runs twice.
inline QString InChildWithFileSizeLimit(rlim_t bytes, const std::function<QString()>& step) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);  // otherwise the first write past the limit ends the process
        const rlimit limit{bytes, bytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        const QByteArray result = step().toUtf8();
        const ssize_t written = write(fds[1], result.constData(), std::size_t(result.size()));
        _exit(written == result.size() ? 0 : 4);
    }
    close(fds[1]);
    QByteArray result;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return QString::fromUtf8(result);
}
