/*
 * Runs a host's handler for a control's event so that no exception reaches the control's code.
 * Each failure becomes one qWarning line naming the control's class, or "control" when there is
 * none, the event and the failure. The caller then carries on.
 */
#include <ControlHost/EventRaising.h>

#include <PavoraCore/VbError.h>

#include <QDebug>

#include <exception>

namespace ControlHost {

namespace {

const char* ClassOf(const QObject* control) { return control ? control->metaObject()->className() : "control"; }

}  // namespace

void RaiseEvent(const QObject* control, const char* event, const std::function<void()>& raise) noexcept {
    // qWarning itself may throw (std::bad_alloc); nothing of that may leave here.
    try {
        try {
            raise();
        } catch (const VbError& error) {
            // A VbError reports its number and its description.
            qWarning("%s: the host's %s handler failed with error %d: %s", ClassOf(control), event,
                     int(error.number()), error.description().c_str());
        } catch (const std::exception& error) {
            qWarning("%s: the host's %s handler failed: %s", ClassOf(control), event, error.what());
        } catch (...) {
            qWarning("%s: the host's %s handler failed with an exception of unknown type", ClassOf(control), event);
        }
    } catch (...) {
    }
}

}  // namespace ControlHost
