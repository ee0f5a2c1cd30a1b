/*
 * Builds the control's about box as a fixed-size modal dialog whose size, label boxes and ruling
 * are all given in twips and turned into pixels with PixelsFromTwips. Three bold labels stand on a
 * white background, and paintEvent draws silver lines behind them. A press on the background, not
 * on a label, accepts the dialog. Cellaro::about shows it with exec on a stack object.
 */
#include "AboutWindow.h"

#include "CellaroPrivate.h"

#include <ControlHost/FontMapping.h>
#include <ControlHost/OleColor.h>
#include <ControlHost/Twips.h>

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

using ControlHost::PixelsFromTwips;

namespace {

constexpr int ClientWidth = 4230;   // twips
constexpr int ClientHeight = 2265;
constexpr quint32 Silver = 0xC0C0C0;

struct LabelPlace {
    const char* name;
    QString text;
    int left, top, width, height;  // twips
};

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Cellaro"));
    setModal(true);
    // The dialog is a local of Cellaro::about, so closing it must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(PixelsFromTwips(ClientWidth), PixelsFromTwips(ClientHeight));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ControlHost::ColorFromOle(0xFFFFFF));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    // Bold "MS Sans Serif" 9.75 pt; Qt's fonts carry the Cyrillic letters
    // that the character set 204 selects.
    const QFont font = ControlHost::FormFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    const LabelPlace labels[] = {
        {"Label1", QStringLiteral("Cellaro"), 360, 360, 1335, 240},
        {"Label2", QStringLiteral("Версия 1.0"), 360, 720, 1170, 240},
        {"Label3", QStringLiteral("Автор Тимур Ведерников"), 360, 1080, 2550, 240},
    };
    for (const LabelPlace& place : labels) {
        auto* label = new QLabel(place.text, this);
        label->setObjectName(QString::fromLatin1(place.name));
        label->setFont(font);
        label->setGeometry(PixelsFromTwips(place.left), PixelsFromTwips(place.top), PixelsFromTwips(place.width),
                           PixelsFromTwips(place.height));
        label->setAutoFillBackground(true);  // the labels stand on white, over the lines
    }

    // Without a primary screen the dialog keeps the position it was given.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void AboutWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(ControlHost::ColorFromOle(Silver), 1));
    const int w = width(), h = height();
    // Four columns 945 twips apart (945 to 3780) and ten rows 225 twips apart (225 to 2250), all
    // inside the 4230 x 2265 client area.
    for (int i = 1; i <= 4; ++i) {
        const int x = PixelsFromTwips(945 * i);
        painter.drawLine(x, 0, x, h);
    }
    for (int j = 1; j <= 10; ++j) {
        const int y = PixelsFromTwips(225 * j);
        painter.drawLine(0, y, w, y);
    }
}

void AboutWindow::mousePressEvent(QMouseEvent* event) {
    // childAt is null only over the dialog's own background, so a press there closes the dialog as
    // accepted.
    if (!childAt(event->position().toPoint())) {
        accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

// The window is created and shown modally on each call, and it is gone when exec returns.
void Cellaro::about() {
    AboutWindow window(this);
    window.exec();
}
