#include "QtPrinter.h"

#include "SystemReason.h"
#include "TextFile.h"

#include <PavoraCore/VbError.h>

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

// The line width of the table's rules and the footer rule.
constexpr double PenWidthMm = 0.15;

}  // namespace

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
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

std::unique_ptr<QtPrinter> QtPrinter::PdfFile(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setCreator(QStringLiteral("Pavora v6"));
    printer->setDocName(QStringLiteral("Pavora v6 - график платежей"));
    // A4 with narrow margins: the printable area is 204 x 285 mm, room for
    // the table (5 to 200 mm) and the footer (up to about 284 mm).
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(3, 6, 3, 6),
                                       QPageLayout::Millimeter));
    std::unique_ptr<QtPrinter> result(new QtPrinter(std::move(printer)));
    result->pdfPath_ = path;
    return result;
}

QString QtPrinter::destination() const {
    return isPdf() ? QDir::toNativeSeparators(pdfPath_) : printer_->printerName();
}

double QtPrinter::DotsPerMm() const { return printer_->resolution() / 25.4; }

double QtPrinter::printableWidth() const { return printer_->width() / DotsPerMm(); }

void QtPrinter::setFontSize(int points) {
    font_.setPointSize(points);
    if (begun_) painter_.setFont(font_);
}

double QtPrinter::textWidth(const QString& text) {
    return QFontMetricsF(font_, printer_.get()).horizontalAdvance(text) / DotsPerMm();
}

void QtPrinter::drawText(double x, double y, const QString& text) {
    Begin();
    const double k = DotsPerMm();
    painter_.drawText(QPointF(x * k, y * k + QFontMetricsF(font_, printer_.get()).ascent()), text);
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
    if (!printer_->newPage()) Fail(OutputFailure());
    CheckState();
}

void QtPrinter::Begin() {
    if (begun_) return;
    if (ended_) Fail(QStringLiteral("Документ уже закончен"));
    if (isPdf()) {
        // Never a device, a pipe or a folder in place of the file, and no
        // folder made for it.
        if (const QString problem = TextFile::WriteTargetProblem(pdfPath_); !problem.isEmpty())
            Fail(QStringLiteral("Не удалось создать файл %1: %2").arg(destination(), problem));
        // The document is written beside its final name first. A unique name
        // is taken and given back at once, so that the printer creates the
        // file with the user's usual permissions.
        const QFileInfo target(pdfPath_);
        QTemporaryFile part(target.dir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
        if (!part.open())
            Fail(QStringLiteral("Не удалось создать файл %1: %2").arg(destination(), RussianSystemReason(part.errorString())));
        pdfPartPath_ = part.fileName();
        part.remove();
        printer_->setOutputFileName(pdfPartPath_);
    }
    if (!painter_.begin(printer_.get()))
        Fail(isPdf() ? QStringLiteral("Не удалось создать файл %1").arg(destination())
                     : QStringLiteral("Принтер не начал печать"));
    begun_ = true;
    painter_.setFont(font_);
    QPen pen(Qt::black);
    pen.setWidthF(PenWidthMm * DotsPerMm());
    painter_.setPen(pen);
    CheckState();
}

void QtPrinter::CheckState() {
    if (printer_->printerState() == QPrinter::Error) Fail(OutputFailure());
}

QString QtPrinter::OutputFailure() const {
    return isPdf() ? QStringLiteral("Не удалось записать файл %1").arg(destination()) : QStringLiteral("Ошибка принтера");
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
    if ((!painter_.end() || printer_->printerState() == QPrinter::Error) && error_.isEmpty()) error_ = OutputFailure();
    if (isPdf()) FinishPdf();
}

// The PDF engine does not report failed writes: a complete file ends with
// its end-of-file mark, and reaches the disk before it replaces an older one.
bool QtPrinter::PdfPartComplete() const {
    QFile file(pdfPartPath_);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16 || !file.seek(file.size() - 16)) return false;
    return file.read(16).contains("%%EOF") && ::fsync(file.handle()) == 0;
}

void QtPrinter::FinishPdf() {
    const QString part = pdfPartPath_;
    if (error_.isEmpty() && !PdfPartComplete()) error_ = QStringLiteral("Файл %1 записан не полностью").arg(destination());
    if (error_.isEmpty()) {
        // A link is followed, so that the file it points to is replaced.
        const QFileInfo target(pdfPath_);
        const QString finalPath = target.isSymLink() ? target.symLinkTarget() : pdfPath_;
        std::error_code ec;
        std::filesystem::rename(QFile::encodeName(part).toStdString(), QFile::encodeName(finalPath).toStdString(), ec);
        if (ec) error_ = QStringLiteral("Не удалось записать файл %1: %2").arg(destination(), SystemReasonText(ec.value()));
    }
    if (!error_.isEmpty()) QFile::remove(part);
}
