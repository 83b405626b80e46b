// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

class QFont;

// A message as a box can show it in a given room.
struct TShownMessage
{
    QString text;
    bool abridged = false;    // some of the message is left out
    bool brokenWord = false;  // a word was too wide for a line and was broken inside
};

// The message as the box shows it: wrapped to `width` pixels, and if that takes more than
// `maxLines` lines, its first and last lines around an ellipsis. Only the paragraphs at
// either end are laid out, however many lie between. A room of one line holds the ellipsis
// alone; a room of no lines (or fewer) holds nothing, abridged unless the message is empty.
TShownMessage ShownMessage(QStringView message, const QFont &font, int width, int maxLines);
