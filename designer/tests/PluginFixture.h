#pragma once
// The Designer plugin as Designer and the form loaders find it in the build
// tree, and the forms the tests read.
#include <QFileInfo>
#include <QPluginLoader>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

namespace PluginFixture {

inline QString PluginFile() { return QStringLiteral(PAVORA_DESIGNER_PLUGIN_FILE); }
// The folder QUiLoader and QFormBuilder are pointed at.
inline QString PluginFolder() { return QFileInfo(PluginFile()).absolutePath(); }
inline QString FormFile(const QString& name) { return QStringLiteral(PAVORA_DESIGNER_FORMS_DIR "/") + name; }

// The plugin's collection, loaded once for the test program.
inline QDesignerCustomWidgetCollectionInterface* Collection() {
    static QPluginLoader loader(PluginFile());
    return qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
}

// The plugin's interface for one class, or null.
inline QDesignerCustomWidgetInterface* WidgetInterface(const QString& className) {
    if (!Collection()) return nullptr;
    for (QDesignerCustomWidgetInterface* widget : Collection()->customWidgets())
        if (widget->name() == className) return widget;
    return nullptr;
}

// A control made by the plugin, as Designer and the form loaders make it.
template <class Control>
Control* Create(QWidget* parent = nullptr) {
    QDesignerCustomWidgetInterface* widget = WidgetInterface(QString::fromLatin1(Control::staticMetaObject.className()));
    return widget ? qobject_cast<Control*>(widget->createWidget(parent)) : nullptr;
}

}  // namespace PluginFixture
