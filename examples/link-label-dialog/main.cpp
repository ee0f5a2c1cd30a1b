// A dialog with a link label that opens the product's web page.
//
//   link-label-dialog [--click]
//
// With --click the program clicks the link itself once the dialog is shown,
// prints what the label would open (instead of starting the browser) and
// ends.
#include <Vistel/LinkPlatform.h>
#include <Vistel/Vistel.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool click = app.arguments().contains(QStringLiteral("--click"));

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("О программе"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Кредитный калькулятор, версия 6.0"), &dialog));

    auto* link = new Vistel(&dialog);
    link->setCaption(QStringLiteral("Сайт программы"));
    link->setExecuteType(Vistel::URL);
    link->setExecute(QStringLiteral("https://pavora.example.org/"));
    link->setMouseOverForeColor(QColor(Qt::red));  // a QColor or a stored colour number
    link->setMouseOverUnderlined(true);
    link->setMouseIcon(Vistel::IE_HAND);
    layout->addWidget(link);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    if (click) {
        // Print the target instead of opening it, then click the label.
        VistelPlatform::SetLauncher([](const QString& target) {
            std::printf("%s\n", qUtf8Printable(target));
            return true;
        });
        QTimer::singleShot(0, &dialog, [&] {
            std::printf("%s\n", qUtf8Printable(link->Caption()));
            // The label's text is drawn by a child widget; the click goes to it.
            const QPoint centre = link->rect().center();
            QWidget* target = link->childAt(centre) ? link->childAt(centre) : link;
            const QPointF at = target->mapFrom(link, centre);
            const QPointF global = link->mapToGlobal(centre);
            QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
            dialog.accept();
        });
    }
    return dialog.exec() == QDialog::Accepted || !click ? 0 : 1;
}
