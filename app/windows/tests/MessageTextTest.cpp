#include "MessageText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A path in a message stands on a line of its own, so that the message box
// never breaks it inside a file name.
TEST(MessageText, APathGetsALineOfItsOwn) {
    const QString path = QStringLiteral("/home/u/Рабочий стол/pav6-annplat.txt");
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {"График платежей не сохранен.\nНе удалось записать файл " + path + ": файл слишком большой",
         "График платежей не сохранен.\nНе удалось записать файл\n" + path + "\nФайл слишком большой"},
        {"Не удалось сохранить настройки.\nНе удалось создать папку " + path,
         "Не удалось сохранить настройки.\nНе удалось создать папку\n" + path},
        {"Сохранено в файл PDF:\n" + path, "Сохранено в файл PDF:\n" + path},
        {path + " занят", path + "\nЗанят"},
        {"Не найдена папка рабочего стола", "Не найдена папка рабочего стола"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithPathOnItsOwnLine(c.text, path), c.shown);
    EXPECT_EQ(WithPathOnItsOwnLine(QStringLiteral("нет пути"), QString()), QStringLiteral("нет пути"));
}

// A long tooltip breaks at blanks into lines of at most ToolTipLineLength
// characters, its words all kept in their order; a short one stays as it is;
// a word longer than a line stands on a line of its own.
TEST(MessageText, ALongToolTipIsBrokenIntoShortLines) {
    const QString longWord(ToolTipLineLength + 5, QLatin1Char('x'));
    const QString exact(ToolTipLineLength, QLatin1Char('y'));
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"Коротко и ясно", {"Коротко и ясно"}},
        {exact, {exact}},
        {exact + " z", {exact, "z"}},
        {"a " + longWord + " b", {"a", longWord, "b"}},
        {QString(), {QString()}},
    };
    for (const auto& c : cases) EXPECT_EQ(WrappedToolTip(c.text).split('\n'), c.lines) << c.text.toStdString();
    const QString sentence = QStringLiteral("Полная стоимость кредита (ПСК) — годовая ставка ").repeated(8).trimmed();
    const QStringList lines = WrappedToolTip(sentence).split('\n');
    EXPECT_GT(lines.size(), 1);
    for (const QString& line : lines) EXPECT_LE(line.size(), ToolTipLineLength) << line.toStdString();
    EXPECT_EQ(lines.join(' '), sentence);
}

}  // namespace
