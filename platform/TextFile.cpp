#include "TextFile.h"

#include "RegularFile.h"
#include "ReplacingFile.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace TextFile {

QByteArray Encode(const QString& text) {
    QStringEncoder encoder("windows-1251");
    return encoder.encode(text);
}

QString Decode(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

QByteArray LinesBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += Encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool WriteLines(const QString& path, const QStringList& lines, QString* error) {
    return ReplaceFileContents(path, LinesBytes(lines), error);
}

std::optional<QStringList> ReadLines(const QString& path, QString* error) {
    std::optional<QByteArray> read = ReadRegularFile(path, MaxReadBytes + 1, error);
    if (!read) return std::nullopt;
    QByteArray& bytes = *read;
    if (bytes.size() > MaxReadBytes) {
        // Beyond the cap: drop the byte that told so and the cut line.
        bytes.truncate(MaxReadBytes);
        bytes.truncate(bytes.lastIndexOf('\n') + 1);
    }
    // In the code page these three bytes would be letters before the first
    // line's text.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);

    const QString text = Decode(bytes);
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line end does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}

}  // namespace TextFile
