// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

struct TRunLink;

namespace Ui {
class TSeededRunDialog;
}

// «Прогон по зерну»: the bounds, the customer and the seed of a run to make. Opened with
// open(), never exec(): the page has no nested event loop to wait in. «Сделать прогон»
// hands the four numbers on and closes it; a field that does not read keeps it open and
// says why. Layout and texts come from SeededRunDialog.ui.
class TSeededRunDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TSeededRunDialog(QWidget *parent = nullptr);
    ~TSeededRunDialog() override;

    // The fields filled with these numbers, and no refusal shown.
    void SetLink(const TRunLink &link);

signals:
    void RunRequested(const TRunLink &link);

private slots:
    void btnRunClick();

private:
    std::unique_ptr<Ui::TSeededRunDialog> ui;
};
