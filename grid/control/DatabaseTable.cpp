// Finding, reading and creating tables and their fields.
#include "DatabaseTable.h"

#include <Cellaro/Cellaro.h>

#include <QRegularExpression>

#include <algorithm>

namespace CellaroDatabase {

namespace {

// Whether the query, given `name` as ?1, finds a row.
bool Finds(Connection& db, const QByteArray& query, const QString& name) {
    // The UTF-8 bytes are held in a local because BindText needs them alive while the statement
    // steps. The result is whether the first step yields a row.
    Statement find(db, query, Cellaro::dbEngineError, "Не удалось прочитать список таблиц");
    const QByteArray utf8 = name.toUtf8();
    find.BindText(1, utf8);
    return find.Next();
}

// This matches any schema object (table, index, view or trigger) whose name equals `name` with
// ASCII case ignored. CreateTable uses it to tell a name that is already taken from one that is
// refused.
bool HasObjectLike(Connection& db, const QString& name) {
    return Finds(db, "SELECT 1 FROM main.sqlite_master WHERE name = ?1 COLLATE NOCASE", name);
}

bool HasFieldLike(const std::vector<Field>& fields, const QString& name) {
    return std::any_of(fields.begin(), fields.end(), [&](const Field& f) { return SameName(f.name, name); });
}

}  // namespace

// The size is checked before anything is built. {"Name", 20} gives "Name" TEXT(20)
// CHECK(length("Name") <= 20), and size 0 gives "Name" TEXT with no check.
QByteArray FieldDefinition(const Field& field) {
    CheckName(field.name, "Имя поля");
    if (field.size < 0 || field.size > LargestFieldSize)
        throw VbError(Cellaro::dbInvalidSize, "Недопустимый размер поля «" + field.name.toStdString() +
                                                  "»: " + std::to_string(field.size));
    const QByteArray name = QuotedName(field.name);
    if (field.size == 0) return name + " TEXT";
    const QByteArray size = QByteArray::number(field.size);
    return name + " TEXT(" + size + ") CHECK(length(" + name + ") <= " + size + ")";
}

qint32 DeclaredSize(const QString& type) {
    // This takes the first parenthesised run of 1 to 9 digits followed by a comma or a closing
    // parenthesis. "DECIMAL(10,2)" gives 10 and "TEXT" gives 0. Ten or more digits do not match,
    // so toInt always fits.
    static const QRegularExpression number(QStringLiteral("\\(\\s*(\\d{1,9})\\s*[,)]"));
    const QRegularExpressionMatch match = number.match(type);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Each pair is compared once. The error names the later field of the pair.
void CheckDistinct(const std::vector<Field>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (SameName(fields[i].name, fields[j].name))
                throw VbError(Cellaro::dbDuplicateField, "Имя поля повторяется: «" + fields[i].name.toStdString() + "»");
}

bool HasTableExactly(Connection& db, const QString& name) {
    // = compares the stored bytes, so letter case counts.
    return Finds(db, "SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = ?1", name);
}

// The stored spelling is returned, so a search for orders that finds Orders yields Orders, which
// later statements quote.
QString FindTable(Connection& db, const QString& name) {
    Statement find(db, "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                   Cellaro::dbEngineError, "Не удалось прочитать список таблиц");
    const QByteArray utf8 = name.toUtf8();
    find.BindText(1, utf8);
    if (!find.Next()) throw VbError(Cellaro::dbItemNotFound, "Таблица «" + name.toStdString() + "» не найдена");
    return find.Text(0);
}

// The table name is bound as a parameter. Ordering by cid gives declaration order, and each size
// comes from the declared type through DeclaredSize.
std::vector<Field> Fields(Connection& db, const QString& table) {
    Statement read(db, "SELECT name, type FROM pragma_table_info(?1, 'main') ORDER BY cid", Cellaro::dbEngineError,
                   "Не удалось прочитать поля таблицы");
    const QByteArray utf8 = table.toUtf8();
    read.BindText(1, utf8);
    std::vector<Field> fields;
    while (read.Next()) fields.push_back({read.Text(0), DeclaredSize(read.Text(1))});
    return fields;
}

// A refused CREATE is reported as dbInvalidName. It is turned into dbTableExists when some object
// already holds the name with letter case aside.
void CreateTable(Connection& db, const QString& table, const std::vector<Field>& fields) {
    CheckName(table, "Имя таблицы");
    QByteArray sql = "CREATE TABLE " + QuotedName(table) + " (";
    CheckDistinct(fields);
    for (std::size_t i = 0; i < fields.size(); ++i) sql += (i ? ", " : "") + FieldDefinition(fields[i]);
    sql += ')';
    try {
        db.Execute(sql, Cellaro::dbInvalidName, "Не удалось создать таблицу");
    } catch (const VbError& e) {
        if (e.number() == Cellaro::dbInvalidName && HasObjectLike(db, table))
            throw VbError(Cellaro::dbTableExists, e.description());
        throw;
    }
}

// The error number is chosen before running: dbDuplicateField when `existing` already has the name
// with case ignored, otherwise dbInvalidName. `existing` must be the current layout, which is why
// SaveFields appends each added field.
void AddField(Connection& db, const QString& table, const Field& field, const std::vector<Field>& existing) {
    const QByteArray sql = "ALTER TABLE " + QuotedName(table) + " ADD COLUMN " + FieldDefinition(field);
    const std::int32_t refused = HasFieldLike(existing, field.name) ? Cellaro::dbDuplicateField : Cellaro::dbInvalidName;
    db.Execute(sql, refused, "Не удалось добавить поле");
}

// The names are tried in order. A table with a field named rowid gets _rowid_, and one with rowid
// and _rowid_ fields gets oid.
QByteArray RowIdName(const std::vector<Field>& fields, const QString& table) {
    for (const char* name : {"rowid", "_rowid_", "oid"})
        if (!HasFieldLike(fields, QString::fromLatin1(name))) return name;
    throw VbError(Cellaro::dbInvalidName, "Поля rowid, _rowid_ и oid таблицы «" + table.toStdString() +
                                              "» закрывают номера ее записей: порядок записей недоступен");
}

}  // namespace CellaroDatabase
