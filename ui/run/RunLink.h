// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// A run named by its bounds, a customer and its seed: what «Прогон по зерну…» asks for and
// a link to the page carries, as ?s=10&g=10&n=10&seed=12345. The seed is the clock's
// reading the run's draws start from, so the same four numbers give the same run anywhere.
struct TRunLink
{
    std::int32_t maxService = 0;   // s: 0 to 2147483647 minutes (0 draws as 1 does)
    std::int32_t maxInterval = 0;  // g: the same
    std::int32_t customerNo = 1;   // n: 1 to 73
    std::uint32_t seed = 0;        // seed: 0 to 4294967295
};

// The four values, in the order the link writes them and its refusals name them.
enum class TRunValue { Service, Interval, Customer, Seed };

// What a text of a value reads as: the number, where it is decimal digits alone (leading
// zeros allowed) within the value's range; nothing otherwise.
std::optional<std::int64_t> ReadRunValue(TRunValue which, const QString &text);

// What the query of a page's address names.
struct TLinkReading
{
    bool named = false;            // whether the query has any parameter at all
    std::optional<TRunLink> link;  // the run, where all four read
    QString refusal;               // otherwise, why it opens no run, in Russian sentences
};

// Reads a query such as "?s=10&g=10&n=10&seed=12345" (the leading "?" may be left out).
// A query without parameters names nothing. Otherwise each of s, g, n and seed must be
// there once and read; other parameters, which a link may gain on its way, are left alone
// where the four read, and named in the refusal where they do not (a misspelt name).
TLinkReading ReadRunLink(const QString &query);

// The address that opens the run in the page at `page` (an address without a query).
QString RunLinkAddress(const QString &page, const TRunLink &link);

// What the fields of «Прогон по зерну…» read as, or, where one does not, the sentences that
// say which and why, one per field.
struct TFieldsReading
{
    std::optional<TRunLink> link;
    QStringList refusals;
};
TFieldsReading ReadRunFields(const QString &service, const QString &interval, const QString &customer,
                             const QString &seed);
