// Registration of the class "Cellaro_Control.Cellaro" with the control host's
// registry: when the library is loaded, and on request.
#include <Cellaro/Cellaro.h>
#include <ControlHost/ControlRegistry.h>

QString Cellaro::ClassName() { return QStringLiteral("Cellaro_Control.Cellaro"); }

bool Cellaro::RegisterClass() {
    return ControlHost::ControlRegistry::instance().registerClass(
        ClassName(), [](QWidget* parent) -> QWidget* { return new Cellaro(parent); });
}

namespace {
[[maybe_unused]] const bool RegisteredOnLoad = Cellaro::RegisterClass();
}
