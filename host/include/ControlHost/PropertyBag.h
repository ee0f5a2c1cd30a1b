#pragma once
// The design-time settings a form stores for each control it holds: named,
// typed values. Names match without regard to case; a value equal to its
// default is not stored, and reading an absent name gives the default. The
// text form is what a form file keeps.
#include <ControlHost/Export.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace ControlHost {

class CONTROLHOST_EXPORT PropertyBag {
public:
    // The stored value, or `defaultValue` when the bag has no such name.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = QVariant()) const;

    // Stores the value; a value equal to `defaultValue` (when one is given)
    // removes the name instead, so that only changed settings are kept.
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = QVariant());

    bool contains(const QString& name) const;
    void remove(const QString& name);
    void clear();
    bool isEmpty() const { return entries_.empty(); }
    // Names in the order they were first written.
    QStringList names() const;

    // One line per entry: `Name = value`. Strings are quoted ("..." with
    // backslash escapes), whole numbers plain, colours &HXXXXXXXX&, floating
    // values with a trailing #, True/False, Font(...), Bytes(base64),
    // Picture(base64 PNG).
    QString toText() const;
    // Reads the text form; nothing when a line cannot be read.
    static std::optional<PropertyBag> fromText(const QString& text, QString* error = nullptr);

    bool operator==(const PropertyBag& other) const;

private:
    struct Entry {
        QString name;
        QVariant value;
    };
    std::vector<Entry>::const_iterator find(const QString& name) const;
    std::vector<Entry> entries_;
};

}  // namespace ControlHost
