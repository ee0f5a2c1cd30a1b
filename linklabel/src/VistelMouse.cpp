// The control under the pointer and the keyboard: hovering, clicking and the
// mouse and key events it passes on to its host.
#include "VistelPrivate.h"

#include <Vistel/LinkPlatform.h>

#include <ControlHost/EventArguments.h>
#include <ControlHost/EventRaising.h>
#include <ControlHost/Twips.h>

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QTimer>

namespace {

float Twips(qreal pixels) { return float(pixels * ControlHost::TwipsPerPixel); }

}  // namespace

// The pointer is over the control when it lies inside the control's window
// rectangle on the screen, all four edges included. As in a window rectangle,
// right and bottom are left + width and top + height.
bool Vistel::Private::IsMouseOver() const {
    const QPoint cursor = VistelPlatform::CursorPosition();
    const QPoint topLeft = q->mapToGlobal(QPoint(0, 0));
    const int left = topLeft.x(), top = topLeft.y();
    const int right = left + q->width(), bottom = top + q->height();
    return left <= cursor.x() && cursor.x() <= right && top <= cursor.y() && cursor.y() <= bottom;
}

bool Vistel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != d->lblLink) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return d->OnLabelMouse(event);
    default:
        return QWidget::eventFilter(watched, event);
    }
}

bool Vistel::Private::OnLabelMouse(QEvent* event) {
    // A disabled label takes no part in the mouse's doings.
    if (!lblLink->isEnabled()) return false;

    auto* mouse = static_cast<QMouseEvent*>(event);
    const qint16 shift = ControlHost::ShiftFromQt(mouse->modifiers());
    const float x = Twips(mouse->position().x());
    const float y = Twips(mouse->position().y());
    QPointer<Vistel> self(q);  // a handler may delete the control
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) pressed = true;
        ControlHost::RaiseEvent(q, "MouseDown", [&] { emit q->MouseDown(ControlHost::ButtonsFromQt(mouse->button()), shift, x, y); });
        break;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click raises DblClick instead of
        // MouseDown, and its release raises no Click.
        pressed = false;
        ControlHost::RaiseEvent(q, "DblClick", [this] { emit q->DblClick(); });
        break;
    case QEvent::MouseButtonRelease: {
        const bool click = mouse->button() == Qt::LeftButton && pressed &&
                           lblLink->rect().contains(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton) pressed = false;
        ControlHost::RaiseEvent(q, "MouseUp", [&] { emit q->MouseUp(ControlHost::ButtonsFromQt(mouse->button()), shift, x, y); });
        if (click && self) OnClick();
        break;
    }
    case QEvent::MouseMove:
        OnMouseMove(mouse);
        break;
    default:
        break;
    }
    return true;
}

void Vistel::Private::OnMouseMove(QMouseEvent* event) {
    // Starting a running timer would restart its interval, so that steady
    // moving could hold the tick off for good.
    if (IsMouseOver() && !tmrMouseOver->isActive()) tmrMouseOver->start();
    ApplyUnderline(mouseOverUnderlined);
    ControlHost::RaiseEvent(q, "MouseMove", [&] {
        emit q->MouseMove(ControlHost::ButtonsFromQt(event->buttons()), ControlHost::ShiftFromQt(event->modifiers()),
                          Twips(event->position().x()), Twips(event->position().y()));
    });
}

// The tick runs from the event loop, so the window events that were waiting
// have had their turn before the pointer is tested.
void Vistel::Private::OnHoverTick() {
    if (IsMouseOver()) {
        ApplyBackground(mouseOverBackColor);
        ApplyTextColor(mouseOverForeColor);
        return;
    }
    ApplyBackground(backColor);
    ApplyTextColor(foreColor);
    ApplyUnderline(false);
    tmrMouseOver->stop();
}

// Types 0 and 1, and any type but 2 and 3, open the target and then raise
// Click; they never close the form (a contact link must not end the program
// whose main window holds it). Type 2 raises Click and then closes the form
// that holds the control; type 3 only raises Click.
void Vistel::Private::RaiseClick() {
    ControlHost::RaiseEvent(q, "Click", [this] { emit q->Click(); });
}

void Vistel::Private::OnClick() {
    QPointer<Vistel> self(q);
    switch (executeType) {
    case UNLOAD_CMD: {
        QPointer<QWidget> form(q->window());
        RaiseClick();
        if (self && form) form->close();
        break;
    }
    case CLICK_EVENT:
        RaiseClick();
        break;
    default:
        VistelPlatform::ExecuteLink(execute);
        if (self) RaiseClick();
        break;
    }
}

// Return, the keypad's Enter and Space, without a modifier, open the link as
// a click does: a link must work from the keyboard. A held key does not
// repeat it, and a KeyDown handler that clears KeyCode keeps the key from
// it. Every other key goes on to the form (Escape, Tab).
void Vistel::keyPressEvent(QKeyEvent* event) {
    qint16 keyCode = ControlHost::KeyCodeFromQt(event->key());
    qint16 shift = ControlHost::ShiftFromQt(event->modifiers());
    QPointer<Vistel> self(this);  // a handler may delete the control
    ControlHost::RaiseEvent(this, "KeyDown", [&] { emit KeyDown(keyCode, shift); });
    if (!self) return;
    const bool pressKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (pressKey && keyCode != 0 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat() && isEnabled()) d->OnClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The focus mark: a dotted frame around the control in the link's own text
// colour, drawn under the label's text, so that a keyboard user sees which
// link Return opens, and sees it as well as the text on any background.
void Vistel::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setPen(QPen(d->lblLink->palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
