#pragma once
// Keeps a window's keyboard focus where the user put it. Qt moves the focus
// by itself when the window is activated (the window manager activates it
// again when another window closes or its title bar is clicked: the control
// that had the focus, or else the first one in the Tab order, gets it) and
// when the focused control is disabled or hidden (the next one in the Tab
// order gets it). Such a move goes back to the control the user last chose in
// this window, or, when that one cannot take the focus now or the window
// refuses it, to no control at all: keys typed next then change nothing the
// user did not choose.

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class FocusKeeper : public QObject {
    Q_OBJECT

public:
    // Watches every control of `window`, also those created later (the
    // window owns the keeper).
    // `start` counts as the user's choice until the user makes one.
    FocusKeeper(QWidget* window, QWidget* start);

    // The window refuses to give the focus back to a control for which
    // `allowed` returns false (say, a field whose entry would clear results).
    void setReturnAllowed(std::function<bool(QWidget*)> allowed) { allowed_ = std::move(allowed); }

    // The control the user chose last, or null.
    QWidget* usersControl() const { return users_; }

signals:
    // The user moved the focus into `control` (by mouse, Tab, a shortcut or
    // the program's own setFocus), not Qt nor the window manager, and not a
    // popup (a menu, the calendar) giving the focus back as it closes.
    void UserEntered(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MayReturnTo(const QWidget* control) const;

    QWidget* window_;
    QPointer<QWidget> users_;
    std::function<bool(QWidget*)> allowed_;
    // The last focus loss was Qt moving on from a disabled or hidden control.
    bool leftByQt_ = false;
    // The keeper itself is moving the focus.
    bool moving_ = false;
};
