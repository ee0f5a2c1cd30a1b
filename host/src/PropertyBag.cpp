/*
 * Keeps a control's saved properties as a list of name/value entries, with a case-insensitive
 * index, and converts the bag to and from text with one property per line. Entries keep the order
 * and name spelling of their first write. index_ maps each case-folded name to its entry's
 * position, so it must be rebuilt whenever an erase shifts positions. The text form writes each
 * value in a typed notation that ParseValue reads back: True/False, decimal integers, &H..& hex
 * for unsigned values, a trailing # for floating point, quoted strings, and Font(..), Bytes(..)
 * and Picture(..) wrappers. Some types come back wider than they were written.
 */
#include <ControlHost/PropertyBag.h>

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <algorithm>

namespace ControlHost {

namespace {

// Names match without regard to case: by their case-folded forms.
QString Key(const QString& name) { return name.toCaseFolded(); }

// Escapes the quote, the backslash and the three control characters, so the value stays on one
// line and Unquote can undo it. For example, a"b becomes "a\"b".
QString Quote(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default: out += c;
        }
    }
    return out + QLatin1Char('"');
}

std::optional<QString> Unquote(const QString& text) {
    if (text.size() < 2 || !text.startsWith(QLatin1Char('"')) || !text.endsWith(QLatin1Char('"'))) return std::nullopt;
    QString out;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            // A backslash just before the closing quote would escape it. The text `"a\"` has size
            // 4, so at i = 2 we get 2 + 2 >= 4 and it is rejected.
            if (i + 2 >= text.size()) return std::nullopt;
            const QChar e = text[++i];
            if (e == QLatin1Char('n')) c = QLatin1Char('\n');
            else if (e == QLatin1Char('r')) c = QLatin1Char('\r');
            else if (e == QLatin1Char('t')) c = QLatin1Char('\t');
            else c = e;
        } else if (c == QLatin1Char('"')) {
            // A bare quote inside the text means it was not written by Quote.
            return std::nullopt;
        }
        out += c;
    }
    return out;
}

QByteArray PngOf(const QVariant& value) {
    QImage image = value.typeId() == QMetaType::QPixmap ? value.value<QPixmap>().toImage() : value.value<QImage>();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString ValueText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar: return QString::number(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // An unsigned 255 is written as &H000000FF&. Width 8 is only a minimum, so a 64-bit value
        // can take more digits.
        return QStringLiteral("&H%1&").arg(value.toULongLong(), 8, 16, QLatin1Char('0')).toUpper();
    case QMetaType::Double:
    // 17 significant digits let a double read back unchanged: 0.1 is written as
    // 0.10000000000000001#. A Float reads back as a double.
    case QMetaType::Float: return QString::number(value.toDouble(), 'g', 17) + QLatin1Char('#');
    case QMetaType::QFont: return QStringLiteral("Font(%1)").arg(Quote(value.value<QFont>().toString()));
    case QMetaType::QByteArray: return QStringLiteral("Bytes(%1)").arg(QString::fromLatin1(value.toByteArray().toBase64()));
    case QMetaType::QPixmap:
    case QMetaType::QImage: return QStringLiteral("Picture(%1)").arg(QString::fromLatin1(PngOf(value).toBase64()));
    case QMetaType::UnknownType: return QStringLiteral("Empty");
    // Any other type is saved through its text form and reads back as a plain string.
    default: return Quote(value.toString());
    }
}

// The checks run in this order, so a quoted value stays a string even if its content looks like a
// number or a Font(..) wrapper.
std::optional<QVariant> ParseValue(const QString& text) {
    if (text == QLatin1String("True")) return QVariant(true);
    if (text == QLatin1String("False")) return QVariant(false);
    if (text == QLatin1String("Empty")) return QVariant();
    if (text.startsWith(QLatin1Char('"'))) {
        if (auto s = Unquote(text)) return QVariant(*s);
        return std::nullopt;
    }
    if (text.startsWith(QLatin1String("&H")) && text.endsWith(QLatin1Char('&'))) {
        bool ok = false;
        const qulonglong v = text.mid(2, text.size() - 3).toULongLong(&ok, 16);
        if (!ok) return std::nullopt;
        // "&H000000FF&" reads back as quint32 255. Only digits above 32 bits give a 64-bit
        // unsigned value.
        if (v > 0xFFFFFFFFull) return QVariant(v);  // written from a 64-bit value
        return QVariant(quint32(v));
    }
    if (text.endsWith(QLatin1Char('#'))) {
        bool ok = false;
        const double v = text.chopped(1).toDouble(&ok);
        if (!ok) return std::nullopt;
        return QVariant(v);
    }
    auto inner = [&](const char* head) -> std::optional<QString> {
        const QString prefix = QString::fromLatin1(head) + QLatin1Char('(');
        // Yields the text between "Head(" and the final parenthesis, or nothing if the value is
        // not wrapped that way.
        if (text.startsWith(prefix) && text.endsWith(QLatin1Char(')'))) return text.mid(prefix.size(), text.size() - prefix.size() - 1);
        return std::nullopt;
    };
    if (auto f = inner("Font")) {
        const auto description = Unquote(*f);
        QFont font;
        if (!description || !font.fromString(*description)) return std::nullopt;
        return QVariant(font);
    }
    if (auto b = inner("Bytes")) {
        // Strict decoding: any character that is not base64 rejects the line instead of being
        // skipped.
        const auto bytes = QByteArray::fromBase64Encoding(b->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes) return std::nullopt;
        return QVariant(*bytes);
    }
    if (auto p = inner("Picture")) {
        QImage image;
        if (!image.loadFromData(QByteArray::fromBase64(p->toLatin1()), "PNG")) return std::nullopt;
        return QVariant(image);
    }
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    // A plain integer becomes qint32 when it fits. "40000" gives qint32, "5000000000" gives
    // qlonglong, and a Short reads back as qint32.
    if (v >= INT32_MIN && v <= INT32_MAX) return QVariant(qint32(v));
    return QVariant(v);
}

}  // namespace

// Looks the name up by its case-folded form, so "caption" finds an entry written as "Caption".
std::optional<std::size_t> PropertyBag::find(const QString& name) const {
    const auto it = index_.constFind(Key(name));
    if (it == index_.constEnd()) return std::nullopt;
    return *it;
}

// Rebuilds every key-to-position pair from entries_ in order.
void PropertyBag::reindex() {
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) index_.insert(entries_[i].key, i);
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
    const auto at = find(name);
    return at ? entries_[*at].value : defaultValue;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) {
    // Only values that differ from a valid default are stored, and writing the default removes the
    // entry. With no valid default, every value is kept.
    if (defaultValue.isValid() && value == defaultValue) {
        remove(name);
        return;
    }
    if (const auto at = find(name)) {
        // An existing entry changes only its value. Its position and its first spelling of the
        // name stay.
        entries_[*at].value = value;
        return;
    }
    QString key = Key(name);
    index_.insert(key, entries_.size());
    entries_.push_back(Entry{name, std::move(key), value});
}

bool PropertyBag::contains(const QString& name) const { return find(name).has_value(); }

void PropertyBag::remove(const QString& name) {
    const auto at = find(name);
    if (!at) return;
    // The erase moves every later entry down one place. Without reindex the index would point at
    // the wrong entries or past the end.
    entries_.erase(entries_.begin() + std::ptrdiff_t(*at));
    reindex();
}

void PropertyBag::clear() {
    entries_.clear();
    index_.clear();
}

// Names come in their first-written spelling and in insertion order, which is also the order
// toText writes them.
QStringList PropertyBag::names() const {
    QStringList list;
    for (const Entry& e : entries_) list << e.name;
    return list;
}

QString PropertyBag::toText() const {
    QString text;
    for (const Entry& e : entries_) text += e.name + QStringLiteral(" = ") + ValueText(e.value) + QLatin1Char('\n');
    return text;
}

std::optional<PropertyBag> PropertyBag::fromText(const QString& text, QString* error) {
    PropertyBag bag;
    int number = 0;
    // Line numbers count from 1 and include blank lines, so an error names the line as it appears
    // in the text.
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty()) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The name ends at the first '=', so names cannot contain one, but values can. A line
        // starting with '=' has no name and fails.
        const QString name = eq > 0 ? line.left(eq).trimmed() : QString();
        const std::optional<QVariant> value = eq > 0 ? ParseValue(line.mid(eq + 1).trimmed()) : std::nullopt;
        if (name.isEmpty() || !value) {
            if (error) *error = QStringLiteral("строка %1: не удалось прочитать «%2»").arg(number).arg(line);
            return std::nullopt;
        }
        // A later line with the same name in any case updates the earlier entry instead of adding
        // one.
        bag.WriteProperty(name, *value);
    }
    return bag;
}

// Compares positions one by one on case-folded keys and values. Names differing only in case count
// as equal, while the same entries in another order do not.
bool PropertyBag::operator==(const PropertyBag& other) const {
    if (entries_.size() != other.entries_.size()) return false;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].key != other.entries_[i].key || entries_[i].value != other.entries_[i].value) return false;
    return true;
}

}  // namespace ControlHost
