// Registers the control's class with the host's registry when the library is
// loaded, so that a host can create "prjVistel.Vistel" by name.
#include <Vistel/Vistel.h>

#include <ControlHost/ControlRegistry.h>

QString Vistel::ClassName() { return QStringLiteral("prjVistel.Vistel"); }

bool Vistel::RegisterClass() {
    return ControlHost::ControlRegistry::instance().registerClass(
        ClassName(), [](QWidget* parent) -> QWidget* { return new Vistel(parent); });
}

namespace {
[[maybe_unused]] const bool registeredOnLoad = Vistel::RegisterClass();
}  // namespace
