// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <cstdint>
#include <optional>

// A field for a count, such as the number of runs: it keeps whatever is typed, so that
// nothing is silently dropped, cut or put back, and says whether that is a whole number
// within its range. Digits may be grouped with spaces, as the field shows them: "1 000".
class TCountEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TCountEdit(QWidget *parent = nullptr);

    void SetRange(std::int64_t least, std::int64_t most);
    std::int64_t Least() const { return least; }
    std::int64_t Most() const { return most; }
    // Shows a count, grouped as Russian writes it.
    void SetCount(std::int64_t count);
    // The count typed; empty where the text is not a whole number from Least to Most.
    std::optional<std::int64_t> Count() const;
    // What the field takes, for its refusal: "«Число прогонов» — целое число от 2 до 1 000 000".
    QString RangeText() const;

    // As wide as its longest count, not the row.
    QSize sizeHint() const override;

private:
    std::int64_t least = 0, most = 0;
};
