#pragma once
// Reads a PDF back with poppler's command-line tools (pdfinfo, pdftotext), so
// that tests can check what a printout holds.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The tool's output, or a text naming the failure.
inline QString PdfToolOutput(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The number of pages, or -1 when the file is no readable PDF.
inline int PdfPageCount(const QString& pdf) {
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(PdfToolOutput("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of one page (1 on) in its printed layout; 0 for all pages.
inline QString PdfPageText(const QString& pdf, int page) {
    QStringList args{QStringLiteral("-layout")};
    if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
    return PdfToolOutput("pdftotext", args << pdf << QStringLiteral("-"));
}
