// grab_screen FILE [WIDTHxHEIGHT]: saves a picture of the X display as PNG,
// the whole display or its top left WIDTH x HEIGHT pixels, for the README's
// screenshot of Qt Designer (scripts/designer-screenshot.sh).
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QSize size(-1, -1);  // the whole display
    if (argc == 3) {
        const QStringList parts = QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x'));
        bool wide = false, high = false;
        if (parts.size() == 2) size = QSize(parts[0].toInt(&wide), parts[1].toInt(&high));
        if (!wide || !high || size.isEmpty()) argc = 0;
    }
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: grab_screen FILE [WIDTHxHEIGHT]\n");
        return 2;
    }
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, size.width(), size.height());
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "grab_screen: no picture of the display written to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
