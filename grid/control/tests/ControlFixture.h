#pragma once
// A grid control on a shown, active form, with the ways a user reaches it:
// the constituents by name, a cell's centre in the grid's viewport, the
// events the control raised.
#include <Cellaro/Cellaro.h>

#include "ExpectVbError.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QTest>


class ControlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form.resize(700, 480);
        grid = new Cellaro(&form);
        grid->move(0, 0);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QObject::connect(grid, &Cellaro::RowColChange, [this] { events << QStringLiteral("RowColChange"); });
        QObject::connect(grid, &Cellaro::PropertyChanged, [this](const QString& name) { changed << name; });
    }

    QAbstractScrollArea* widget() const { return grid->findChild<QAbstractScrollArea*>(QStringLiteral("MSFlexGrid1")); }
    QLineEdit* editor() const { return grid->findChild<QLineEdit*>(QStringLiteral("Text1")); }
    bool editorShown() const { return !editor()->isHidden(); }

    // Centre of cell (r, c) in the widget's viewport, from the control's twips.
    QPoint centre(int r, int c) const {
        const QPoint inWidget((grid->ColPos(c) + grid->ColWidth(c) / 2) / 15, (grid->RowPos(r) + grid->RowHeight(r) / 2) / 15);
        return inWidget - widget()->viewport()->pos();
    }
    void click(int r, int c, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(widget()->viewport(), button, Qt::NoModifier, centre(r, c));
    }
    // A grid of `rows` x `cols` with one fixed row and column, texts "r,c".
    void fill(int rows, int cols) {
        grid->setRows(rows);
        grid->setCols(cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) grid->setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        events.clear();
        changed.clear();
    }

    QWidget form;
    Cellaro* grid = nullptr;
    QStringList events;
    QStringList changed;
};
