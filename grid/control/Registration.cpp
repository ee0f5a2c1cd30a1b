// Registration of the class "Cellaro_Control.Cellaro" with the control host's
// registry: when the library is loaded, and on request.
#include <Cellaro/Cellaro.h>
#include <ControlHost/ControlRegistry.h>

QString Cellaro::ClassName() { return QStringLiteral("Cellaro_Control.Cellaro"); }

namespace {

QWidget* CreateCellaro(QWidget* parent) { return new Cellaro(parent); }

// Registers the class when the library is loaded and takes it back when the
// library is unloaded, so that the registry never calls into a library that
// has gone.
struct ClassRegistration {
    ClassRegistration() { Cellaro::RegisterClass(); }
    ~ClassRegistration() { ControlHost::ControlRegistry::instance().unregisterClass(Cellaro::ClassName(), CreateCellaro); }
};

}  // namespace

bool Cellaro::RegisterClass() { return ControlHost::ControlRegistry::instance().registerClass(ClassName(), CreateCellaro); }

namespace {
[[maybe_unused]] const ClassRegistration RegisteredWhileLoaded;
}  // namespace
