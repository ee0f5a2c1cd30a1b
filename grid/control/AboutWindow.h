#pragma once
// The grid control's about window (form Form1): the control's name, version
// and author on a white, ruled background. Shown modally by Cellaro::about;
// a click on the background closes it.
#include <QDialog>

class AboutWindow final : public QDialog {
public:
    explicit AboutWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
