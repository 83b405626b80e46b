// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NumberText.h"

#include <QString>

#include <cstdint>
#include <vector>

struct TQueueStep;
struct TShopMoment;
struct TSimulationResult;
struct TLongestQueue;

// Plain Russian accounts of how each figure of a run came about, and of what each input
// value in force means: the texts of the fields' tooltips and accessible descriptions.
// Sentences stand on lines of their own. Moments are written "в момент 9 мин", counted
// from the arrival of customer 1; numbers are written as NumberText and MinutesInText
// write them. The seller's idle time is named «простой продавца» throughout.

// The bounds of a run in words: "Границы: обслуживание от 1 до 10 мин, промежутки от 1 до 10 мин".
QString BoundsText(std::int32_t maxService, std::int32_t maxInterval);
// The bounds of a run named as the run window's texts name them: "Наибольшая длительность
// обслуживания s = 10 мин, наибольший промежуток между приходами g = 10 мин".
QString RunBoundsText(std::int32_t maxService, std::int32_t maxInterval);
// The caption of the run's time chart copied as a picture: what it shows, the bounds of the
// run and the chosen customer, if any.
QString RunChartCaption(std::int32_t maxService, std::int32_t maxInterval, std::int32_t customerNo);
// The caption of the run's table as copied whole: what its columns hold, the bounds, the
// chosen customer, if any, the sums and averages, and Little's law with what it sums.
QString RunTableCaption(const TSimulationResult &result, std::int32_t maxService, std::int32_t maxInterval,
                        std::int32_t customerNo);

// What the seller does at `minute`, and how many wait in the queue then: the texts of
// hovering the time chart's seller lane and its queue. Who is served and who waits is
// `shop`, the shop at that minute (ShopAt, which holds a minute past the last one shown at
// that one); the run gives the moments and figures of the customers named, `steps` (its
// QueueSteps) when the number waiting last changed and next changes.
QString SellerAtExplanation(const TSimulationResult &result, const TShopMoment &shop, std::int64_t minute);
QString QueueAtExplanation(const TShopMoment &shop, const std::vector<TQueueStep> &steps, std::int64_t minute);

// Why the last customer has no end of service: the run never works it out.
QString ServiceEndExplanation();

// The average of the waits of customers 1 to 72 (edt3).
QString QueueAverageExplanation(const TSimulationResult &result);
// The average of the seller's idle times before customers 2 to 73 (edt4).
QString IdleAverageExplanation(const TSimulationResult &result);
// The chosen customer's time in the shop (edt6), time in the queue (edt7) and the seller's
// idle time before it (edt9); for a customer without that figure, why the field is empty.
QString TimeInShopExplanation(const TSimulationResult &result, std::int32_t customerNo);
QString TimeInQueueExplanation(const TSimulationResult &result, std::int32_t customerNo);
QString SellerIdleExplanation(const TSimulationResult &result, std::int32_t customerNo);
// Those three in one, as hovering the customer's lane in the time chart shows them, with
// the line on how moments are counted once, at the end.
QString CustomerExplanation(const TSimulationResult &result, std::int32_t customerNo);

// The time chart of a run in words, for a screen reader: what it shows, its longest queue
// and the seller's idle times.
QString RunChartDescription(const TSimulationResult &result, const TLongestQueue &longest);

// What the window knows of an input field's text: nothing is typed yet, so the starting
// value is in force; the text converted to the value; or it did not, so the previous
// value stays in force.
enum class TInputText { NothingTyped, Converted, NotConverted };

// The value in force of an input field (edt1, edt2, edt8) and what the next run makes of
// it.
QString ServiceBoundExplanation(std::int32_t maxService, TInputText text);
QString IntervalBoundExplanation(std::int32_t maxInterval, TInputText text);
QString CustomerNoExplanation(std::int32_t customerNo, TInputText text);
