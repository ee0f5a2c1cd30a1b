#pragma once
// What a control offers the form that holds it: starting as a freshly placed
// control, restoring its stored settings and saving them. A control is a
// QWidget that also derives from this class; it reports every property let or
// set through its own `PropertyChanged(const QString& name)` Qt signal.
#include <ControlHost/Export.h>
#include <ControlHost/PropertyBag.h>

namespace ControlHost {

class CONTROLHOST_EXPORT HostedControl {
public:
    virtual ~HostedControl();

    // A control newly placed on a form: its designed defaults.
    virtual void InitProperties() = 0;
    // A control loaded with its form: the stored settings.
    virtual void ReadProperties(const PropertyBag& bag) = 0;
    // Saving the form: the settings that differ from their defaults.
    virtual void WriteProperties(PropertyBag& bag) const = 0;

    // The name the form gives the control (the widget's objectName).
    QString ExtenderName() const { return extenderName_; }
    void setExtenderName(const QString& name) { extenderName_ = name; }

private:
    QString extenderName_;
};

}  // namespace ControlHost
