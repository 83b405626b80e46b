// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoxCatcher.h"
#include "ShownForm.h"
#include "Unit1.h"

#include <QObject>

#include <memory>

class QLineEdit;

// What every window test starts from: a fresh window, shown and active, and a catcher of
// its error boxes. Each test function must take every box it brings up.
class FormFixture : public QObject
{
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    // Control() in this test's window.
    template <typename T = QLineEdit>
    T *control(const char *name) const { return Control<T>(*form, name); }
    void press();

    std::unique_ptr<TForm1> form;
    std::unique_ptr<BoxCatcher> boxes;
};
