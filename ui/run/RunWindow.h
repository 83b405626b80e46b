// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RunTableModel.h"
#include "SharedRun.h"

#include <QMargins>
#include <QWidget>

#include <cstdint>
#include <memory>

class QImage;

namespace Ui {
class TRunWindow;
}

// The whole of a run in a window of its own, within the screen: every customer as a
// row of a table, the time chart, and the sums and averages. The chosen customer's row is
// selected and its lane marked. Layout and texts come from RunWindow.ui.
class TRunWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TRunWindow(QWidget *parent = nullptr);
    ~TRunWindow() override;

    // Shows this run, made with these bounds, with customer `customerNo` chosen; the table
    // and the chart share it.
    void ShowRun(const TSharedRun &run, TRunBounds bounds, std::int32_t customerNo);
    // Chooses another customer of the run shown.
    void ShowCustomer(std::int32_t customerNo);

    // The caption the copied chart carries, and the copy itself: the chart under it at
    // twice the screen's resolution.
    QString ChartCaption() const;
    QImage ChartPicture() const;

private slots:
    void btnCopyTableClick();
    void btnCopyChartClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sizes and places the window within the screen's area for windows, frame included,
    // leaving part of a main window that fills the screen in view; the table as wide as its
    // columns where the chart keeps at least half the width and its narrowest width.
    void FitToScreen(const QMargins &frame);
    int TableWidth() const;  // every column, the scroll bar and the frame
    void SplitWidth();
    void FitColumns();
    // The selected rows, as text and as a table, to the clipboard.
    void CopyRows(const QList<int> &rows);

    TRunTableModel model;
    TRunBounds bounds;
    std::unique_ptr<Ui::TRunWindow> ui;
    QSize designedSize;                 // the form file's size, without the frame
};
