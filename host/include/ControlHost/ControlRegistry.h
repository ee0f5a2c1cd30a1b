#pragma once
// Creates controls by class name ("Cellaro_Control.Cellaro",
// "prjVistel.Vistel"). Each control library registers its classes when it is
// loaded; a host asks the registry for a new control, which starts from its
// stored settings when the host has them and from its defaults otherwise.
#include <ControlHost/Export.h>
#include <ControlHost/HostedControl.h>

#include <QWidget>
#include <functional>
#include <map>

namespace ControlHost {

class CONTROLHOST_EXPORT ControlRegistry {
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;

    static ControlRegistry& instance();

    // Returns true, so that a library can register from a static initialiser.
    bool registerClass(const QString& className, Factory factory);
    bool contains(const QString& className) const;
    QStringList classNames() const;

    // A new control of the class, named `name` on its form, owned by
    // `parent`. With `bag` the control restores it (ReadProperties), without
    // it starts as newly placed (InitProperties). Throws VbError 429-like
    // (InvalidCall) for an unknown class name; errors of the control's
    // restoring reach the caller after the half-made control is deleted.
    QWidget* create(const QString& className, QWidget* parent, const QString& name,
                    const PropertyBag* bag = nullptr) const;

private:
    std::map<QString, Factory> factories_;  // keyed by lower-case class name
};

}  // namespace ControlHost
