// Opens both schedule windows with example inputs, selects a month row as a
// user's click would, and saves each window's picture (PNG) into the folder
// given: `schedule_screenshots DIR`. Run under a display, for example
// `xvfb-run -a build/test/app/windows/tests/schedule_screenshots docs/screenshots`.
#include "FakeMainWindow.h"
#include "Form2.h"
#include "Form3.h"

#include <Cellaro/Cellaro.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QTest>
#include <QTextStream>

namespace {

bool Save(ScheduleWindow& window, const QString& path) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    // A click on the third month selects its row.
    QWidget* viewport = window.grid().findChild<QAbstractScrollArea*>()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(40, 3 * viewport->height() / 26 + 4));
    QTest::qWait(200);
    return window.grab().save(path);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: schedule_screenshots DIR" << Qt::endl;
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));

    FakeMainWindow main;
    main.type(FieldId::annSUMMbank, "150000");
    main.type(FieldId::annMES, "36");
    main.type(FieldId::annGODpros, "14,5");
    main.type(FieldId::annMESpros1, "0,3");
    main.type(FieldId::annDOXOD, "25000");
    main.type(FieldId::deffSUMMbank, "300000");
    main.type(FieldId::deffMES, "60");
    main.type(FieldId::deffGODpros, "12,5");
    main.type(FieldId::deffDOXOD, "30000");
    main.fields.firstDate = Date{std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{5}};

    Form3 annuity(main);
    Form2 differentiated(main);
    differentiated.findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate(2026, 3, 5));
    const bool saved = Save(annuity, dir.filePath(QStringLiteral("schedule-annuity.png"))) &&
                       Save(differentiated, dir.filePath(QStringLiteral("schedule-differentiated.png")));
    if (!saved) err << "schedule_screenshots: could not write the pictures into " << dir.path() << Qt::endl;
    return saved ? 0 : 1;
}
