/*
 * Exercises PropertyBag: names that ignore case, values equal to their default left out, and the
 * text form that toText writes and fromText reads back, with failures reported through an error
 * string.
 */
#include <ControlHost/PropertyBag.h>
#include <PavoraCore/VbError.h>

#include <QFont>
#include <QImage>
#include <gtest/gtest.h>

using namespace ControlHost;

TEST(PropertyBag, NamesIgnoreCaseAndDefaultsAreNotStored) {
    PropertyBag bag;
    // The third argument is the default; a value equal to it is not stored, yet reading with that
    // default still gives 2.
    bag.WriteProperty(QStringLiteral("Rows"), 2, 2);
    EXPECT_FALSE(bag.contains(QStringLiteral("rows")));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("ROWS"), 2).toInt(), 2);
    bag.WriteProperty(QStringLiteral("Rows"), 601, 2);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("rows"), 2).toInt(), 601);
    // Writing the default over a stored value removes the entry, whatever the case of the name.
    bag.WriteProperty(QStringLiteral("ROWS"), 2, 2);  // back to the default: removed
    EXPECT_TRUE(bag.isEmpty());
}

TEST(PropertyBag, TextFormRoundTripsEveryType) {
    PropertyBag bag;
    // Quotes, a backslash, a newline, a tab and Cyrillic letters must all survive escaping in the
    // text form.
    bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("Поле \"0\"\\\n\tx"));
    bag.WriteProperty(QStringLiteral("Cols"), qint32(7));
    bag.WriteProperty(QStringLiteral("Big"), qint64(1) << 40);
    bag.WriteProperty(QStringLiteral("BackColor"), quint32(0x8000000F));
    bag.WriteProperty(QStringLiteral("Huge"), quint64(0x100000000ull));
    bag.WriteProperty(QStringLiteral("Size"), 8.25);
    bag.WriteProperty(QStringLiteral("TextEdit"), false);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    bag.WriteProperty(QStringLiteral("Font"), font);
    bag.WriteProperty(QStringLiteral("Data"), QByteArray("\x00\x01\xFF", 3));
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    bag.WriteProperty(QStringLiteral("MouseIcon"), image);

    const QString text = bag.toText();
    QString error;
    const std::optional<PropertyBag> back = PropertyBag::fromText(text, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(back->names(), bag.names());
    for (const QString& name : bag.names()) {
        if (name == QLatin1String("MouseIcon")) continue;  // compared below
        EXPECT_EQ(back->ReadProperty(name), bag.ReadProperty(name)) << name.toStdString();
    }
    // 2^40 does not fit in 32 bits, so the 64-bit type must come back.
    EXPECT_EQ(back->ReadProperty(QStringLiteral("Big")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(back->ReadProperty(QStringLiteral("MouseIcon")).value<QImage>().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(text.contains(QStringLiteral("BackColor = &H8000000F&")));
}

TEST(PropertyBag, UnreadableTextIsRefused) {
    // Each text is malformed in one way: no value, no name, an unclosed string, bad hex digits, an
    // empty font name, an unknown word, unreadable bytes. Each must give no bag and a message.
    for (const char* text : {"Name", "= 5", "A = \"open", "A = &HZZ&", "A = Font(\"\")", "A = what", "A = Bytes(**)"}) {
        QString error;
        EXPECT_FALSE(PropertyBag::fromText(QString::fromUtf8(text), &error)) << text;
        EXPECT_FALSE(error.isEmpty());
    }
}

