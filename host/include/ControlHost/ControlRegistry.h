#pragma once
/// @file
/// Creates controls by class name ("Cellaro_Control.Cellaro",
/// "prjVistel.Vistel"). Each control library registers its classes when it is
/// loaded; a host asks the registry for a new control, which starts from its
/// stored settings when the host has them and from its defaults otherwise.
#include <ControlHost/Export.h>
#include <ControlHost/HostedControl.h>

#include <QWidget>
#include <map>
#include <mutex>

namespace ControlHost {

/// The table of class names and the factories that make their controls.
/// Safe to use from several threads; a factory runs outside the registry's
/// lock, so it may itself use the registry.
class CONTROLHOST_EXPORT ControlRegistry {
public:
    /// Makes a new control owned by `parent` (which may be null) and returns
    /// it; it must not return null.
    using Factory = QWidget* (*)(QWidget* parent);

    /// The one registry of the process, shared by every library that links
    /// the host layer; made on first use.
    static ControlRegistry& instance();

    /// Registers `factory` under `className` (case does not matter). Returns
    /// true when the name is now served by this factory, also when it already
    /// was, so that a library can register from a static initialiser and again
    /// on request; false, keeping the first, when another factory holds it,
    /// and false for a null factory.
    bool registerClass(const QString& className, Factory factory);
    /// Removes the name (case does not matter) when `factory` holds it, as a
    /// library does when it unloads; returns whether it did. A name held by
    /// another factory, or not registered, stays as it is.
    bool unregisterClass(const QString& className, Factory factory);
    /// Whether a factory serves the class name (case does not matter).
    bool contains(const QString& className) const;
    /// The registered names, in lower case, sorted.
    QStringList classNames() const;

    /// A new control of the class (case does not matter), owned by `parent`.
    /// Its objectName becomes `name`, the name it bears on its form; a control
    /// that derives from HostedControl also takes it as its ExtenderName and
    /// then, with `bag`, restores its stored settings (ReadProperties) or,
    /// without, starts as newly placed (InitProperties). Throws VbError 5
    /// (InvalidCall) for a class name nobody registered, and for a factory
    /// that makes no control. What the control's
    /// ReadProperties or InitProperties throws (VbError 13 or 6 for a stored
    /// value of the wrong kind) reaches the caller after the half-made
    /// control is deleted.
    QWidget* create(const QString& className, QWidget* parent, const QString& name,
                    const PropertyBag* bag = nullptr) const;

private:
    mutable std::mutex mutex_;
    std::map<QString, Factory> factories_;  ///< keyed by lower-case class name
};

/// Registers a class for as long as its library is loaded: a control library
/// holds one as a static object, which registers the class when the library is
/// loaded and takes it back when it is unloaded, so that the registry never
/// calls into a library that has gone.
class ClassRegistration {
public:
    /// Registers `factory` under `className` with ControlRegistry::instance().
    /// When another factory holds the name already, it keeps it and this
    /// object does nothing, now or when it goes.
    ClassRegistration(QString className, ControlRegistry::Factory factory)
        : className_(std::move(className)), factory_(factory) {
        ControlRegistry::instance().registerClass(className_, factory_);
    }
    /// Takes the name back, if this object's factory still holds it.
    ~ClassRegistration() { ControlRegistry::instance().unregisterClass(className_, factory_); }
    ///@{
    /// One object per registration: not copied, not assigned.
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;
    ///@}

private:
    QString className_;
    ControlRegistry::Factory factory_;
};

}  // namespace ControlHost
