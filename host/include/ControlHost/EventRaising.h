#pragma once
/// @file
/// Raising a control's event to the host from inside the control's own
/// handling of a user's action or of a change of its state.
///
/// A host's handler may throw; the exception must neither reach Qt's event
/// loop, which does not carry exceptions, nor cut short the action that raised
/// the event (a click still closes the form, a sort still finishes). Both
/// controls raise their events through this one helper.
#include <ControlHost/Export.h>

#include <QByteArray>
#include <QMetaMethod>
#include <QObject>

#include <functional>
#include <utility>

namespace ControlHost {

/// Runs `raise` (the emission of the control's signal named `event`). Whatever
/// a handler throws ends that handler: it is written to the diagnostic output
/// as one qWarning line naming the control's class and the event (for a
/// VbError its number and description, for another std::exception its
/// what()), and RaiseEvent returns normally; handlers that had not run yet
/// for this emission do not run. `control` may be null. Never throws.
CONTROLHOST_EXPORT void RaiseEvent(const QObject* control, const char* event,
                                   const std::function<void()>& raise) noexcept;

/// A handler for a Qt connection that re-emits `signal` of `control` with the
/// arguments it receives, through RaiseEvent, to pass an inner widget's event
/// on as the control's own. By-reference arguments stay references, so that
/// the host's changes reach the caller. The handler keeps a plain pointer to
/// `control`: connect it with `control` as the context object, so that the
/// connection ends with the control.
template <class Control, class... Args>
auto EventRaiser(Control* control, void (Control::*signal)(Args...)) {
    const QByteArray event = QMetaMethod::fromSignal(signal).name();
    return [control, signal, event](Args... args) {
        RaiseEvent(control, event.constData(), [&] { (control->*signal)(std::forward<Args>(args)...); });
    };
}

}  // namespace ControlHost
