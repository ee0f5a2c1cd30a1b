#include "FocusKeeper.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QWidget>

// Watching the application's events sees also the controls a window creates
// later (a chart shown on demand).
FocusKeeper::FocusKeeper(QWidget* window, QWidget* start) : QObject(window), window_(window), users_(start) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FocusKeeper::MayReturnTo(const QWidget* control) const {
    return control && control->window() == window_ && control->isEnabled() && control->isVisible() &&
           control->focusPolicy() != Qt::NoFocus && (!allowed_ || allowed_(const_cast<QWidget*>(control)));
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    if (!watched->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(watched);
    // A popup of a control (a calendar, a menu) is a window of its own.
    if (control == window_ || control->window() != window_) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const bool tabMove = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;

    if (event->type() == QEvent::FocusOut) {
        // The control never saw the focus the keeper took back at once.
        if (moving_) return true;
        // The user cannot Tab away from a control that takes no keys.
        leftByQt_ = tabMove && (!control->isEnabled() || !control->isVisible());
        return false;
    }

    if (moving_) return false;
    const bool byQt = reason == Qt::ActiveWindowFocusReason || (tabMove && leftByQt_);
    leftByQt_ = false;
    if (!byQt) {
        if (reason == Qt::PopupFocusReason) return false;
        users_ = control;
        emit UserEntered(control);
        return false;
    }
    QWidget* target = MayReturnTo(users_) ? users_.data() : nullptr;
    if (target == control) return false;
    // Taken back before the control sees it, so it runs none of its own
    // reactions to the focus.
    QScopedValueRollback<bool> moving(moving_, true);
    if (target)
        target->setFocus(Qt::OtherFocusReason);
    else
        control->clearFocus();
    return true;
}
