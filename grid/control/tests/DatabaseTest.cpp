// Database transfer of the grid control, on real SQLite files in a temporary
// folder, each result checked through SQLite itself.
#include <Cellaro/Cellaro.h>

#include <ControlHost/PropertyBag.h>

#include "ExpectVbError.h"
#include "InChild.h"
#include "QtPrinters.h"
#include "SqliteProbe.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <utility>

namespace {

QByteArray FileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Aborting here skips the rest of the test, so no grid is made when the temporary folder
        // could not be created.
        ASSERT_TRUE(dir.isValid());
        // The grid is parented to the form, so the form's destruction deletes it; members are
        // destroyed in reverse order, so this happens before the temporary folder is removed.
        grid = new Cellaro(&form);
    }

    // Every test works in its own fresh folder, so data.db never exists at the start of a test
    // unless the test makes it.
    QString path(const QString& name = QStringLiteral("data.db")) const { return dir.filePath(name); }

    // The grid of the first examples: one fixed row and column, Rows 4, Cols 3,
    // headers A and B, data texts "r,c".
    void fillGrid(int rows = 4, int cols = 3) {
        // Both setters run before the loops, and the loops start at 1, leaving row 0 and column 0
        // to the fixed cells; for example cell (2,1) gets the text "2,1". The header array holds
        // eight letters, so more than 9 columns would read past it.
        grid->setRows(rows);
        grid->setCols(cols);
        for (int r = 1; r < rows; ++r)
            for (int c = 1; c < cols; ++c) grid->setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        const char* headers[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
        for (int c = 1; c < cols; ++c) grid->setDataColName(c, QString::fromLatin1(headers[c - 1]));  // also row 0
    }

    // A column of the grid's data rows.
    QStringList column(int c) const {
        // Starting at FixedRows rather than 1 means that, on a grid with no fixed row, row 0 is
        // counted as data.
        QStringList texts;
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r) texts << grid->TextMatrix(r, c);
        return texts;
    }

    QTemporaryDir dir;
    QWidget form;
    Cellaro* grid = nullptr;
};

// ---- Saving ----------------------------------------------------------------------------

TEST_F(DatabaseTest, SaveIntoANewFileCreatesSizedTextFieldsAndOneRecordPerDataRowInOrder) {
    // After this call the grid has three data rows and two data columns named A and B, each with
    // the default size 20.
    fillGrid();
    grid->SaveToDatabase(path(), "t");

    SqliteProbe db(path(), false);
    EXPECT_EQ(db.tables(), QStringList{"t"});
    EXPECT_EQ(db.layout("t"), QStringList({"A TEXT(20)", "B TEXT(20)"}));
    // The records take rowids 1 to 3 in the order of the grid's data rows.
    EXPECT_EQ(db.rows("SELECT rowid, A, B FROM t ORDER BY rowid"), QStringList({"1|1,1|1,2", "2|2,1|2,2", "3|3,1|3,2"}));

    // The size is the database's own rule: 20 characters (Cyrillic ones count
    // as one each) and the empty text pass, 21 do not.
    EXPECT_EQ(db.tryExec("INSERT INTO t (A) VALUES ('" + QString(20, QChar(u'Ж')) + "')"), SQLITE_OK);
    EXPECT_EQ(db.tryExec("INSERT INTO t (A) VALUES ('')"), SQLITE_OK);
    // SQLite by itself ignores the length in a declared type such as TEXT(20), so this refusal
    // shows that the control adds its own length check on the field, counting characters rather
    // than bytes.
    EXPECT_EQ(db.tryExec("INSERT INTO t (A) VALUES ('" + QString(21, QChar(u'x')) + "')"), SQLITE_CONSTRAINT);
}

TEST_F(DatabaseTest, SavingAgainAfterDeletingARowOverwritesInOrderAndDeletesTheLastRecord) {
    fillGrid();
    grid->SaveToDatabase(path(), "t");
    // Removing row 1 shifts the former rows 2 and 3 up to rows 1 and 2, leaving two data rows.
    grid->RemoveItem(1);  // data rows now 2,c and 3,c
    grid->setTextMatrix(2, 2, "");  // an empty cell stores the empty text
    // The second save overwrites records by rowid order: record 1 gets the new row 1, record 2
    // gets the new row 2 with an empty B, and record 3 has no row left, so it is deleted.
    grid->SaveToDatabase(path(), "t");

    SqliteProbe db(path(), false);
    EXPECT_EQ(db.rows("SELECT rowid, A, B FROM t ORDER BY rowid"), QStringList({"1|2,1|2,2", "2|3,1|"}));
}

TEST_F(DatabaseTest, SaveIntoATableWithFieldsAAndXAddsBAndKeepsX) {
    {
        // The scope closes this connection before the grid opens the file.
        SqliteProbe db(path());
        db.exec("CREATE TABLE t (A VARCHAR(9), X INTEGER); INSERT INTO t VALUES ('old', 7), ('old', 8);");
    }
    fillGrid();  // three data rows: one record is appended
    grid->setDataColSize(2, 5);
    // The existing A field keeps its declaration VARCHAR(9); only the missing field B is added,
    // using the size set on column 2.
    grid->SaveToDatabase(path(), "t");

    SqliteProbe db(path(), false);
    EXPECT_EQ(db.layout("t"), QStringList({"A VARCHAR(9)", "X INTEGER", "B TEXT(5)"}));
    // X is not shown by the grid, so the two old records keep 7 and 8, while the appended third
    // record has no X value, which the probe prints as ∅.
    EXPECT_EQ(db.rows("SELECT A, X, B FROM t ORDER BY rowid"), QStringList({"1,1|7|1,2", "2,1|8|2,2", "3,1|∅|3,2"}));
}

TEST_F(DatabaseTest, SaveColumnDeletesSurplusRecordsAndKeepsTheOtherFields) {
    {
        SqliteProbe db(path());
        db.exec("CREATE TABLE t (P TEXT, B TEXT(20));");
        // Five records are inserted, while the grid has only three data rows.
        for (int i = 1; i <= 5; ++i) db.exec(QStringLiteral("INSERT INTO t VALUES ('p%1', 'b%1')").arg(i));
    }
    fillGrid();
    // Only field B is written: records 1 to 3 take column 2, records 4 and 5 are deleted, and P
    // keeps its values in the records that remain.
    grid->SaveColumnToDatabase(path(), "t", 2);

    SqliteProbe db(path(), false);
    EXPECT_EQ(db.layout("t"), QStringList({"P TEXT", "B TEXT(20)"}));
    EXPECT_EQ(db.rows("SELECT P, B FROM t ORDER BY rowid"), QStringList({"p1|1,2", "p2|2,2", "p3|3,2"}));
}

TEST_F(DatabaseTest, SaveColumnIntoANewTableCreatesOnlyThatFieldAndAppendsTheRecords) {
    // This gives two data rows and three data columns headed A, B and C.
    fillGrid(3, 4);
    grid->setTextMatrix(0, 3, "");  // no header: the column keeps its name
    grid->setDataColName(3, "Итого");
    // setDataColName wrote the header again, so it is cleared once more; the field name now lives
    // only in the data-column name, which the save uses when the header is empty.
    grid->setTextMatrix(0, 3, "");
    grid->SaveColumnToDatabase(path(), "t", 3);
    // The second save into the same table adds field A after Итого and fills the two existing
    // records in order instead of appending new ones.
    grid->SaveColumnToDatabase(path(), "t", 1);

    SqliteProbe db(path(), false);
    EXPECT_EQ(db.layout("t"), QStringList({"Итого TEXT(20)", "A TEXT(20)"}));
    EXPECT_EQ(db.rows("SELECT * FROM t ORDER BY rowid"), QStringList({"1,3|1,1", "2,3|2,1"}));
}

TEST_F(DatabaseTest, WithoutAFixedRowTheFieldsHaveTheDefaultNamesUnlessNamed) {
    // As a form restores it: the data-column arrays get their default names.
    ControlHost::PropertyBag bag;
    bag.WriteProperty("Cols", 3);
    bag.WriteProperty("Rows", 1);
    bag.WriteProperty("FixedRows", 0);
    bag.WriteProperty("FixedCols", 0);
    // With FixedRows 0 and FixedCols 0, row 0 and column 0 are data cells, so all three columns
    // become fields.
    grid->ReadProperties(bag);
    ASSERT_EQ(grid->Rows(), 1);
    ASSERT_EQ(grid->FixedRows(), 0);
    for (int c = 0; c < 3; ++c) grid->setTextMatrix(0, c, QStringLiteral("v%1").arg(c));  // data, not headers
    grid->setDataColName(1, "Сумма");
    grid->SaveToDatabase(path(), "t");

    SqliteProbe db(path(), false);
    // Columns 0 and 2 have no name set, so the control's default names are used; column 1 uses the
    // name set on it.
    EXPECT_EQ(db.layout("t"), QStringList({"Поле 0 TEXT(20)", "Сумма TEXT(20)", "Поле 2 TEXT(20)"}));
    EXPECT_EQ(db.rows("SELECT * FROM t"), QStringList{"v0|v1|v2"});
    EXPECT_EQ(grid->TextMatrix(0, 1), "v1");  // no fixed row: the name is not written into row 0
}

TEST_F(DatabaseTest, DataColNameOnAGridWithAFixedRowAlsoWritesTheHeader) {
    fillGrid();
    grid->setDataColName(2, "Сумма");
    // With a fixed row, the data-column name and the header text read the same after
    // setDataColName.
    EXPECT_EQ(grid->DataColName(2), "Сумма");
    EXPECT_EQ(grid->TextMatrix(0, 2), "Сумма");
    EXPECT_EQ(grid->DataColName(1), "A");
    grid->setDataColSize(2, 7);
    EXPECT_EQ(grid->DataColSize(2), 7);
    // Column 1 was never sized, so it reports the default 20.
    EXPECT_EQ(grid->DataColSize(1), 20);
}

TEST_F(DatabaseTest, AGridWithoutDataCellsSavesNothingAndOpensNoFile) {
    fillGrid();
    // Reducing the grid to its fixed row leaves no data cell, and neither kind of save then
    // touches the path.
    grid->setRows(1);  // only the fixed row
    grid->SaveToDatabase(path(), "t");
    grid->SaveColumnToDatabase(path(), "t", 1);
    EXPECT_FALSE(QFile::exists(path()));

    // Refilling restores the rows before the second case removes every data column instead.
    fillGrid();
    grid->setCols(1);  // only the fixed column
    grid->SaveToDatabase(path(), "t");
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(DatabaseTest, ValuesTheTableRefusesAreSkippedAndTheRestIsSaved) {
    fillGrid();
    // A field of size 3 accepts "abc" and refuses "abcd" through the control's length check.
    grid->setDataColSize(1, 3);
    grid->setTextMatrix(1, 1, "abc");   // fits exactly
    grid->setTextMatrix(2, 1, "abcd");  // one too long
    grid->SaveToDatabase(path(), "t");
    {
        SqliteProbe db(path(), false);
        EXPECT_EQ(db.layout("t"), QStringList({"A TEXT(3)", "B TEXT(20)"}));
        // The refused value leaves A of record 2 null, while B of the same record and the whole of
        // record 3 are still written.
        EXPECT_EQ(db.rows("SELECT A, B FROM t ORDER BY rowid"), QStringList({"abc|1,2", "∅|2,2", "3,1|3,2"}));
    }
    // An existing record keeps its value; the rest of the record is written.
    grid->setTextMatrix(1, 1, "wxyz");
    grid->setTextMatrix(1, 2, "new");
    grid->setTextMatrix(2, 1, "ok");
    grid->SaveToDatabase(path(), "t");
    SqliteProbe db(path(), false);
    // "wxyz" is refused, so record 1 keeps "abc" but still takes the new B; "ok" fits, so it
    // replaces the null in record 2.
    EXPECT_EQ(db.rows("SELECT A, B FROM t ORDER BY rowid"), QStringList({"abc|new", "ok|2,2", "3,1|3,2"}));
}

TEST_F(DatabaseTest, SizeZeroDeclaresAFieldWithoutLimit) {
    fillGrid(2, 2);
    // Size 0 gives a plain TEXT declaration with no length check, so the 5000-character text is
    // stored whole.
    grid->setDataColSize(1, 0);
    const QString longText(5000, QChar(u'я'));
    grid->setTextMatrix(1, 1, longText);
    grid->SaveToDatabase(path(), "t");
    SqliteProbe db(path(), false);
    EXPECT_EQ(db.layout("t"), QStringList{"A TEXT"});
    EXPECT_EQ(db.rows("SELECT A FROM t"), QStringList{longText});
}

TEST_F(DatabaseTest, AFieldNamedRowidDoesNotDisturbTheRecordOrder) {
    fillGrid(4, 3);
    grid->setTextMatrix(0, 1, "rowid");
    grid->setTextMatrix(0, 2, "OID");
    // The headers make the fields literally named rowid and OID, which hide SQLite's own names for
    // the record key.
    grid->SaveToDatabase(path(), "t");
    grid->RemoveItem(1);
    // The second save must still match records by the true key, overwriting record 1 and deleting
    // record 3, despite the hiding field names.
    grid->SaveToDatabase(path(), "t");
    SqliteProbe db(path(), false);
    // _rowid_ is still free here, so it reaches the true record key; the quoted names select the
    // text fields instead.
    EXPECT_EQ(db.rows("SELECT _rowid_, \"rowid\", \"OID\" FROM t ORDER BY _rowid_"), QStringList({"1|2,1|2,2", "2|3,1|3,2"}));
}

// ---- Names and texts that look like SQL ------------------------------------------------

TEST_F(DatabaseTest, NamesAndTextsThatLookLikeSqlAreStoredAsTheyAre) {
    // Each string is used as a table name, as a field name with and without a trailing "2", and as
    // a cell value, all in the same file as table t.
    const QStringList hostile = {"x\"; DROP TABLE t; --", "'", "\"", "a]b", "Robert'); DROP TABLE t;--", "?1", "*"};
    {
        SqliteProbe db(path());
        // Table t and its single record must survive every save below.
        db.exec("CREATE TABLE t (keep TEXT); INSERT INTO t VALUES ('kept');");
    }
    for (const QString& name : hostile) {
        SCOPED_TRACE(name.toStdString());
        fillGrid(3, 3);
        // Size 30 lets the longest string, 25 characters, fit; the default size 20 would refuse it
        // as a value.
        grid->setDataColSize(1, 30);
        grid->setDataColSize(2, 30);
        grid->setTextMatrix(0, 1, name);
        grid->setTextMatrix(0, 2, name + "2");
        grid->setTextMatrix(1, 1, name);
        grid->setTextMatrix(2, 2, "x'); DELETE FROM t; --");
        grid->SaveToDatabase(path(), name);
        // Each save creates a separate table named after the string.
        ASSERT_TRUE(grid->IsTableExist(path(), name));

        Cellaro loaded;
        loaded.setCols(2);
        // The loaded grid starts with two columns and grows to three to fit the two fields.
        loaded.LoadFromDatabase(path(), name);
        EXPECT_EQ(loaded.DataColName(1), name);
        EXPECT_EQ(loaded.DataColName(2), name + "2");
        EXPECT_EQ(loaded.TextMatrix(1, 1), name);
        EXPECT_EQ(loaded.TextMatrix(2, 2), "x'); DELETE FROM t; --");
        // This reloads column 2 from the field whose name is the string itself, so row 1 gets the
        // string that row 1 of column 1 held.
        loaded.LoadColumnFromDatabase(path(), name, name, 2);
        EXPECT_EQ(loaded.TextMatrix(1, 2), name);
    }
    SqliteProbe db(path(), false);
    // The table t still has exactly its one original record.
    EXPECT_EQ(db.rows("SELECT keep FROM t"), QStringList{"kept"});
    QStringList expected = hostile;
    expected << "t";
    expected.sort();
    // The list of tables is compared against a sorted list of every string plus t, so no table was
    // dropped and none other was made.
    EXPECT_EQ(db.tables(), expected);
}

// ---- Loading -----------------------------------------------------------------------------

TEST_F(DatabaseTest, LoadingATableSizesTheGridAndNamesItsColumns) {
    {
        SqliteProbe db(path());
        db.exec("CREATE TABLE src (Имя TEXT(7), Code VARCHAR(12), N INTEGER);");
        db.exec("INSERT INTO src VALUES ('a1', 'b1', 1), ('a2', '', -2), ('a3', 'b3', 3), ('a4', 'b4', 2.5),"
                " ('a5', 'b5', 12345678901)");
    }
    fillGrid(2, 7);
    QStringList changed;
    QObject::connect(grid, &Cellaro::PropertyChanged, [&](const QString& name) { changed << name; });
    // The grid starts at 2 x 7 and must be resized to the table's shape.
    grid->LoadFromDatabase(path(), "src");

    EXPECT_EQ(grid->Rows(), 6);
    // Five records plus the fixed row give 6 rows; three fields plus the fixed column give 4
    // columns.
    EXPECT_EQ(grid->Cols(), 4);
    const QStringList names = {"Имя", "Code", "N"};
    // The sizes come from the declared types: TEXT(7) gives 7, VARCHAR(12) gives 12, and INTEGER,
    // which has no length, gives 0.
    const qint32 sizes[] = {7, 12, 0};
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(grid->TextMatrix(0, c), names[c - 1]);
        EXPECT_EQ(grid->DataColName(c), names[c - 1]);
        EXPECT_EQ(grid->DataColSize(c), sizes[c - 1]);
    }
    EXPECT_EQ(column(1), QStringList({"a1", "a2", "a3", "a4", "a5"}));
    EXPECT_EQ(column(2), QStringList({"b1", "", "b3", "b4", "b5"}));
    // The real value 2.5 comes back as the text "2,5", and the large integer is written out in
    // full.
    EXPECT_EQ(column(3), QStringList({"1", "-2", "3", "2,5", "12345678901"}));
    // Rows and Cols through their members, then names and sizes.
    EXPECT_EQ(changed.mid(0, 2), QStringList({"Rows", "Cols"}));
    EXPECT_EQ(changed.count("DataColName"), 3);
    EXPECT_EQ(changed.count("DataColSize"), 3);
}

TEST_F(DatabaseTest, LoadingATableSavedByTheGridGivesTheSameGrid) {
    fillGrid(5, 4);
    grid->setDataColSize(3, 8);
    // Column 3 is declared TEXT(8) in the new table.
    grid->SaveToDatabase(path(), "t");

    Cellaro loaded;
    // The second grid starts with fewer columns than the table needs.
    loaded.setCols(2);
    loaded.LoadFromDatabase(path(), "t");
    ASSERT_EQ(loaded.Rows(), 5);
    ASSERT_EQ(loaded.Cols(), 4);
    for (int r = 0; r < 5; ++r)
        for (int c = 1; c < 4; ++c) EXPECT_EQ(loaded.TextMatrix(r, c), grid->TextMatrix(r, c)) << r << "," << c;
    // The size is recovered from the declaration TEXT(8).
    EXPECT_EQ(loaded.DataColSize(3), 8);
}

TEST_F(DatabaseTest, LoadingOneFieldFillsItsColumnAndGrowsButNeverShrinksTheGrid) {
    {
        SqliteProbe db(path());
        db.exec("CREATE TABLE t (A TEXT(4), B VARCHAR(33)); INSERT INTO t VALUES"
                " ('a1','b1'), ('a2','b2'), ('a3','b3'), ('a4','b4'), ('a5','b5');");
    }
    struct Case {
        int dataRows;
        int rowsAfter;
    };
    // Each case gives the grid's data rows before the load and the Rows expected after it: 10 data
    // rows stay at 11 rows, and 2 or 5 data rows grow to 6, which is five records plus the fixed
    // row.
    for (const Case& c : {Case{10, 11}, Case{2, 6}, Case{5, 6}}) {
        SCOPED_TRACE(c.dataRows);
        fillGrid(c.dataRows + 1, 4);
        // The field is declared as B but requested as b; the column takes the name as requested.
        grid->LoadColumnFromDatabase(path(), "t", "b", 2);  // the field is found as SQLite finds it
        EXPECT_EQ(grid->Rows(), c.rowsAfter);
        EXPECT_EQ(grid->DataColName(2), "b");
        EXPECT_EQ(grid->TextMatrix(0, 2), "b");
        // The size comes from the declaration VARCHAR(33).
        EXPECT_EQ(grid->DataColSize(2), 33);
        QStringList expected = {"b1", "b2", "b3", "b4", "b5"};
        // Data rows past the five records keep their old texts; for example, with 10 data rows,
        // rows 6 to 10 keep "6,2" to "10,2".
        for (int r = 6; r <= c.dataRows; ++r) expected << QStringLiteral("%1,2").arg(r);  // kept
        EXPECT_EQ(column(2), expected);
        EXPECT_EQ(grid->TextMatrix(1, 1), "1,1");  // other columns untouched
        // Row 5 exists before the load only when there were at least five data rows; otherwise the
        // load grew it and its other cells are empty.
        EXPECT_EQ(grid->TextMatrix(5, 3), c.dataRows >= 5 ? "5,3" : "");
    }
}

TEST_F(DatabaseTest, IsTableExistAnswersWithoutCreatingAnything) {
    // Asking about a path where no file exists must not create one.
    EXPECT_FALSE(grid->IsTableExist(path(), "t"));
    EXPECT_FALSE(QFile::exists(path()));

    fillGrid();
    grid->SaveToDatabase(path(), "Таблица");
    EXPECT_TRUE(grid->IsTableExist(path(), "Таблица"));
    // SQLite matches table names ignoring the case of ASCII letters only, so a Cyrillic name
    // differing in case is another name.
    EXPECT_FALSE(grid->IsTableExist(path(), "таблица"));  // SQLite folds ASCII letters only
    grid->SaveToDatabase(path(), "Items");
    EXPECT_TRUE(grid->IsTableExist(path(), "ITEMS"));
    EXPECT_FALSE(grid->IsTableExist(path(), "Item"));
    // A folder path gives false, not an error.
    EXPECT_FALSE(grid->IsTableExist(dir.path(), "Items"));  // a folder
    EXPECT_FALSE(grid->IsTableExist("", "Items"));
}

TEST_F(DatabaseTest, LoadsOfAMissingFileFailAndCreateNothing) {
    fillGrid();
    // Every load below must fail before changing the grid.
    EXPECT_TRUE(ExpectVbError(Cellaro::dbFileNotFound, [&] { grid->LoadFromDatabase(path(), "t"); }));
    EXPECT_TRUE(ExpectVbError(Cellaro::dbFileNotFound, [&] { grid->LoadColumnFromDatabase(path(), "t", "A", 1); }));
    // A folder is reported like a missing file.
    EXPECT_TRUE(ExpectVbError(Cellaro::dbFileNotFound, [&] { grid->LoadFromDatabase(dir.path(), "t"); }));
    EXPECT_FALSE(QFile::exists(path()));
    // The temporary folder is still empty, so no file or journal was created.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    EXPECT_EQ(grid->Rows(), 4);
}

TEST_F(DatabaseTest, LoadErrorsBeforeAnyRecordLeaveTheGridAsItWas) {
    {
        SqliteProbe db(path());
        // This builds one table with a record, one with none, and one WITHOUT ROWID, which has no
        // record key to order by.
        db.exec("CREATE TABLE t (A TEXT); INSERT INTO t VALUES ('x'); CREATE TABLE empty (A TEXT);"
                "CREATE TABLE keyed (A TEXT PRIMARY KEY) WITHOUT ROWID; INSERT INTO keyed VALUES ('k');");
    }
    struct Case {
        const char* name;
        std::function<void(Cellaro&)> load;
        qint32 number;
    };
    // Each case pairs a load with the error it must raise; fixed column 0 and column 3, past the
    // last column 2, are outside the data columns.
    const Case cases[] = {
        {"missing table", [&](Cellaro& g) { g.LoadFromDatabase(path(), "none"); }, Cellaro::dbItemNotFound},
        {"missing field", [&](Cellaro& g) { g.LoadColumnFromDatabase(path(), "t", "Z", 1); }, Cellaro::dbItemNotFound},
        {"empty table", [&](Cellaro& g) { g.LoadFromDatabase(path(), "empty"); }, Cellaro::dbNoCurrentRecord},
        {"empty table, one field", [&](Cellaro& g) { g.LoadColumnFromDatabase(path(), "empty", "A", 1); },
         Cellaro::dbNoCurrentRecord},
        {"a table without a record order (no rowid)", [&](Cellaro& g) { g.LoadFromDatabase(path(), "keyed"); },
         Cellaro::dbEngineError},
        {"fixed column", [&](Cellaro& g) { g.LoadColumnFromDatabase(path(), "t", "A", 0); }, VbError::SubscriptOutOfRange},
        {"column beyond the grid", [&](Cellaro& g) { g.LoadColumnFromDatabase(path(), "t", "A", 3); },
         VbError::SubscriptOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilling before each case means the checks below compare against the same 3 x 3 grid
        // every time.
        fillGrid(3, 3);
        EXPECT_TRUE(ExpectVbError(c.number, [&] { c.load(*grid); }));
        EXPECT_EQ(grid->Rows(), 3);
        EXPECT_EQ(grid->Cols(), 3);
        EXPECT_EQ(grid->DataColName(1), "A");
        // Column 1 still holds its original texts, so the failed load changed no cell.
        EXPECT_EQ(column(1), QStringList({"1,1", "2,1"}));
    }
}

TEST_F(DatabaseTest, ANullValueStopsTheLoadWithTheRowsBeforeItLoaded) {
    {
        SqliteProbe db(path());
        // The NULL sits in the second record, in its second field.
        db.exec("CREATE TABLE t (A TEXT, X TEXT); INSERT INTO t VALUES ('a1','x1'), ('a2', NULL), ('a3','x3');");
    }
    fillGrid(2, 3);
    // The grid starts with a single data row.
    EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidUseOfNull, [&] { grid->LoadFromDatabase(path(), "t"); }));
    // The grid was already resized for three records before the null was reached.
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(column(1), QStringList({"a1", "a2", ""}));
    // Record 1 is complete, record 2 has its A value but nothing from X, and record 3 was never
    // read, so values are written field by field up to the null.
    EXPECT_EQ(column(2), QStringList({"x1", "", ""}));

    fillGrid(4, 3);
    // Here the grid already has three data rows and only column 2 is loaded.
    EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidUseOfNull, [&] { grid->LoadColumnFromDatabase(path(), "t", "X", 2); }));
    // Only the row before the null gets its value; rows 2 and 3 keep their old texts.
    EXPECT_EQ(column(2), QStringList({"x1", "2,2", "3,2"}));
}

// ---- Save errors roll everything back ------------------------------------------------------

TEST_F(DatabaseTest, SaveErrorsLeaveTheFileExactlyAsItWas) {
    const auto prepare = [&] {
        // Each case starts from a freshly rebuilt file, so one case's failure cannot affect the
        // next.
        QFile::remove(path());
        SqliteProbe db(path());
        // The file holds a table t with a lowercase field, a table Other, a view v and a WITHOUT
        // ROWID table keyed.
        db.exec("CREATE TABLE t (A TEXT(20), lower TEXT); INSERT INTO t VALUES ('old', 'l');"
                "CREATE TABLE Other (A TEXT); CREATE VIEW v AS SELECT 1;"
                "CREATE TABLE keyed (A TEXT PRIMARY KEY, B TEXT) WITHOUT ROWID; INSERT INTO keyed VALUES ('k', 'v');");
    };
    struct Case {
        const char* name;
        std::function<void()> setUp;  // on a fresh 4 x 3 grid with headers A and B
        QString table;
        qint32 number;
    };
    // Names starting with sqlite_ are reserved by SQLite for its own tables, and a differently
    // cased table or view name already counts as taken.
    const Case cases[] = {
        {"an empty table name", [] {}, "", Cellaro::dbInvalidName},
        {"a name reserved by the engine", [] {}, "sqlite_mine", Cellaro::dbInvalidName},
        {"a table name that differs in letter case", [] {}, "other", Cellaro::dbTableExists},
        {"the name of a view", [] {}, "V", Cellaro::dbTableExists},
        {"two columns of one name", [&] { grid->setTextMatrix(0, 2, "a"); }, "t", Cellaro::dbDuplicateField},
        {"a column and a field that differ in letter case", [&] { grid->setTextMatrix(0, 2, "LOWER"); }, "t",
         Cellaro::dbDuplicateField},
        {"a negative size after a field was added", [&] {
             // Adding column C means the save first adds a field and then fails on its size, so
             // the rollback must also undo the added field.
             grid->setCols(4);
             grid->setTextMatrix(0, 3, "C");
             grid->setDataColSize(3, -1);
         }, "t", Cellaro::dbInvalidSize},
        {"a size beyond the largest", [&] { grid->setDataColSize(2, 1000000001); }, "new", Cellaro::dbInvalidSize},
        {"a table without a record order (no rowid)", [] {}, "keyed", Cellaro::dbEngineError},
        {"an empty field name", [&] { grid->setTextMatrix(0, 2, ""); grid->setDataColName(2, ""); }, "t",
         Cellaro::dbInvalidName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        // The hash is taken after prepare closed its connection, so it reflects the file on disk.
        const QByteArray before = FileHash(path());
        fillGrid();
        c.setUp();
        EXPECT_TRUE(ExpectVbError(c.number, [&] { grid->SaveToDatabase(path(), c.table); }));
        EXPECT_EQ(FileHash(path()), before);
        // A leftover rollback journal would mean the failed save left an unfinished write behind.
        EXPECT_FALSE(QFile::exists(path() + "-journal"));
    }
}

TEST_F(DatabaseTest, ASaveThatFailsLeavesNoNewFileBehind) {
    fillGrid();
    // The header of column 2 now repeats the name of column 1.
    grid->setTextMatrix(0, 2, "A");
    EXPECT_TRUE(ExpectVbError(Cellaro::dbDuplicateField, [&] { grid->SaveToDatabase(path(), "t"); }));
    fillGrid();
    grid->setDataColSize(1, -5);
    EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidSize, [&] { grid->SaveToDatabase(path(), "t"); }));
    EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidSize, [&] { grid->SaveColumnToDatabase(path(), "t", 1); }));
    // The folder is still empty after all three failures, so each failing save removed, or never
    // created, its new file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST_F(DatabaseTest, SaveColumnRefusesFixedColumnsAndColumnsOutsideTheGrid) {
    fillGrid();
    // Column 0 is the fixed column and 3 equals Cols, so none of these values names a data column.
    for (qint32 column : {0, 3, -1, 100}) {
        SCOPED_TRACE(column);
        EXPECT_TRUE(
            ExpectVbError(VbError::SubscriptOutOfRange, [&] { grid->SaveColumnToDatabase(path(), "t", column); }));
    }
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(DatabaseTest, PathsThatAreNoDatabaseFileFailCleanly) {
    fillGrid();
    QFile text(path("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The text is long enough that SQLite reads its start as a header, which does not match a
    // database header.
    text.write(QByteArray("This is a plain text file, certainly not a database.\n").repeated(100));
    text.close();
    const QByteArray before = FileHash(path("notes.txt"));
    EXPECT_TRUE(ExpectVbError(Cellaro::dbNotADatabase, [&] { grid->SaveToDatabase(path("notes.txt"), "t"); }));
    EXPECT_TRUE(ExpectVbError(Cellaro::dbNotADatabase, [&] { grid->SaveColumnToDatabase(path("notes.txt"), "t", 1); }));
    EXPECT_TRUE(ExpectVbError(Cellaro::dbNotADatabase, [&] { grid->LoadFromDatabase(path("notes.txt"), "t"); }));
    // A file that is no database gives false rather than an error.
    EXPECT_FALSE(grid->IsTableExist(path("notes.txt"), "t"));
    EXPECT_EQ(FileHash(path("notes.txt")), before);
    // The failed load left the grid's size unchanged.
    EXPECT_EQ(grid->Rows(), 4);

    EXPECT_TRUE(
        ExpectVbError(Cellaro::dbInvalidPath, [&] { grid->SaveToDatabase(dir.filePath("no/such/folder.db"), "t"); }));
    EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidPath, [&] { grid->SaveToDatabase(dir.path(), "t"); }));
    EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidPath, [&] { grid->SaveToDatabase("", "t"); }));
    // A C string would end at the NUL, so the name would otherwise reach data.db; the control
    // refuses the whole path instead.
    EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidPath, [&] { grid->SaveToDatabase(path() + QChar(u'\0') + "x", "t"); }));

    // A pipe would make a reader wait for ever.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidPath, [&] { grid->SaveToDatabase(path("pipe"), "t"); }));
    // A load from a pipe is reported like a missing file.
    EXPECT_TRUE(ExpectVbError(Cellaro::dbFileNotFound, [&] { grid->LoadFromDatabase(path("pipe"), "t"); }));
    EXPECT_FALSE(grid->IsTableExist(path("pipe"), "t"));
}

TEST_F(DatabaseTest, NamesTheEngineWouldReadSpeciallyAreOrdinaryFileNames) {
    // The current folder is changed so that the relative names below land in the temporary folder;
    // it is restored at the end.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    fillGrid();
    // SQLite reads ":memory:" as an in-memory database and names starting with "file:" as URIs;
    // the control must store both as plain files.
    for (const QString& name : {QStringLiteral(":memory:"), QStringLiteral("file:x.db?mode=memory")}) {
        SCOPED_TRACE(name.toStdString());
        grid->SaveToDatabase(name, "t");
        // The file must exist under the exact name given, in the current folder.
        EXPECT_TRUE(QFile::exists(dir.path() + '/' + name));
        EXPECT_TRUE(grid->IsTableExist(name, "t"));
    }
    QDir::setCurrent(previous);
}

// ---- Another program holding the database ------------------------------------------------

TEST_F(DatabaseTest, ALockedDatabaseFailsAfterAShortWaitAndChangesNothing) {
    fillGrid();
    grid->SaveToDatabase(path(), "t");
    SqliteProbe other(path(), false);
    // An immediate transaction takes the write lock, so the grid's save must wait and then give
    // up.
    other.exec("BEGIN IMMEDIATE; INSERT INTO t VALUES ('other', 'other');");

    grid->setTextMatrix(1, 1, "changed");
    EXPECT_TRUE(ExpectVbError(Cellaro::dbLocked, [&] { grid->SaveToDatabase(path(), "t"); }));
    other.exec("ROLLBACK");
    // The other program's insert was rolled back, and the grid's change was never written.
    EXPECT_EQ(other.rows("SELECT A, B FROM t ORDER BY rowid"), QStringList({"1,1|1,2", "2,1|2,2", "3,1|3,2"}));

    // A writer about to commit shuts readers out too: the load fails before
    // the grid changes.
    other.exec("BEGIN EXCLUSIVE");
    Cellaro loaded;
    loaded.setCols(2);
    EXPECT_TRUE(ExpectVbError(Cellaro::dbLocked, [&] { loaded.LoadFromDatabase(path(), "t"); }));
    // The failed load left the grid's size unchanged.
    EXPECT_EQ(loaded.Rows(), 2);
    EXPECT_EQ(loaded.Cols(), 2);
    other.exec("ROLLBACK");
}

// ---- Fields named like the rowid ------------------------------------------------------------

// A field named rowid, _rowid_ or oid always means the field. With one or two
// of them the control reaches the record order through the third; with all
// three there is none left, and matching records by a text field would
// reorder them on a load and delete them on a save: refused before anything
// changes.
TEST_F(DatabaseTest, FieldsNamedLikeTheRowidKeepTheRecordOrderOrAreRefused) {
    const struct {
        QStringList shadows;
        bool refused;
    } cases[] = {
        {{"rowid", "_rowid_", "oid"}, true},
        {{"ROWID", "_Rowid_", "Oid"}, true},
        {{"rowid"}, false},
        {{"_rowid_"}, false},
        {{"oid"}, false},
        {{"oid", "rowid"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shadows.join(',').toStdString());
        QFile::remove(path());
        // For refused cases all three names are hidden, order stays empty, and the query that uses
        // it is never reached.
        QString order;  // a name of the true rowid for the probe
        for (const char* name : {"rowid", "_rowid_", "oid"})
            if (order.isEmpty() && !c.shadows.contains(name, Qt::CaseInsensitive)) order = name;
        {
            SqliteProbe db(path());
            QString fields, values;
            for (const QString& name : c.shadows) fields += ", \"" + name + "\" TEXT";
            db.exec("CREATE TABLE t (A TEXT" + fields + ")");
            // The shadowing fields sort against the record order.
            for (int k = 1; k <= 3; ++k) {
                QString row = QStringLiteral("'r%1'").arg(k);
                // Every hiding field of record k holds 4 - k, so these fields run 3, 2, 1 against
                // insertion order; sorting by them would reverse the records.
                for (int i = 0; i < c.shadows.size(); ++i) row += QStringLiteral(", '%1'").arg(4 - k);
                db.exec("INSERT INTO t VALUES (" + row + ")");
            }
        }
        const QByteArray before = FileHash(path());

        // The grid has one data column and three data rows.
        fillGrid(4, 2);
        if (c.refused) {
            EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidName, [&] { grid->LoadFromDatabase(path(), "t"); }));
            EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidName, [&] { grid->LoadColumnFromDatabase(path(), "t", "A", 1); }));
            EXPECT_EQ(grid->Cols(), 2);
            EXPECT_EQ(column(1), QStringList({"1,1", "2,1", "3,1"}));
            // Removing a row gives the save a record to delete, yet it must still be refused
            // before any change.
            grid->RemoveItem(1);
            EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidName, [&] { grid->SaveToDatabase(path(), "t"); }));
            EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidName, [&] { grid->SaveColumnToDatabase(path(), "t", 1); }));
            EXPECT_EQ(FileHash(path()), before);
            continue;
        }
        grid->LoadFromDatabase(path(), "t");
        EXPECT_EQ(column(1), QStringList({"r1", "r2", "r3"}));
        // This overwrites column 2, which held the first hiding field, with A and renames the
        // column A.
        grid->LoadColumnFromDatabase(path(), "t", "A", 2);
        EXPECT_EQ(column(2), QStringList({"r1", "r2", "r3"}));
        // One row fewer: the last record goes, the others keep their place
        // and the values of the fields the grid does not show.
        grid->setCols(2);
        grid->RemoveItem(3);
        grid->setTextMatrix(1, 1, "new1");
        grid->SaveToDatabase(path(), "t");
        SqliteProbe db(path(), false);
        // Sorted by the true record key, record 1 holds the new text with its hiding field kept at
        // 3, record 2 is unchanged, and record 3 is gone.
        EXPECT_EQ(db.rows("SELECT A, \"" + c.shadows[0] + "\" FROM t ORDER BY " + order),
                  QStringList({"new1|3", "r2|2"}));
    }
}

TEST_F(DatabaseTest, GridColumnsNamedRowidOidAndRowidTogetherCreateNoTable) {
    fillGrid(3, 4);
    grid->setDataColName(1, "rowid");
    grid->setDataColName(2, "OID");
    grid->setDataColName(3, "_rowid_");
    // The check happens before the file is created, so nothing is left behind.
    EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidName, [&] { grid->SaveToDatabase(path(), "t"); }));
    EXPECT_FALSE(QFile::exists(path()));
}

// ---- Texts UTF-8 cannot hold --------------------------------------------------------------------

TEST_F(DatabaseTest, HalfASurrogatePairFailsTheSaveInsteadOfBeingStoredAltered) {
    fillGrid();
    grid->SaveToDatabase(path(), "t");
    const QByteArray before = FileHash(path());
    // One case is a high half and one a low half, each standing alone.
    for (const char16_t half : {u'\xD83D', u'\xDE00'}) {
        SCOPED_TRACE(int(half));
        grid->setTextMatrix(2, 2, QStringLiteral("a") + QChar(half) + QStringLiteral("b"));
        // Both kinds of save are refused rather than storing a changed text.
        EXPECT_TRUE(ExpectVbError(VbError::InvalidCall, [&] { grid->SaveToDatabase(path(), "t"); }));
        EXPECT_TRUE(ExpectVbError(VbError::InvalidCall, [&] { grid->SaveColumnToDatabase(path(), "t", 2); }));
        EXPECT_EQ(FileHash(path()), before);
        EXPECT_TRUE(ExpectVbError(VbError::InvalidCall, [&] { grid->SaveToDatabase(path("new.db"), "t"); }));
        // The new file is refused before it is created or is removed again, since it does not
        // exist afterwards.
        EXPECT_FALSE(QFile::exists(path("new.db")));
    }
    // A whole pair is an ordinary character and comes back as it was.
    const QString smile = QStringLiteral("a\U0001F600b");
    grid->setTextMatrix(2, 2, smile);
    // The whole pair saves and loads back unchanged.
    grid->SaveToDatabase(path(), "t");
    grid->setTextMatrix(2, 2, "");
    grid->LoadFromDatabase(path(), "t");
    EXPECT_EQ(grid->TextMatrix(2, 2), smile);
}

// ---- A table too big for the grid ---------------------------------------------------------------

TEST_F(DatabaseTest, ATableBeyondTheCellLimitLeavesTheGridAsItWas) {
    {
        // 1000 fields and 50 000 records: with the fixed row and column,
        // 50 001 x 1001 cells, just beyond 50 000 000. Fields added after the
        // records keep the file small.
        SqliteProbe db(path());
        // The recursive query counts k from 1 to 50000 and inserts one record per value, all in a
        // single transaction.
        db.exec("BEGIN; CREATE TABLE t (f0 TEXT);"
                "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 50000)"
                " INSERT INTO t SELECT 'x' FROM n;");
        for (int i = 1; i < 1000; ++i) db.exec(QStringLiteral("ALTER TABLE t ADD COLUMN f%1 TEXT").arg(i));
        db.exec("COMMIT");
    }
    fillGrid(3, 3);
    // The load is refused before the grid's size or cells change.
    EXPECT_TRUE(ExpectVbError(VbError::InvalidCall, [&] { grid->LoadFromDatabase(path(), "t"); }));
    ASSERT_EQ(grid->Rows(), 3);
    ASSERT_EQ(grid->Cols(), 3);
    EXPECT_EQ(grid->DataColName(1), "A");
    EXPECT_EQ(column(1), QStringList({"1,1", "2,1"}));
}

// ---- Another program at the new file --------------------------------------------------------

// A VFS over the default one that lets another program act at the moment the
// control's connection opens its main database file.
class Interloper {
public:
    explicit Interloper(std::function<void(const char*)> act) {
        // The current default VFS is both copied and kept, so every operation except opening goes
        // to the real one.
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        // The copy keeps the real VFS's file size and other methods; only its name, list link and
        // open method are replaced.
        vfs_.zName = "interloper";
        vfs_.pNext = nullptr;
        vfs_.xOpen = &Interloper::Open;
        act_ = std::move(act);
        // Registering as the default makes the grid's connection, and any connection the action
        // itself opens, use this VFS.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~Interloper() {
        sqlite3_vfs_unregister(&vfs_);
        // Making the real VFS the default again means later connections bypass the interloper.
        sqlite3_vfs_register(real_, 1);
        act_ = nullptr;
    }

private:
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        // exchange clears the action before it runs, so it fires only on the first main-database
        // open; an open made inside the action then goes straight to the real VFS.
        if (act_ && (flags & SQLITE_OPEN_MAIN_DB)) std::exchange(act_, nullptr)(name);
        return real_->xOpen(real_, name, file, flags, outFlags);
    }
    // The state is static because the open callback receives no pointer to this object, so only
    // one Interloper may exist at a time.
    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline std::function<void(const char*)> act_;
};

// A save that fails removes the file it made, but never one that another
// program made or committed into meanwhile.
TEST_F(DatabaseTest, AFailedSaveRemovesOnlyTheEmptyFileItMadeItself) {
    const struct {
        const char* name;
        std::function<void(const QString&)> other;  // what the other program does to the path
        bool kept;
    } cases[] = {
        {"nothing", [](const QString&) {}, false},
        {"commits a table into the new file",
         [](const QString& file) {
             SqliteProbe other(file);
             other.exec("CREATE TABLE theirs (x TEXT); INSERT INTO theirs VALUES ('mine');");
         },
         true},
        {"puts a database of its own in its place",
         [](const QString& file) {
             QFile::remove(file);
             SqliteProbe other(file);
             other.exec("CREATE TABLE theirs (x TEXT); INSERT INTO theirs VALUES ('mine');");
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        fillGrid();
        // The wrong size makes the save fail only after the file is open, which is when the other
        // program's action has already run.
        grid->setDataColSize(2, -1);  // fails once the file is open
        {
            // The interloper's scope ends before the checks below, so the probes there open the
            // file through the real VFS.
            Interloper interloper([&](const char* name) { c.other(QString::fromUtf8(name)); });
            EXPECT_TRUE(ExpectVbError(Cellaro::dbInvalidSize, [&] { grid->SaveToDatabase(path(), "t"); }));
        }
        // The file is removed only when the other program did nothing.
        EXPECT_EQ(QFile::exists(path()), c.kept);
        if (c.kept) {
            EXPECT_EQ(SqliteProbe(path(), false).rows("SELECT x FROM theirs"), QStringList{"mine"});
        }
    }
}

// ---- Folders the user may not enter ---------------------------------------------------------

TEST_F(DatabaseTest, AFolderTheUserMayNotEnterIsAPermissionError) {
    fillGrid();
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    // The database is created before the folder's permissions are taken away.
    grid->SaveToDatabase(locked + "/data.db", "t");
    // With mode 0, no user can enter the folder or list it.
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0), 0);
    // The steps run inside the lambda given to InChildWithoutPrivileges, and each step's outcome
    // is collected into one string.
    const QString numbers = InChildWithoutPrivileges([&] {
        QStringList seen;
        const std::function<void()> steps[] = {
            [&] { grid->LoadFromDatabase(locked + "/data.db", "t"); },
            [&] { grid->LoadColumnFromDatabase(locked + "/data.db", "t", "A", 1); },
            [&] { grid->LoadFromDatabase(locked + "/missing.db", "t"); },
            [&] { grid->SaveToDatabase(locked + "/data.db", "t"); },
            [&] { grid->SaveToDatabase(locked + "/new.db", "t"); },
        };
        for (const auto& step : steps) {
            try {
                step();
                seen << "none";
            } catch (const VbError& e) {
                // Each failed step records its error number, and each step that succeeds records
                // "none".
                seen << QString::number(e.number());
            }
        }
        seen << (grid->IsTableExist(locked + "/data.db", "t") ? "exists" : "no");
        return seen.join(' ');
    });
    // Access is restored right away so the rest of the test and the removal of the temporary
    // folder can reach the files.
    chmod(QFile::encodeName(locked).constData(), 0700);
    // Every load and save reports the same error number, and the table cannot be seen.
    EXPECT_EQ(numbers, "3051 3051 3051 3051 3051 no");
    // Nor may a user create a file in a folder that is not theirs to write.
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString created = InChildWithoutPrivileges([&] {
        try {
            // The save must fail without creating the file.
            grid->SaveToDatabase(locked + "/new.db", "t");
            return QStringLiteral("none");
        } catch (const VbError& e) {
            return QString::number(e.number());
        }
    });
    EXPECT_EQ(created, "3051");
    EXPECT_FALSE(QFile::exists(locked + "/new.db"));
}

}  // namespace
