#pragma once
// One control as Qt Designer sees it: its entry in the widget box (group,
// icon, tooltip), the form snippet a newly placed control starts from, and
// the factory that Designer, QUiLoader and QFormBuilder call.
#include "ControlDescriptions.h"

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class ControlWidgetInterface : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    // The widget box group that holds both controls.
    static QString GroupName();

    ControlWidgetInterface(ControlDescription description, QObject* parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    ControlDescription description_;
    QDesignerFormEditorInterface* core_ = nullptr;
    bool initialized_ = false;
};
