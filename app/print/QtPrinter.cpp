#include "QtPrinter.h"

#include "ReplacingFile.h"

#include <PavoraCore/VbError.h>

#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>


namespace {

// The line width of the table's rules and the footer rule.
constexpr double PenWidthMm = 0.15;

}  // namespace

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)), device_(printer_.get()) {
    font_.setPointSize(8);
}

QtPrinter::QtPrinter(const QString& pdfPath, std::unique_ptr<ReplacingFile> file, std::unique_ptr<QPdfWriter> writer)
    : pdfFile_(std::move(file)), pdfWriter_(std::move(writer)), device_(pdfWriter_.get()), pdfPath_(pdfPath) {
    font_.setPointSize(8);
}

QtPrinter::~QtPrinter() { end(); }

std::unique_ptr<QtPrinter> QtPrinter::DefaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(QStringLiteral("Pavora v6 - график платежей"));
    return std::unique_ptr<QtPrinter>(new QtPrinter(std::move(printer)));
}

namespace {

std::unique_ptr<QPdfWriter> A4PdfWriter(QIODevice* device) {
    auto writer = std::make_unique<QPdfWriter>(device);
    writer->setCreator(QStringLiteral("Pavora v6"));
    writer->setTitle(QStringLiteral("Pavora v6 - график платежей"));
    writer->setResolution(1200);
    // A4 with narrow margins: the printable area is 204 x 285 mm, room for
    // the table (5 to 200 mm) and the footer (up to about 284 mm).
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(3, 6, 3, 6),
                                      QPageLayout::Millimeter));
    return writer;
}

}  // namespace

std::unique_ptr<QtPrinter> QtPrinter::PdfFile(const QString& path) {
    auto file = std::make_unique<ReplacingFile>(path);
    // Written into the open file, never by name: nothing can redirect it.
    auto writer = A4PdfWriter(file.get());
    return std::unique_ptr<QtPrinter>(new QtPrinter(path, std::move(file), std::move(writer)));
}

std::unique_ptr<QtPrinter> QtPrinter::PdfInto(QIODevice* device) {
    return std::unique_ptr<QtPrinter>(new QtPrinter(QString(), nullptr, A4PdfWriter(device)));
}

QString QtPrinter::destination() const {
    return isPdf() ? QDir::toNativeSeparators(pdfPath_) : printer_->printerName();
}

double QtPrinter::DotsPerMm() const { return device_->logicalDpiX() / 25.4; }

double QtPrinter::printableWidth() const { return device_->width() / DotsPerMm(); }

void QtPrinter::setFontSize(int points) {
    font_.setPointSize(points);
    if (begun_) painter_.setFont(font_);
}

double QtPrinter::textWidth(const QString& text) {
    return QFontMetricsF(font_, device_).horizontalAdvance(text) / DotsPerMm();
}

void QtPrinter::drawText(double x, double y, const QString& text) {
    Begin();
    const double k = DotsPerMm();
    painter_.drawText(QPointF(x * k, y * k + QFontMetricsF(font_, device_).ascent()), text);
    CheckState();
}

void QtPrinter::drawLine(double x1, double y1, double x2, double y2) {
    Begin();
    const double k = DotsPerMm();
    painter_.drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
    CheckState();
}

void QtPrinter::drawImage(double x, double y, double width, double height, const QImage& image) {
    Begin();
    const double k = DotsPerMm();
    painter_.drawImage(QRectF(x * k, y * k, width * k, height * k), image);
    CheckState();
}

void QtPrinter::newPage() {
    Begin();
    if (!device_->newPage()) Fail(OutputFailure());
    CheckState();
}

void QtPrinter::Begin() {
    if (begun_) return;
    if (ended_) Fail(QStringLiteral("Документ уже закончен"));
    // Links followed, the target checked and the temporary file created.
    if (pdfFile_ && !pdfFile_->open(QIODevice::WriteOnly)) Fail(pdfFile_->error());
    if (!painter_.begin(device_)) Fail(isPdf() ? OutputFailure() : QStringLiteral("Принтер не начал печать"));
    begun_ = true;
    painter_.setFont(font_);
    QPen pen(Qt::black);
    pen.setWidthF(PenWidthMm * DotsPerMm());
    painter_.setPen(pen);
    CheckState();
}

void QtPrinter::CheckState() {
    if (printer_ && printer_->printerState() == QPrinter::Error) Fail(OutputFailure());
    // A write that failed is kept by the file with the system's reason.
    if (pdfFile_ && !pdfFile_->error().isEmpty()) Fail(pdfFile_->error());
}

QString QtPrinter::OutputFailure() const {
    if (!isPdf()) return QStringLiteral("Ошибка принтера");
    if (!pdfFile_) return QStringLiteral("Не удалось записать PDF");
    return pdfFile_->error().isEmpty() ? QStringLiteral("Не удалось записать файл %1").arg(destination())
                                       : pdfFile_->error();
}

void QtPrinter::Fail(const QString& what) {
    if (error_.isEmpty()) error_ = what;
    throw VbError(ErrorNumber, what.toStdString());
}

void QtPrinter::end() {
    if (ended_) return;
    ended_ = true;
    // A job that drew nothing sends nothing, and must not pass for printed.
    if (!begun_) {
        if (error_.isEmpty()) error_ = QStringLiteral("Нечего печатать: в документе нет ни одной строки");
        return;
    }
    const bool painted = painter_.end();
    if ((!painted || (printer_ && printer_->printerState() == QPrinter::Error)) && error_.isEmpty())
        error_ = OutputFailure();
    if (pdfFile_) FinishPdf();
}

// The document replaces the older file only when everything went well.
void QtPrinter::FinishPdf() {
    if (!error_.isEmpty()) {
        pdfFile_->cancel();
        return;
    }
    if (!pdfFile_->commit()) error_ = pdfFile_->error();
}
