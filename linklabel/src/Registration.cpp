// Registers the control's class with the host's registry when the library is
// loaded, so that a host can create "prjVistel.Vistel" by name.
#include <Vistel/Vistel.h>

#include <ControlHost/ControlRegistry.h>

QString Vistel::ClassName() { return QStringLiteral("prjVistel.Vistel"); }

namespace {

QWidget* CreateVistel(QWidget* parent) { return new Vistel(parent); }

// Registers the class when the library is loaded and takes it back when the
// library is unloaded, so that the registry never calls into a library that
// has gone.
struct ClassRegistration {
    ClassRegistration() { Vistel::RegisterClass(); }
    ~ClassRegistration() { ControlHost::ControlRegistry::instance().unregisterClass(Vistel::ClassName(), CreateVistel); }
};

}  // namespace

bool Vistel::RegisterClass() { return ControlHost::ControlRegistry::instance().registerClass(ClassName(), CreateVistel); }

namespace {
[[maybe_unused]] const ClassRegistration RegisteredWhileLoaded;
}  // namespace
