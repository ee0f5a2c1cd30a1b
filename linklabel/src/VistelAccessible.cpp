/*
 * Gives assistive tools a view of each Vistel as a link with no children. InstallFactory registers
 * a factory once per process. That factory wraps any widget of class "Vistel" in VistelAccessible.
 * The interface names the link by its caption and marks it linked. Its press action goes through
 * OnClick, the same path a mouse click takes.
 */
#include "VistelAccessible.h"

#include "VistelPrivate.h"

#include <QAccessibleWidget>
#include <QLabel>

// A link with no children: the label inside is the link's text, not an
// object of its own, so a screen reader reads the caption once.
class VistelAccessible : public QAccessibleWidget {
public:
    explicit VistelAccessible(Vistel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    Vistel* link() const { return static_cast<Vistel*>(object()); }

    QString text(QAccessible::Text t) const override {
        QString own = QAccessibleWidget::text(t);
        // Only Name falls back to the caption, and only when the widget has no name of its own;
        // isValid guards against a widget already gone.
        if (t == QAccessible::Name && own.isEmpty() && isValid()) return link()->Caption();
        return own;
    }
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.linked = true;
        return st;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is listed first, and only while the control is enabled.
        if (isValid() && link()->isEnabled()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            // A tool that asks for press by name still gets nothing from a disabled control.
            if (isValid() && link()->isEnabled()) link()->d->OnClick();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

namespace {

QAccessibleInterface* VistelFactory(const QString& className, QObject* object) {
    // Other class names, null objects and non-widgets get nullptr, so another factory may answer.
    if (className != QLatin1String("Vistel") || !object || !object->isWidgetType()) return nullptr;
    return new VistelAccessible(static_cast<Vistel*>(object));
}

}  // namespace

namespace VistelAccessibility {

void InstallFactory() {
    // The initialiser runs on the first call only, so each new Vistel does not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(VistelFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace VistelAccessibility
