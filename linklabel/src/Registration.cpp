// Registers the control's class with the host's registry when the library is
// loaded, so that a host can create "prjVistel.Vistel" by name.
#include <Vistel/Vistel.h>

#include <ControlHost/ControlRegistry.h>

QString Vistel::ClassName() { return QStringLiteral("prjVistel.Vistel"); }

namespace {

QWidget* CreateVistel(QWidget* parent) { return new Vistel(parent); }

}  // namespace

bool Vistel::RegisterClass() { return ControlHost::ControlRegistry::instance().registerClass(ClassName(), CreateVistel); }

namespace {
[[maybe_unused]] const ControlHost::ClassRegistration RegisteredWhileLoaded(Vistel::ClassName(), CreateVistel);
}  // namespace
