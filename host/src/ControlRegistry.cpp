#include <ControlHost/ControlRegistry.h>
#include <PavoraCore/VbError.h>

#include <memory>

namespace ControlHost {

ControlRegistry& ControlRegistry::instance() {
    static ControlRegistry registry;
    return registry;
}

bool ControlRegistry::registerClass(const QString& className, Factory factory) {
    factories_[className.toLower()] = std::move(factory);
    return true;
}

bool ControlRegistry::contains(const QString& className) const { return factories_.count(className.toLower()) != 0; }

QStringList ControlRegistry::classNames() const {
    QStringList names;
    for (const auto& entry : factories_) names << entry.first;
    return names;
}

QWidget* ControlRegistry::create(const QString& className, QWidget* parent, const QString& name,
                                 const PropertyBag* bag) const {
    const auto it = factories_.find(className.toLower());
    if (it == factories_.end())
        throw VbError(VbError::InvalidCall,
                      QStringLiteral("Класс элемента управления «%1» не зарегистрирован").arg(className).toStdString());
    std::unique_ptr<QWidget> widget(it->second(parent));
    widget->setObjectName(name);
    if (auto* control = dynamic_cast<HostedControl*>(widget.get())) {
        control->setExtenderName(name);
        if (bag)
            control->ReadProperties(*bag);
        else
            control->InitProperties();
    }
    return widget.release();
}

}  // namespace ControlHost
