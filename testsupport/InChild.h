#pragma once
// Runs a step in a child process, so that what the step changes in its
// process (a limit, the user it runs as, a signal that ends it) never reaches
// the test. The step's result comes back through a pipe; the child ends with
// _exit, so nothing of the parent's test state runs twice.

#include <QByteArray>
#include <QString>

#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

// How the child ended: its exit status or the signal that ended it.
struct ChildEnd {
    bool exited = false;
    int status = 0;  // the exit status, or the signal's number
};

// Runs `prepare` (false: the child ends at once with status 3) and then
// `step` in a child; `result` receives what the step returned, or what it
// had written before a signal ended the child (nothing, then).
inline ChildEnd InChild(const std::function<bool()>& prepare, const std::function<QString()>& step,
                        QString* result) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (!prepare()) _exit(3);
        const QByteArray bytes = step().toUtf8();
        const ssize_t written = write(fds[1], bytes.constData(), std::size_t(bytes.size()));
        _exit(written == bytes.size() ? 0 : 4);
    }
    close(fds[1]);
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (result) *result = QString::fromUtf8(bytes);
    if (WIFEXITED(status)) return {true, WEXITSTATUS(status)};
    return {false, WIFSIGNALED(status) ? WTERMSIG(status) : -1};
}

// The step's result from a child that must end normally.
inline QString InChild(const std::function<bool()>& prepare, const std::function<QString()>& step) {
    QString result;
    const ChildEnd end = InChild(prepare, step, &result);
    EXPECT_TRUE(end.exited && end.status == 0) << (end.exited ? "child exit status " : "child signal ") << end.status;
    return result;
}

// The user "nobody", whom the tests use to meet permissions that the user
// running them (root, in a container) would pass.
constexpr uid_t UnprivilegedId = 65534;

// Runs `step` in a child that has no privileges: a root parent's child
// becomes nobody, any other user's stays as it is.
inline QString InChildWithoutPrivileges(const std::function<QString()>& step) {
    return InChild(
        [] {
            if (geteuid() != 0) return true;
            return setgroups(0, nullptr) == 0 && setgid(UnprivilegedId) == 0 && setuid(UnprivilegedId) == 0;
        },
        step);
}
