// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"

#include <QPushButton>
#include <QTest>

void FormFixture::init()
{
    form = ShowForm();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    boxes = std::make_unique<BoxCatcher>();
}

void FormFixture::cleanup()
{
    // The window goes first, so that a failure below does not leave it to the next test.
    const qsizetype untaken = boxes->take().size();
    boxes.reset();
    form.reset();
    QCOMPARE(untaken, 0);  // every test takes the boxes it expects
}

void FormFixture::press()
{
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
}
