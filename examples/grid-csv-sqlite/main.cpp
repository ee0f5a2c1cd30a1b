// A grid that loads a CSV file (";" between fields, the first line the
// headers), corrects a cell, sorts the rows, adds up a column with the grid's
// expression evaluator and saves the table into an SQLite file.
//
//   grid-csv-sqlite payments.csv payments.sqlite [--quit]
//
// With --quit the program prints what it did and ends instead of showing the
// grid.
#include <Cellaro/Cellaro.h>
#include <PavoraCore/VbError.h>

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {

// The lines of a CSV file, each split into its fields.
QList<QStringList> ReadCsv(const QString& path) {
    QList<QStringList> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.trimmed().isEmpty()) lines << line.split(QLatin1Char(';'));
    }
    return lines;
}

void Print(const QString& text) { std::printf("%s\n", qUtf8Printable(text)); }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: grid-csv-sqlite FILE.csv DATABASE.sqlite [--quit]\n");
        return 2;
    }
    const QList<QStringList> csv = ReadCsv(arguments.at(1));
    if (csv.size() < 2) {
        std::fprintf(stderr, "%s: no header and data lines\n", qUtf8Printable(arguments.at(1)));
        return 1;
    }

    Cellaro grid;
    try {
        // One fixed row for the headers, no fixed column.
        grid.setFixedCols(0);
        grid.setCols(qint32(csv.first().size()));
        grid.setRows(qint32(csv.size()));
        for (qint32 row = 0; row < csv.size(); ++row)
            for (qint32 col = 0; col < csv.at(row).size() && col < grid.Cols(); ++col)
                grid.setTextMatrix(row, col, csv.at(row).at(col).trimmed());

        // Edit a cell as the user would in the cell editor.
        grid.setTextEdit(true);
        grid.setTextMatrix(1, 1, QStringLiteral("9 150,00"));

        // Sort every data row by the first column: a one-cell block there.
        grid.setRow(1);
        grid.setCol(0);
        grid.setSort(Cellaro::flexSortStringNoCaseAscending);

        // Add up the second column with the evaluator (numbers with the
        // decimal comma, without the thousands space).
        QStringList amounts;
        for (qint32 row = 1; row < grid.Rows(); ++row)
            amounts << grid.TextMatrix(row, 1).remove(QLatin1Char(' '));
        const double total = grid.Eval(amounts.join(QLatin1Char('+')));

        // The headers name the table's fields.
        grid.SaveToDatabase(arguments.at(2), QStringLiteral("Платежи"));

        for (qint32 row = 1; row < grid.Rows(); ++row)
            Print(grid.TextMatrix(row, 0) + QLatin1Char('\t') + grid.TextMatrix(row, 1));
        QLocale russian(QLocale::Russian);
        russian.setNumberOptions(QLocale::OmitGroupSeparator);
        Print(QStringLiteral("Итого: %1").arg(russian.toString(total, 'f', 2)));
    } catch (const VbError& error) {
        std::fprintf(stderr, "error %d: %s\n", error.number(), error.description().c_str());
        return 1;
    }
    if (arguments.contains(QStringLiteral("--quit"))) return 0;
    grid.resize(400, 200);
    grid.show();
    return app.exec();
}
