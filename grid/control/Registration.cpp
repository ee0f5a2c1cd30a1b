// Registration of the class "Cellaro_Control.Cellaro" with the control host's
// registry: when the library is loaded, and on request.
#include <Cellaro/Cellaro.h>
#include <ControlHost/ControlRegistry.h>

QString Cellaro::ClassName() { return QStringLiteral("Cellaro_Control.Cellaro"); }

namespace {

QWidget* CreateCellaro(QWidget* parent) { return new Cellaro(parent); }

}  // namespace

bool Cellaro::RegisterClass() { return ControlHost::ControlRegistry::instance().registerClass(ClassName(), CreateCellaro); }

namespace {
[[maybe_unused]] const ControlHost::ClassRegistration RegisteredWhileLoaded(Cellaro::ClassName(), CreateCellaro);
}  // namespace
