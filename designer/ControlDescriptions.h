#pragma once
// What the plugin tells Qt Designer about each control, and how it makes one.
#include <QIcon>
#include <QSize>
#include <QString>
#include <functional>

class QDesignerFormEditorInterface;
class QWidget;

struct ControlDescription {
    QString className;    // the class in .ui files and in C++
    QString includeFile;  // the public header uic includes
    QString defaultName;  // the object name of a newly placed control (Designer makes it unique)
    QString toolTip;
    QString whatsThis;
    QIcon icon;
    QSize size;  // newly placed, in pixels
    // A new control for a form. `core` is Designer's form editor, or null
    // when a program builds a form from a .ui file (QUiLoader, QFormBuilder).
    std::function<QWidget*(QWidget* parent, QDesignerFormEditorInterface* core)> create;
};

ControlDescription CellaroDescription();
ControlDescription VistelDescription();
