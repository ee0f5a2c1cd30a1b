#include <ControlHost/ControlRegistry.h>
#include <PavoraCore/VbError.h>

#include <memory>

namespace ControlHost {

ControlRegistry& ControlRegistry::instance() {
    static ControlRegistry registry;
    return registry;
}

bool ControlRegistry::registerClass(const QString& className, Factory factory) {
    if (!factory) return false;
    const std::lock_guard lock(mutex_);
    const auto [it, added] = factories_.emplace(className.toLower(), factory);
    return added || it->second == factory;
}

bool ControlRegistry::unregisterClass(const QString& className, Factory factory) {
    const std::lock_guard lock(mutex_);
    const auto it = factories_.find(className.toLower());
    if (it == factories_.end() || it->second != factory) return false;
    factories_.erase(it);
    return true;
}

bool ControlRegistry::contains(const QString& className) const {
    const std::lock_guard lock(mutex_);
    return factories_.count(className.toLower()) != 0;
}

QStringList ControlRegistry::classNames() const {
    const std::lock_guard lock(mutex_);
    QStringList names;
    for (const auto& entry : factories_) names << entry.first;
    return names;
}

QWidget* ControlRegistry::create(const QString& className, QWidget* parent, const QString& name,
                                 const PropertyBag* bag) const {
    Factory factory = nullptr;
    {
        const std::lock_guard lock(mutex_);
        const auto it = factories_.find(className.toLower());
        if (it != factories_.end()) factory = it->second;
    }
    if (!factory)
        throw VbError(VbError::InvalidCall,
                      QStringLiteral("Класс элемента управления «%1» не зарегистрирован").arg(className).toStdString());
    std::unique_ptr<QWidget> widget(factory(parent));
    if (!widget)
        throw VbError(VbError::InvalidCall,
                      QStringLiteral("Элемент управления «%1» не создан").arg(className).toStdString());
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
