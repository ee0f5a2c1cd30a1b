#pragma once
// The layout of a database table as the grid control sees it: a name, text
// fields with a name and a size, and records in the order of their rowid.
#include "DatabaseEngine.h"

#include <QString>

#include <vector>

namespace CellaroDatabase {

struct Field {
    QString name;
    qint32 size = 0;  // the declared size; 0 when the type declares none
};

// Sizes a created field may have; 0 declares no limit.
constexpr qint32 LargestFieldSize = 1000000000;

// The column definition of a field the control creates: its size in the
// declared type, so that it can be read back, and a CHECK constraint that
// makes the database refuse longer texts. VbError dbInvalidSize for a size
// outside 0 .. LargestFieldSize, dbInvalidName for a name CheckName refuses.
QByteArray FieldDefinition(const Field& field);
// The size in a declared type: the first number in parentheses ("TEXT(20)",
// "VARCHAR(30)"), 0 when there is none.
qint32 DeclaredSize(const QString& type);

// VbError dbDuplicateField when two of the fields have names SQLite takes
// as the same.
void CheckDistinct(const std::vector<Field>& fields);

// Whether the database holds a table named exactly `name`, letter case
// included.
bool HasTableExactly(Connection& db, const QString& name);
// The stored name of the table that SQLite finds by `name` (ASCII letters
// without regard to case); VbError dbItemNotFound when there is none.
QString FindTable(Connection& db, const QString& name);
// The table's fields in their order.
std::vector<Field> Fields(Connection& db, const QString& table);

// A new table with the fields in their order. The name taken by another
// table (letter case aside) or object: dbTableExists; refused: dbInvalidName;
// two fields of one name: dbDuplicateField.
void CreateTable(Connection& db, const QString& table, const std::vector<Field>& fields);
// A field appended to the table; the other fields stay as they are. A name
// that the table already has (letter case aside): dbDuplicateField.
void AddField(Connection& db, const QString& table, const Field& field, const std::vector<Field>& existing);

// How the table's rowid can be named in a statement: rowid, _rowid_ or oid,
// whichever no field of the table shadows. A field of one of these names
// always means the field, so a table with all three has no name left for
// its record order: VbError dbInvalidName, before anything is read or
// written (matching records by a text field would reorder or delete them).
// A table without any rowid fails in the statements that use it.
QByteArray RowIdName(const std::vector<Field>& fields, const QString& table);

}  // namespace CellaroDatabase
