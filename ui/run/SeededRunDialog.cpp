// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeededRunDialog.h"
#include "ui_SeededRunDialog.h"

#include "RunLink.h"

#include <QPushButton>

// Carries a run's four numbers both ways: SetLink writes them into the text fields, and a press of
// the run button reads them back, either listing the refusals with the dialog still open or
// closing it and emitting the link.
TSeededRunDialog::TSeededRunDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TSeededRunDialog>())
{
    ui->setupUi(this);
    ui->lblRefusal->hide();
    connect(ui->btnRun, &QPushButton::clicked, this, &TSeededRunDialog::btnRunClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defaulted here, where the generated header completes the ui type that unique_ptr must delete;
// the class header only declares it.
TSeededRunDialog::~TSeededRunDialog() = default;

void TSeededRunDialog::SetLink(const TRunLink &link)
{
    ui->edtService->setText(QString::number(link.maxService));
    ui->edtInterval->setText(QString::number(link.maxInterval));
    ui->edtCustomer->setText(QString::number(link.customerNo));
    ui->edtSeed->setText(QString::number(link.seed));
    // Reasons left by an earlier refused press would not match the new numbers.
    ui->lblRefusal->clear();
    ui->lblRefusal->hide();
}

void TSeededRunDialog::btnRunClick()
{
    const TFieldsReading reading =
        ReadRunFields(ui->edtService->text(), ui->edtInterval->text(), ui->edtCustomer->text(), ui->edtSeed->text());
    // No link means at least one field did not read; returning here keeps the dialog open with the
    // typed text intact.
    if (!reading.link) {
        ui->lblRefusal->setText(reading.refusals.join(u'\n'));
        ui->lblRefusal->show();
        return;
    }
    ui->lblRefusal->hide();
    // Closes first, so directly connected slots run with the dialog already hidden; the link they
    // receive lives in the local reading and lasts only for the emit.
    accept();
    emit RunRequested(*reading.link);
}
