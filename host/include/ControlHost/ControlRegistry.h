#pragma once
// Creates controls by class name ("Cellaro_Control.Cellaro",
// "prjVistel.Vistel"). Each control library registers its classes when it is
// loaded; a host asks the registry for a new control, which starts from its
// stored settings when the host has them and from its defaults otherwise.
#include <ControlHost/Export.h>
#include <ControlHost/HostedControl.h>

#include <QWidget>
#include <map>
#include <mutex>

namespace ControlHost {

// Safe to use from several threads; a factory runs outside the registry's lock.
class CONTROLHOST_EXPORT ControlRegistry {
public:
    // Makes a new control owned by `parent`.
    using Factory = QWidget* (*)(QWidget* parent);

    static ControlRegistry& instance();

    // Registers `factory` under `className` (case does not matter). Returns
    // true when the name is now served by this factory, also when it already
    // was, so that a library can register from a static initialiser and again
    // on request; false, keeping the first, when another factory holds it.
    bool registerClass(const QString& className, Factory factory);
    // Removes the name when `factory` holds it (a library that unloads);
    // returns whether it did.
    bool unregisterClass(const QString& className, Factory factory);
    bool contains(const QString& className) const;
    // The registered names, in lower case.
    QStringList classNames() const;

    // A new control of the class, named `name` on its form, owned by
    // `parent`. With `bag` the control restores it (ReadProperties), without
    // it starts as newly placed (InitProperties). Throws VbError 429-like
    // (InvalidCall) for an unknown class name; errors of the control's
    // restoring reach the caller after the half-made control is deleted.
    QWidget* create(const QString& className, QWidget* parent, const QString& name,
                    const PropertyBag* bag = nullptr) const;

private:
    mutable std::mutex mutex_;
    std::map<QString, Factory> factories_;  // keyed by lower-case class name
};

// Registers a class for as long as its library is loaded: a control library
// holds one as a static object, which registers the class when the library is
// loaded and takes it back when it is unloaded, so that the registry never
// calls into a library that has gone.
class ClassRegistration {
public:
    ClassRegistration(QString className, ControlRegistry::Factory factory)
        : className_(std::move(className)), factory_(factory) {
        ControlRegistry::instance().registerClass(className_, factory_);
    }
    ~ClassRegistration() { ControlRegistry::instance().unregisterClass(className_, factory_); }
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

private:
    QString className_;
    ControlRegistry::Factory factory_;
};

}  // namespace ControlHost
