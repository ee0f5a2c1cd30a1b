/*
 * Builds one ControlWidgetInterface per control description, each owned as a QObject child, and
 * returns them to Designer.
 */
#include "ControlsCollection.h"

#include "ControlWidgetInterface.h"

ControlsCollection::ControlsCollection(QObject* parent) : QObject(parent) {
    widgets_ = {new ControlWidgetInterface(CellaroDescription(), this),
                new ControlWidgetInterface(VistelDescription(), this)};
}

QList<QDesignerCustomWidgetInterface*> ControlsCollection::customWidgets() const { return widgets_; }
