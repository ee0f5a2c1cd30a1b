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

}  // namespace
