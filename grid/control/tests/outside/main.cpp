// Creates a grid control by class name from stored settings, as a host form
// does, writes a small table through its cell object, sums a block and
// reports; saves the table into a database file and loads it back. Exit code
// 0 when all is as expected.
#include <Cellaro/Cellaro.h>

#include <ControlHost/ControlRegistry.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Cellaro::RegisterClass();

    const auto bag = ControlHost::PropertyBag::fromText(QStringLiteral(
        "TextEdit = False\n"
        "Cols = 3\n"
        "Row = 1\n"
        "FixedCols = 0\n"
        "BackColorSel = &H00C0FFFF&\n"));
    if (!bag) return 2;

    QWidget form;
    QWidget* made = ControlHost::ControlRegistry::instance().create(QStringLiteral("Cellaro_Control.Cellaro"), &form,
                                                                    QStringLiteral("Cellaro1"), &*bag);
    auto* grid = qobject_cast<Cellaro*>(made);
    if (!grid) return 3;
    form.show();

    int moves = 0;
    QObject::connect(grid, &Cellaro::RowColChange, [&] { ++moves; });
    grid->setRows(4);
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 3; ++c) grid->Cells(r, c).setText(QString::number(r * 10 + c) + QStringLiteral(" шт."));
    const int movesByCells = moves;  // a row and a column for every cell
    bool stopped = false;
    try {
        grid->Cells(4, 0);
    } catch (const VbError& e) {
        stopped = e.number() == VbError::SubscriptOutOfRange;
    }
    grid->SelectRC(1, 0, 3, 1);
    const double sum = grid->Selection().Sum();

    std::printf("rows=%d cols=%d name=%s moves=%d stopped=%d sum=%g\n", int(grid->Rows()), int(grid->Cols()),
                qPrintable(grid->DataColName(2)), movesByCells, int(stopped), sum);
    const bool ok = grid->Cols() == 3 && grid->TextMatrix(3, 2) == QStringLiteral("32 шт.") && movesByCells == 18 && stopped &&
                    sum == 10 + 11 + 20 + 21 + 30 + 31 && grid->BackColorSel() == 0xC0FFFFu;

    // The database transfer through the installed library: a table saved
    // into a new file and read back into a second grid.
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("outside.db"));
    QFile::remove(file);
    grid->SaveToDatabase(file, QStringLiteral("Таблица"));
    Cellaro loaded;  // one fixed column: the three fields come after it
    loaded.LoadFromDatabase(file, QStringLiteral("Таблица"));
    const bool database = grid->IsTableExist(file, QStringLiteral("Таблица")) && loaded.Rows() == 4 &&
                          loaded.Cols() == 4 && loaded.TextMatrix(3, 3) == QStringLiteral("32 шт.") &&
                          loaded.TextMatrix(0, 1) == QStringLiteral("Поле 0");
    std::printf("database=%s\n", database ? "ok" : "failed");
    return ok && database ? 0 : 1;
}
