// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Application.h"

#include <QTest>

// The main of a window test: QTEST_MAIN's, with the program's own application object in
// place of a plain QApplication, so that the window gets its title, icon and error report.
#define QUEUE_TEST_MAIN(TestClass) \
    int main(int argc, char *argv[]) \
    { \
        TApplication application(argc, argv); \
        TestClass test; \
        return QTest::qExec(&test, argc, argv); \
    }
