// Creates a link label by class name from stored settings, as a host form
// does, and reports what it shows. Exit code 0 when all is as stored.
#include <Vistel/Vistel.h>
#include <Vistel/LinkPlatform.h>

#include <ControlHost/ControlRegistry.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Vistel::RegisterClass();

    // Settings in the text a form file keeps; the check at the end expects Alignment 2 to read as
    // Center and ExecuteType 1 as E_MAIL.
    const auto bag = ControlHost::PropertyBag::fromText(QStringLiteral(
        "ForeColor = &H00FF0000&\n"
        "Alignment = 2\n"
        "Caption = \"Написать автору\"\n"
        "Execute = \"mailto:author@example.ru\"\n"
        "ExecuteType = 1\n"));
    // Exit codes: 2 when the text does not parse, 3 when creation by class name fails, 1 when
    // anything shown differs from what was stored.
    if (!bag) return 2;

    QWidget form;
    QWidget* made = ControlHost::ControlRegistry::instance().create(QStringLiteral("prjVistel.Vistel"), &form,
                                                                    QStringLiteral("Vistel2"), &*bag);
    auto* link = qobject_cast<Vistel*>(made);
    if (!link) return 3;
    link->setGeometry(8, 8, 265, 17);
    form.resize(281, 33);
    form.show();

    QStringList opened;
    // The launcher only records each target and reports success, so the click opens nothing; it is
    // cleared before the check.
    VistelPlatform::SetLauncher([&](const QString& target) {
        opened << target;
        return true;
    });
    int clicks = 0;
    QObject::connect(link, &Vistel::Click, [&] { ++clicks; });
    // One click inside the label must raise Click once and open the stored target once.
    QTest::mouseClick(link->findChild<QLabel*>(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    VistelPlatform::SetLauncher({});

    std::printf("caption=%s type=%d execute=%s fore=%08X opened=%s clicks=%d\n", qPrintable(link->Caption()),
                int(link->ExecuteType()), qPrintable(link->Execute()), unsigned(link->ForeColor()),
                qPrintable(opened.join(',')), clicks);
    const bool ok = link->Caption() == QStringLiteral("Написать автору") && link->ExecuteType() == Vistel::E_MAIL &&
                    link->Alignment() == Vistel::Center && link->ForeColor() == 0xFF0000u &&
                    opened == QStringList{QStringLiteral("mailto:author@example.ru")} && clicks == 1;
    return ok ? 0 : 1;
}
