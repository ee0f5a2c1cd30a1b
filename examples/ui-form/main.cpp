// A form from Qt Designer (schedule.ui beside the program) with a grid and a
// link label, loaded at run time. QUiLoader creates both controls through the
// Designer plugin of pavora-controls-dev, found in the designer/ folder of
// Qt's plugin path (QT_PLUGIN_PATH adds others).
//
//   ui-form [--quit]
//
// With --quit the program prints the controls' settings and ends.
#include <Cellaro/Cellaro.h>
#include <Vistel/Vistel.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QUiLoader>
#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFile file(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("schedule.ui")));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot open\n", qUtf8Printable(file.fileName()));
        return 1;
    }
    QUiLoader loader;
    std::unique_ptr<QWidget> form(loader.load(&file));
    if (!form) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(loader.errorString()));
        return 1;
    }
    auto* grid = form->findChild<Cellaro*>(QStringLiteral("Cellaro1"));
    auto* link = form->findChild<Vistel*>(QStringLiteral("Vistel1"));
    if (!grid || !link) {
        std::fprintf(stderr, "the form lacks its controls: is the Designer plugin installed?\n");
        return 1;
    }
    // The members read the stored settings; a colour is the stored number.
    std::printf("Cellaro1: %d x %d, BackColorSel %u\n", grid->Rows(), grid->Cols(), grid->BackColorSel());
    std::printf("Vistel1: %s -> %s\n", qUtf8Printable(link->Caption()), qUtf8Printable(link->Execute()));
    if (app.arguments().contains(QStringLiteral("--quit"))) return 0;
    form->show();
    return app.exec();
}
