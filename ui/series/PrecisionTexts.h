// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Average.h"
#include "SeriesTexts.h"

#include <QString>
#include <QStringList>

#include <optional>

struct TSeriesFigures;
struct TSteinFigures;

// The texts of the tab «Сколько прогонов»: the runs a precision ±h needs from the last
// series, with the range that σ's own uncertainty gives, and the check of Stein's two stages
// «До точности ±h».

extern const TJobTexts SteinJobTexts;

// The precision typed: "0,5" or "0.5" minutes, above 0 and at most MostPrecision; empty for
// any other text.
std::optional<double> PrecisionOf(const QString &typed);
constexpr double MostPrecision = 1000;
QString PrecisionRefusal(const QString &field, const QString &notRun);

// The runs for ±h from the series shown in «Серия», for both averages, with the 95 % range
// from the χ² interval of σ; what to do where there is no series yet.
QString RunsNeededReading(const TSeriesFigures *series, double halfWidth);

extern const QStringList SteinColumns;
extern const QStringList SteinTips;
QStringList SteinCells(const TSteinFigures &figures);
QString SteinRowName(const TSteinFigures &figures);
// What the check of Stein's procedure found against the promised 95 %, why a shortfall comes
// (the repetitions stopped at MostSeriesRuns, the skewness), and that its guarantee leans on
// normality.
QString SteinReading(const TSteinFigures &figures);
QString SteinCaption(const TSteinFigures &figures);
QString SteinTable(const TSteinFigures &figures);
