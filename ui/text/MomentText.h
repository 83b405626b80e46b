// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct TLittlesLaw;
struct TShopMoment;

// What the run window's player says of the shop at one moment, in the program's Russian
// and number formats: what happens then (who leaves, who is called to the counter, who
// arrives), whom the seller serves and until when or how long the seller stands idle, who
// waits, and who comes next. The sentences follow one another on one line.
QString MomentExplanation(const TShopMoment &shop);

// The moment as the copied picture's caption names it: "Момент 63 мин.".
QString MomentCaption(std::int64_t minute);

// Little's law over the run, in one line with its figures, and what it says, for the
// line's tooltip.
QString LittlesLawText(const TLittlesLaw &law);
QString LittlesLawExplanation(const TLittlesLaw &law);
