#pragma once
/// @class ControlHost::PropertyBag
/// The design-time settings a form stores for each control it holds: named,
/// typed values. Names match without regard to case; a value equal to its
/// default is not stored, and reading an absent name gives the default. The
/// text form is what a form file keeps.
#include <ControlHost/Export.h>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace ControlHost {

class CONTROLHOST_EXPORT PropertyBag {
public:
    /// The stored value as it was written (no conversion), or `defaultValue`
    /// when the bag has no such name.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = QVariant()) const;

    /// Stores the value under the name; a name already there keeps its place
    /// and its first spelling. A value equal to `defaultValue` (when one is
    /// given) removes the name instead, so that only changed settings are
    /// kept; without a default the value is always stored.
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = QVariant());

    /// Whether the bag holds the name.
    bool contains(const QString& name) const;
    /// Drops the name, if the bag holds it.
    void remove(const QString& name);
    /// Drops every entry.
    void clear();
    /// Whether the bag holds no entry at all.
    bool isEmpty() const { return entries_.empty(); }
    /// Names in the order they were first written, spelled as first written.
    QStringList names() const;

    /// The text form, one line per entry in the order of names(), each ending
    /// in a line feed: `Name = value`. Texts (and any kind not listed here)
    /// are quoted ("..." with backslash escapes for quote, backslash, CR, LF
    /// and tab); signed whole numbers are plain; unsigned ones, the colours,
    /// are &HXXXXXXXX& (at least eight hexadecimal digits); floating values
    /// have a trailing # (17 significant digits); Booleans are True or False;
    /// fonts Font("description"), byte arrays Bytes(base64), pictures and
    /// images Picture(base64 PNG); an Empty value is Empty.
    QString toText() const;
    /// Reads the text form back: blank lines are skipped, a name written twice
    /// keeps the later value. A whole number comes back as a 32-bit integer
    /// (a 64-bit one beyond that range), &H...& as an unsigned 32-bit integer
    /// (an unsigned 64-bit one beyond that range), a picture as an image.
    /// Nothing when a line cannot be read (also base64 with a character
    /// outside its alphabet, or &H...& beyond 64 bits); `error`, when given,
    /// then receives the line's number and text.
    static std::optional<PropertyBag> fromText(const QString& text, QString* error = nullptr);

    /// The same names (case does not matter) in the same order with equal
    /// values.
    bool operator==(const PropertyBag& other) const;

private:
    struct Entry {
        QString name;
        QString key;  ///< the name case-folded, under which the index finds it
        QVariant value;
    };
    ///@{
    /// The entry's position, or nothing; found through the index, so that
    /// reading a text form of n names costs n look-ups, not n * n compares.
    std::optional<std::size_t> find(const QString& name) const;
    void reindex();
    std::vector<Entry> entries_;
    QHash<QString, std::size_t> index_;  ///< key -> position in entries_
    ///@}
};

}  // namespace ControlHost
