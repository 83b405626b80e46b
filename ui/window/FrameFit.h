// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>

#include <functional>
#include <optional>

class QWidget;

// The kind of window the run and series windows are: kept above the main window they are
// opened from on every platform (a dialog's kind, which the window systems stack over the
// window it belongs to), with a title, a system menu, and boxes to minimise and close it,
// but none to maximise it: maximised, it would hide the main window for good.
constexpr Qt::WindowFlags KeptAboveMainWindow = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                                | Qt::WindowCloseButtonHint;

// The screen's area for windows, in the toolkit's logical pixels, no larger than the screen's
// pixels hold: at a scale factor such as 150 % the toolkit rounds the area's size to whole
// logical pixels, up as often as down, and a window as wide as a rounded-up area comes out a
// pixel wider than the screen (1367 pixels on one 1366 wide).
QRect AreaForWindows(const QWidget *window);

// Whether a window is maximised or fills the screen: then its size is the window system's.
bool FillsScreen(const QWidget *window);

// A window's frame; before the window manager has framed it, the frame of the window it
// belongs to, as the best guess (a frame of no width is one not yet known).
QMargins KnownFrame(const QWidget *window);

// Keeps a window's outer size fitted to its frame, for the main window and the windows
// opened from it: `fit` sizes and places the window for the frame it is given, when the
// window is first shown and again whenever its frame turns out other than the one the last
// fit allowed for (the window manager framed it late, or another theme did), but never once
// the user has sized the window, nor while it fills the screen. `frame` gives the frame to
// allow for: the window's own once known.
class TFrameFit : public QObject
{
public:
    using TFit = std::function<void(const QMargins &frame)>;
    using TFrame = std::function<QMargins()>;

    TFrameFit(QWidget *window, TFit fit, TFrame frame);

    // Fits the window now, for the frame `frame` gives.
    void Fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
    TFit fit;
    TFrame frame;
    std::optional<QMargins> fittedFrame; // the frame the last fit allowed for; none before it
    bool userSized = false;              // someone else has resized the window since
};
