#include "SystemReason.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>

namespace {

struct Reason {
    int code;
    const char* text;
};

// One line per reason a user meets when a file cannot be written or read.
constexpr Reason Reasons[] = {
    {ENOSPC, "на диске нет места"},
    {EDQUOT, "превышена дисковая квота"},
    {EACCES, "нет доступа"},
    {EPERM, "нет доступа"},
    {EROFS, "файловая система доступна только для чтения"},
    {EFBIG, "файл слишком большой"},
    {ENOENT, "нет такого файла или папки"},
    {ENOTDIR, "часть пути не является папкой"},
    {EISDIR, "это папка"},
    {ELOOP, "слишком много ссылок"},
    {EMLINK, "слишком много ссылок"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {EMFILE, "открыто слишком много файлов"},
    {EIO, "ошибка ввода-вывода"},
};

const char* RussianText(int code) {
    for (const Reason& reason : Reasons)
        if (reason.code == code) return reason.text;
    return nullptr;
}

// The C library's text in the C locale, as Qt and an English environment
// write it; the locale's own text may differ.
QString EnglishText(int code) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return QString::fromLocal8Bit(c ? strerror_l(code, c) : std::strerror(code));
}

}  // namespace

QString SystemReasonText(int code) {
    if (const char* text = RussianText(code)) return QString::fromUtf8(text);
    return QString::fromLocal8Bit(std::strerror(code));
}

QString RussianSystemReason(const QString& reason) {
    const QString trimmed = reason.trimmed();
    for (const Reason& known : Reasons) {
        if (trimmed == EnglishText(known.code) || trimmed == QString::fromLocal8Bit(std::strerror(known.code)))
            return QString::fromUtf8(known.text);
    }
    return reason;
}
