#pragma once
// The Printer interface over Qt's printing: the system's default printer
// (CUPS), or a PDF file. A PDF is written through ReplacingFile, the one safe
// replacement the export uses too: beside its final file, which it replaces
// only when the document is complete, so a failed or interrupted job leaves
// an older file as it was.

#include "Printer.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include <memory>

class QIODevice;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class ReplacingFile;

class QtPrinter final : public Printer {
public:
    // The default printer, or nothing when no printer is installed.
    static std::unique_ptr<QtPrinter> DefaultPrinter();
    // A PDF file at `path` (A4).
    static std::unique_ptr<QtPrinter> PdfFile(const QString& path);
    // A PDF (A4) written into `device`, which stays the caller's: for
    // standard output, the whole document gathered first, so that a failed
    // job sends nothing.
    static std::unique_ptr<QtPrinter> PdfInto(QIODevice* device);

    ~QtPrinter() override;

    double printableWidth() const override;
    void setFontSize(int points) override;
    double textWidth(const QString& text) override;
    void drawText(double x, double y, const QString& text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawImage(double x, double y, double width, double height, const QImage& image) override;
    void newPage() override;
    void end() override;

    // Empty while the job goes well; else what went wrong, for the user.
    QString error() const { return error_; }
    // The printer's name, or the PDF file's path.
    QString destination() const;
    bool isPdf() const { return pdfWriter_ != nullptr; }

private:
    explicit QtPrinter(std::unique_ptr<QPrinter> printer);
    QtPrinter(const QString& pdfPath, std::unique_ptr<ReplacingFile> file, std::unique_ptr<QPdfWriter> writer);

    // Begins the document on the first output; throws when it cannot.
    void Begin();
    // Records the failure and throws it as the printer's VbError.
    [[noreturn]] void Fail(const QString& what);
    void CheckState();
    QString OutputFailure() const;
    double DotsPerMm() const;
    void FinishPdf();

    std::unique_ptr<QPrinter> printer_;       // the default printer
    std::unique_ptr<ReplacingFile> pdfFile_;  // a PDF file: the file it replaces (none for PdfInto)
    std::unique_ptr<QPdfWriter> pdfWriter_;   // and the writer drawing into it
    QPagedPaintDevice* device_ = nullptr;     // whichever of the two is drawn on
    QPainter painter_;
    QFont font_;
    QString pdfPath_;
    QString error_;
    bool begun_ = false;
    bool ended_ = false;
};
