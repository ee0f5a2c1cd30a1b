#include "WindowMode.h"

#include "CommandLineOption.h"
#include "Form1.h"
#include "Settings.h"

#include <ControlHost/FontMapping.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QtDebug>

namespace {

// The visible window opened last: a schedule window when one is open.
QWidget* WindowToPicture(QWidget* main) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != main && window->isVisible() && window->isWindow() && !window->inherits("QMenu"))
            return window;
    return main;
}

bool ClickButton(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        if (auto* button = window->findChild<QAbstractButton*>(name)) {
            button->click();
            return true;
        }
    }
    return false;
}

// The scripted run: the clicks, then the picture.
int RunScript(Form1& form, const WindowOptions& options) {
    for (const QString& name : options.clicks) {
        QApplication::processEvents();
        if (!ClickButton(name)) {
            qWarning().noquote() << "orvel: нет кнопки" << name;
            return 1;
        }
    }
    QApplication::processEvents();
    if (options.screenshot.isEmpty()) return -1;
    if (!WindowToPicture(&form)->grab().save(options.screenshot)) {
        qWarning().noquote() << "orvel: не удалось записать" << options.screenshot;
        return 1;
    }
    return 0;
}

}  // namespace

bool ParseWindowOptions(const QStringList& args, WindowOptions& options, QString& error) {
    for (int i = 0; i < args.size(); ++i) {
        const CommandLineOption word = SplitOption(args[i]);
        const QString& option = word.name;
        QString* target = nullptr;
        if (option == QLatin1String("--settings")) target = &options.settingsPath;
        else if (option == QLatin1String("--screenshot")) target = &options.screenshot;
        else if (option != QLatin1String("--click")) {
            error = QStringLiteral("неизвестный параметр «%1»").arg(args[i]);
            return false;
        }
        const std::optional<QString> taken = TakeOptionValue(args, i, word, error);
        if (!taken) return false;
        const QString& value = *taken;
        if (value.isEmpty()) {
            error = QStringLiteral("%1: пустое значение").arg(option);
            return false;
        }
        if (target) *target = value;
        else options.clicks << value;
    }
    return true;
}

QString WindowUsage() {
    return QStringLiteral("Использование: orvel [--settings ФАЙЛ]\n");
}

int RunWindowMode(int& argc, char** argv, const WindowOptions& options) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvel"));
    QApplication::setDesktopFileName(QStringLiteral("orvel"));
    ControlHost::InstallFontSubstitutions();

    Form1 form(options.settingsPath.isEmpty() ? DefaultSettingsPath() : options.settingsPath);
    form.show();
    if (!options.clicks.isEmpty() || !options.screenshot.isEmpty()) {
        int status = -1;
        QTimer::singleShot(0, &form, [&] {
            status = RunScript(form, options);
            if (status >= 0) QCoreApplication::exit(status);
        });
        const int result = app.exec();
        return status >= 0 ? status : result;
    }
    return app.exec();
}
