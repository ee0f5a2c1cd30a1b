#pragma once
// The one way the calculator replaces a file (the export, the settings, the
// PDF printout): the new contents go into a temporary file beside the final
// one and replace it only once they are complete and on the disk, so that a
// failed or interrupted write never leaves a cut file or loses the old one.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

// Where a write to `path` lands, and whether it may: symbolic links are
// followed to the end of their chain (relative targets from the link's
// folder), as the export and the printout both replace the file a link
// leads to and keep the links. A loop of links, a chain longer than the
// system allows, an existing target that is no regular file (a folder, a
// pipe, a device, which replacing would destroy), a missing folder or one the
// user may not enter, a link in a sticky folder that everyone may write to
// (such as /tmp) that neither the writer nor the folder's owner made (the
// kernel's rule for such links, kept whatever the system's setting):
// `problem` says which, in one line.
struct ReplaceTarget {
    QByteArray finalName;  // the file that is replaced or created, as the system names it
    QString finalPath;     // the same for messages
    QString problem;       // empty when a write may be tried
};
ReplaceTarget ResolveReplaceTarget(const QString& path);

// A new version of the file at `path`, written through this device and put
// in the file's place by commit(). The temporary file is created exclusively
// (never through a link or a file planted under its name) in the final
// file's folder, with a name short enough for a final name of 255 bytes, and
// is removed on every failure, when the object ends uncommitted, and when
// SIGTERM, SIGINT or SIGHUP ends the program. The replaced file keeps its
// permission bits, and its owner and group where the system lets the user
// give them; a new file gets the usual permissions (0666 less the umask).
//
// Every failure is kept with the system's reason; error() is then one line:
// «Не удалось записать файл PATH: reason». A device that failed stays failed:
// later writes do nothing and commit() refuses.
class ReplacingFile final : public QIODevice {
public:
    explicit ReplacingFile(const QString& path);
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // WriteOnly: resolves the target and creates the temporary file. False
    // with error() set when the target is refused or the file not created.
    bool open(OpenMode mode) override;
    // Closing the device (as a writer such as the PDF engine may do) keeps
    // what was written for commit().
    void close() override;
    bool isSequential() const override { return true; }

    // Writes out what is buffered, brings the data to the disk, gives the
    // file the old one's permissions and owner and renames it over the final
    // file. False with error() set when any step fails: the old file stays
    // whole and the temporary file is gone.
    bool commit();
    // Drops the new version; the old file stays as it was.
    void cancel();

    QString error() const { return error_; }
    // The file that commit() replaces (links resolved); empty before open().
    QString finalPath() const { return finalPath_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Fail(const QString& reason);
    bool FailWithErrno(int code);
    bool Flush();
    void Discard();

    struct Temporary;
    QString path_;
    QByteArray finalName_;
    QString finalPath_;
    QString error_;
    std::unique_ptr<Temporary> temporary_;
    QByteArray buffer_;
};

// Replaces the file at `path` with `bytes` through a ReplacingFile. False
// with `error` set (one line, as ReplacingFile::error) when it failed; the
// old file is then as it was.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes, QString* error = nullptr);
