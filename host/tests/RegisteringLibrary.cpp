// A stand-in for a control library: it registers one class while it is
// loaded, as Cellaro and Vistel do.
#include <ControlHost/ControlRegistry.h>

namespace {

QWidget* CreateLoaded(QWidget* parent) { return new QWidget(parent); }

[[maybe_unused]] const ControlHost::ClassRegistration RegisteredWhileLoaded(QStringLiteral("probe.FromLibrary"),
                                                                             CreateLoaded);

}  // namespace
