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
    QCOMPARE(boxes->take().size(), 0);  // every test takes the boxes it expects
    boxes.reset();
    form.reset();
}

void FormFixture::press()
{
    QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
}
