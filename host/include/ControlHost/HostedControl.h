#pragma once
/// @class ControlHost::HostedControl
/// What a control offers the form that holds it: starting as a freshly placed
/// control, restoring its stored settings and saving them. A control is a
/// QWidget that also derives from this class; it reports every property let or
/// set through its own `PropertyChanged(const QString& name)` Qt signal.
#include <ControlHost/Export.h>
#include <ControlHost/PropertyBag.h>

/// The control host layer that both control libraries rest on (library
/// ControlHost, find_package(ControlHost)): the property bag of a control's
/// stored settings, the registry that creates controls by class name, stored
/// colours, twips, the form font, Variant conversion and the raising of
/// events to a host's handlers.
namespace ControlHost {

class CONTROLHOST_EXPORT HostedControl {
public:
    virtual ~HostedControl();

    /// A control newly placed on a form: sets its designed defaults.
    /// ControlRegistry::create calls it when it has no stored settings.
    virtual void InitProperties() = 0;
    /// A control loaded with its form: sets the stored settings from `bag`,
    /// with each property's default for a name the bag lacks. Throws VbError
    /// 13 (or 6) for a stored value of the wrong kind (or out of range); the
    /// settings read before that one stay.
    virtual void ReadProperties(const PropertyBag& bag) = 0;
    /// Saving the form: writes into `bag` the settings that differ from their
    /// defaults and removes those equal to them.
    virtual void WriteProperties(PropertyBag& bag) const = 0;

    ///@{
    /// The name the form gives the control. ControlRegistry::create sets it
    /// to the name it also gives the widget as its objectName, before
    /// InitProperties or ReadProperties; empty for a control made otherwise
    /// until someone sets it. Setting it changes nothing else and notifies
    /// nothing.
    QString ExtenderName() const { return extenderName_; }
    void setExtenderName(const QString& name) { extenderName_ = name; }
    ///@}

private:
    QString extenderName_;
};

}  // namespace ControlHost
