#include "EnterPressesButtons.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShortcut>

namespace {

class EnterKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries the keypad modifier; with any other
        // modifier the key means something else.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        // Space's click comes once, when the key is released; a held Enter
        // does not repeat it either.
        if (!key->isAutoRepeat() && button->isEnabled()) button->click();
        return true;
    }
};

}  // namespace

void PressButtonsWithEnter(QWidget* window) {
    auto* filter = new EnterKeyFilter(window);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) button->installEventFilter(filter);
}

void EscapePressesButton(QWidget* window, QAbstractButton* button) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, button, &QAbstractButton::click);
}
