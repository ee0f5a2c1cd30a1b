#include "CellNumber.h"

#include <cmath>

bool ReadCellNumber(const QString& text, double* value) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    // Only digits, one separator, a leading sign and an exponent: rules out
    // "inf", "nan" and hexadecimal forms that toDouble would otherwise take.
    for (QChar ch : t) {
        const char16_t c = ch.unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'-' || c == u'+' || c == u'e' ||
              c == u'E'))
            return false;
    }
    QString normal = t;
    normal.replace(u',', u'.');
    bool ok = false;
    const double v = normal.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    *value = v;
    return true;
}
