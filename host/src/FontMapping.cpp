#include <ControlHost/FontMapping.h>

#include <QStringList>

namespace ControlHost {

void InstallFontSubstitutions() {
    // Liberation Sans keeps the classic metrics closest; DejaVu Sans is wider
    // but always there. Both carry Cyrillic letters.
    const QStringList faces{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    for (const char* name : {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Tahoma"})
        QFont::insertSubstitutions(QString::fromLatin1(name), faces);
}

QFont FormFont(const QString& name, double pointSize, bool bold) {
    InstallFontSubstitutions();
    QFont font(name);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace ControlHost
