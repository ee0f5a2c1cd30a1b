// The readers of the values a form stores for its controls' properties: what
// each kind of stored value reads as, and which kinds each reader refuses
// with which error.
#include "ExpectVbError.h"

#include <ControlHost/StoredValues.h>

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <cstdint>
#include <limits>

using namespace ControlHost;

namespace {

// The five readers under test; ReaderNames must list them in this order, since a row's reader
// indexes it.
enum class Reader { Bool, Color, Text, Font, Picture };
const char* const ReaderNames[] = {"StoredBool", "StoredColor", "StoredText", "StoredFont", "StoredPicture"};

// What a reader made of a stored value, as a Variant that compares by
// content: a picture as its pixels.
QVariant ReadAs(Reader reader, const QVariant& stored) {
    // Each reader's result becomes a Variant. A picture is turned into an ARGB32 image, because
    // rows give expected pictures as images and compare their pixels.
    switch (reader) {
    case Reader::Bool: return StoredBool(stored);
    case Reader::Color: return StoredColor(stored);
    case Reader::Text: return StoredText(stored);
    case Reader::Font: return StoredFont(stored);
    case Reader::Picture: return StoredPicture(stored).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    // Reached only for a value outside the enumeration, which gives an empty Variant.
    return {};
}

// A solid image of the given size, used both to build stored pictures and as the expected read.
QImage Filled(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Bold and italic, so reading it back has to keep the style as well as the face and size.
QFont SavedFont() {
    QFont font(QStringLiteral("Liberation Sans"), 11);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// One case: the reader, the stored value, and either the expected read or, when error is nonzero,
// the VbError number it must throw; expected is then unused.
struct Row {
    const char* what;
    Reader reader;
    QVariant stored;
    QVariant expected;            // the value read, when error is 0
    std::int32_t error = 0;
};

TEST(StoredValues, EachReaderTakesTheKindsItAcceptsAndRefusesTheOthers) {
    // Built once and shared by rows of several readers, so the same stored font is refused by
    // every reader but Font.
    const QVariant empty;
    const QVariant font = QVariant::fromValue(SavedFont());
    const QVariant pixmap = QVariant::fromValue(QPixmap::fromImage(Filled(4, 3, Qt::red)));
    const QVariant image = QVariant::fromValue(Filled(5, 2, Qt::blue));
    // NaN reads as Overflow for a colour, not as a type mismatch.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Colours fold the two ranges onto one: qint32 -2147483633 plus 2^32 is 2147483663, which is
    // 0x8000000F, so both read alike. Anything below -2147483648 or above 4294967295 overflows.
    const Row rows[] = {
        // True or False: Booleans, their words in any case with blanks
        // around, numbers and numeric texts (only 0 is False), Empty.
        {"Boolean True", Reader::Bool, true, true},
        {"Boolean False", Reader::Bool, false, false},
        {"word TRUE", Reader::Bool, QStringLiteral("TRUE"), true},
        {"word false with blanks", Reader::Bool, QStringLiteral(" false "), false},
        {"number 0", Reader::Bool, 0, false},
        {"number -1", Reader::Bool, -1, true},
        {"number 0,25", Reader::Bool, 0.25, true},
        {"numeric text 0", Reader::Bool, QStringLiteral("0"), false},
        {"numeric text 2,5", Reader::Bool, QStringLiteral("2,5"), true},
        {"Empty", Reader::Bool, empty, false},
        {"another word", Reader::Bool, QStringLiteral("maybe"), {}, VbError::TypeMismatch},
        {"empty text", Reader::Bool, QString(), {}, VbError::TypeMismatch},
        {"numeric text past the double range", Reader::Bool, QStringLiteral("1E400"), {}, VbError::Overflow},
        {"a font", Reader::Bool, font, {}, VbError::TypeMismatch},

        // Colours: the signed and the unsigned 32-bit range, whole numbers
        // rounded with halves to even.
        {"unsigned system colour", Reader::Color, quint32(0x8000000F), quint32(0x8000000F)},
        {"the same as a negative Long", Reader::Color, qint32(-2147483633), quint32(0x8000000F)},
        {"red-green-blue", Reader::Color, qint32(0x00C0C0C0), quint32(0x00C0C0C0)},
        {"lowest Long", Reader::Color, qint64(-2147483648LL), quint32(0x80000000)},
        {"below the lowest Long", Reader::Color, qint64(-2147483649LL), {}, VbError::Overflow},
        {"highest unsigned", Reader::Color, qint64(4294967295LL), quint32(0xFFFFFFFF)},
        {"above the highest unsigned", Reader::Color, qint64(4294967296LL), {}, VbError::Overflow},
        {"far above", Reader::Color, qint64(1) << 40, {}, VbError::Overflow},
        {"half to even below", Reader::Color, 2.5, quint32(2)},
        {"half to even above", Reader::Color, 3.5, quint32(4)},
        {"not a number", Reader::Color, nan, {}, VbError::Overflow},
        {"numeric text", Reader::Color, QStringLiteral("255"), quint32(255)},
        {"True is -1", Reader::Color, true, quint32(0xFFFFFFFF)},
        {"Empty is black", Reader::Color, empty, quint32(0)},
        {"a colour name", Reader::Color, QStringLiteral("blue"), {}, VbError::TypeMismatch},
        {"a font", Reader::Color, font, {}, VbError::TypeMismatch},

        // Texts: as stored; Booleans and numbers as the system writes them.
        {"text", Reader::Text, QStringLiteral("Написать автору"), QStringLiteral("Написать автору")},
        {"empty text", Reader::Text, QString(), QString()},
        {"Empty", Reader::Text, empty, QString()},
        {"Boolean True", Reader::Text, true, QStringLiteral("True")},
        {"Boolean False", Reader::Text, false, QStringLiteral("False")},
        {"whole number", Reader::Text, qint32(-42), QStringLiteral("-42")},
        {"16-bit number", Reader::Text, QVariant::fromValue(qint16(7)), QStringLiteral("7")},
        {"large whole number", Reader::Text, qint64(9007199254740993LL), QStringLiteral("9007199254740993")},
        {"fraction", Reader::Text, 2.5, QStringLiteral("2,5")},
        {"a font", Reader::Text, font, {}, VbError::TypeMismatch},
        {"a picture", Reader::Text, pixmap, {}, VbError::TypeMismatch},

        // Fonts: nothing but a font.
        {"font", Reader::Font, font, font},
        {"font name", Reader::Font, QStringLiteral("Liberation Sans"), {}, VbError::TypeMismatch},
        {"number", Reader::Font, 11, {}, VbError::TypeMismatch},
        {"Empty", Reader::Font, empty, {}, VbError::TypeMismatch},

        // Pictures: a pixmap or an image; Empty is no picture.
        {"pixmap", Reader::Picture, pixmap, Filled(4, 3, Qt::red)},
        {"image", Reader::Picture, image, Filled(5, 2, Qt::blue)},
        {"Empty", Reader::Picture, empty, QImage()},
        {"file name", Reader::Picture, QStringLiteral("hand.png"), {}, VbError::TypeMismatch},
        {"number", Reader::Picture, 0, {}, VbError::TypeMismatch},
        {"a font", Reader::Picture, font, {}, VbError::TypeMismatch},
    };
    // Rows run in table order; a failed EXPECT only marks the test, so later rows still run unless
    // an ASSERT stops it.
    for (const Row& row : rows) {
        // Names the reader and the case, so a failing expectation points at its row.
        SCOPED_TRACE(testing::Message() << ReaderNames[int(row.reader)] << ": " << row.what);
        if (row.error != 0) {
            // A row meant to fail must throw exactly its error number; the value read is thrown
            // away.
            EXPECT_TRUE(ExpectVbError(row.error, [&] { ReadAs(row.reader, row.stored); }));
            continue;
        }
        QVariant read;
        // An error from a row meant to succeed ends the whole test here, since ASSERT returns from
        // the test body instead of moving to the next row.
        ASSERT_FALSE(VbErrorNumber([&] { read = ReadAs(row.reader, row.stored); }));
        // The type is checked on its own, so a right value of the wrong type, such as a colour
        // read as a signed number, still fails.
        EXPECT_EQ(read.typeId(), row.expected.typeId());
        // Both values are printed as text to show what differs.
        EXPECT_TRUE(read == row.expected) << "read " << read.toString().toStdString() << ", expected "
                                          << row.expected.toString().toStdString();
    }
}

}  // namespace
