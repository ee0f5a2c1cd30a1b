#pragma once
// Standard output as the program writes it: a write that fails or is cut
// short (a full disk, /dev/full, a file-size limit, a stream the shell
// closed) is kept with its reason, so that lost output ends the program with
// an error instead of a silent success.

#include <QIODevice>
#include <QString>

// Takes every one of the standard streams 0, 1 and 2 that the program was
// started without (`orvel ... >&-`) with /dev/null opened for reading only,
// before any other file is opened: the first file the program opens would
// otherwise get that number, and its output would land in it. A write to
// such a stream fails, as it would have failed closed.
void KeepStandardStreamsTaken();

// Writes to a file descriptor (standard output by default) without a buffer
// of its own; a QTextStream over it buffers. Every byte is written or the
// first failure kept: later writes then fail at once.
class StandardOutput final : public QIODevice {
public:
    explicit StandardOutput(int fd = 1);
    bool isSequential() const override { return true; }
    // Why output was lost, in one line; empty while every write succeeded.
    QString problem() const { return problem_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    int fd_;
    QString problem_;
};
