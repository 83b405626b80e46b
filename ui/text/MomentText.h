// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

struct TLittlesLaw;
struct TShopMoment;

// What the run window's player says of the shop at one moment, in the program's Russian
// and number formats: what happens then (who leaves, who is called to the counter, who
// arrives), whom the seller serves and until when or how long the seller stands idle, who
// waits, and who comes next. The sentences follow one another on one line.
QString MomentExplanation(const TShopMoment &shop);

// Who waits in the queue, by number, as every text lists them: "3", "10 и 11", "5–12"; empty
// for nobody.
QString WaitingCustomersText(const TShopMoment &shop);

// The moment as the copied picture's caption names it: "Момент 63 мин.".
QString MomentCaption(std::int64_t minute);

// The words of the shop's picture: under the queue, how many wait and who ("в очереди:
// 1 покупатель (3)"); beside the door, who comes next and when, on two lines; under the
// counter, how long the service lasts or until when the seller stands idle.
QString PictureQueueText(const TShopMoment &shop);
QStringList PictureDoorText(const TShopMoment &shop);
QString PictureCounterText(const TShopMoment &shop);

// Little's law over the run, in one line with its figures, and what it says, for the
// line's tooltip: what is summed, so that the sums can be checked against the table.
QString LittlesLawText(const TLittlesLaw &law);
QString LittlesLawExplanation(const TLittlesLaw &law);
// Of what the law's sum of waits is made up: the table's column and the last customer's wait.
QString LittlesLawSums(const TLittlesLaw &law);
