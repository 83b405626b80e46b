// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RunPlayer.h"
#include "RunLink.h"
#include "RunTableModel.h"
#include "SharedRun.h"

#include <QMargins>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QHideEvent;
class QImage;
class QKeyEvent;
class QMenu;
class TReport;
class TSeededRunDialog;
struct TClearOf;

namespace Ui {
class TRunWindow;
}

// The whole of a run in a window of its own, within the screen: every customer as a
// row of a table, the time chart, and the sums and averages with Little's law over the
// run. The chosen customer's row is selected and its lane marked. A player shows the shop
// at one moment as a picture and in words, with a cursor on the chart and the row of the
// customer at the counter marked; it plays the run, steps from event to event, or jumps.
// Layout and texts come from RunWindow.ui.
class TRunWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TRunWindow(QWidget *parent = nullptr);
    ~TRunWindow() override;

    // Shows this run, made with these bounds, with customer `customerNo` chosen; the table
    // and the chart share it. The player stands paused at moment 0. The seed's line says
    // where the run's seed came from.
    void ShowRun(const TSharedRun &run, TRunBounds bounds, std::int32_t customerNo,
                 TRunOrigin origin = TRunOrigin::Clock);
    // Chooses another customer of the run shown.
    void ShowCustomer(std::int32_t customerNo);
    // What the window stands clear of where the screen has room, on the screen: the main
    // window's fields and its button, and our other window.
    void SetClearOf(std::function<TClearOf()> keep);
    // What another window stands clear of where it can, on the screen: the picture and the
    // chart (the table can be covered).
    QRect KeptInView() const;
    // The least size at which the window shows the picture and the top of the chart
    // together, side by side, neither scrolled: `width` wide where given.
    QSize UsableSize(int width = 0) const;

    // The caption the copied picture carries, with the player's moment, and the copy
    // itself: the shop and the chart with its cursor under it, at twice the screen's
    // resolution.
    QString ChartCaption() const;
    QImage ChartPicture() const;
    // The report of what the window shows: the seed, the table under its caption (the
    // bounds, the sums, the averages and Little's law), the time chart with the shop at the
    // player's moment, and the moment's sentence.
    TReport Report() const;

    // The player, which a test drives on a timer of its own.
    TRunPlayer &Player() { return player; }

signals:
    // «Новый прогон» (F5): the main window's button is to be pressed, with its fields as
    // they are.
    void NewRunRequested();
    // «Прогон по зерну…»: the run of these bounds and seed is to be made and shown, here and
    // in the main window, with this customer chosen.
    void SeededRunRequested(const TRunLink &link);

private slots:
    void btnCopyTableClick();
    void btnCopyChartClick();
    void btnSaveReportClick();
    void btnSeededRunClick();
    void btnCopyLinkClick();
    void btnSpeedClick();
    void speedTriggered(QAction *choice);
    void playerMomentChange(std::int64_t minute);
    void playerPlayingChange(bool playing);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Sizes and places the window within the screen's area for windows, frame included,
    // leaving part of a main window that fills the screen in view; the table as wide as its
    // columns where the chart keeps at least two fifths of the width and its narrowest width.
    void FitToScreen(const QMargins &frame);
    int TableWidth() const;  // every column, the scroll bar and the frame
    void SplitWidth();
    void FitColumns();
    // The picture and its sentence above the chart, or beside it where the stage, `width`
    // wide, is too low for both and a part of the chart; and the chart's least part shown.
    void ArrangeStage(int width);
    int ChartShownHeight() const;
    int SideBySideWidth() const;  // the least width of the picture beside the chart

    // The sentence's height: that of the run's longest at the label's width.
    void ReserveMomentHeight();
    int MomentHeight(int width) const;
    void FitStageMinimum();
    int SceneHeight() const;  // the picture and its sentence, at the narrowest
    // The selected rows, as text and as a table, to the clipboard.
    void CopyRows(const QList<int> &rows);
    // The player's keys on the picture, the chart and the player's controls; true when
    // the key was the player's.
    bool PlayerKey(QObject *watched, const QKeyEvent &key);
    // The run shown as a link names it: its bounds, the customer chosen and its seed; none
    // while no customer of the run is chosen.
    std::optional<TRunLink> ShownLink() const;
    void ShowLink();
    // Gives screen readers the moment's sentence: on a step, a jump or a pause, never
    // frame by frame while playing.
    void AnnounceMoment();

    TRunTableModel model;
    TRunPlayer player;
    TRunBounds bounds;
    bool showingRun = false;  // the player's moment 0 of a new run is being shown
    std::unique_ptr<Ui::TRunWindow> ui;
    QSize designedSize;                 // the form file's size, without the frame
    std::function<TClearOf()> clearOf;
    QStringList momentTexts;  // the sentences of the run's moments, to reserve their height
    QMenu *speeds = nullptr;  // the speed button's menu; the button owns it
    TSeededRunDialog *seededRun = nullptr;  // made when first asked for; this window owns it
};
