#include "WindowMode.h"

#include "CommandLineOption.h"
#include "Form1.h"
#include "Settings.h"

#include <ControlHost/FontMapping.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QMouseEvent>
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

// Moves the mouse over the control named in "NAME@X,Y" to that point; a
// scroll area (a chart view) takes it on its viewport.
bool HoverOver(const QString& spec) {
    const qsizetype at = spec.lastIndexOf(QLatin1Char('@'));
    const QStringList xy = at < 0 ? QStringList() : spec.mid(at + 1).split(QLatin1Char(','));
    bool xOk = false, yOk = false;
    const QPoint point = xy.size() == 2 ? QPoint(xy[0].toInt(&xOk), xy[1].toInt(&yOk)) : QPoint();
    if (!xOk || !yOk) return false;
    const QString name = spec.left(at);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        QWidget* control = window->findChild<QWidget*>(name);
        if (!control || !control->isVisible()) continue;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) control = area->viewport();
        QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(control->mapToGlobal(point)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
        return true;
    }
    return false;
}

// The scripted run: the clicks, the mouse moves, then the picture.
int RunScript(Form1& form, const WindowOptions& options) {
    for (const QString& name : options.clicks) {
        QApplication::processEvents();
        if (!ClickButton(name)) {
            qWarning().noquote() << "orvel: нет кнопки" << name;
            return 1;
        }
    }
    for (const QString& spec : options.hovers) {
        QApplication::processEvents();
        if (!HoverOver(spec)) {
            qWarning().noquote() << "orvel: нет элемента или точки" << spec;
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
        else if (option != QLatin1String("--click") && option != QLatin1String("--hover")) {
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
        else if (option == QLatin1String("--hover")) options.hovers << value;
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
    if (!options.clicks.isEmpty() || !options.hovers.isEmpty() || !options.screenshot.isEmpty()) {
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
