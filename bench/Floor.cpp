// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the program's start-up: what the toolkit itself costs for a window of the
// program's size with one label of Russian text and one edit field, in the same fonts
// (Tahoma served by Liberation Sans, Times New Roman by Liberation Serif) and style.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

constexpr QSize OuterSize{1291, 593};

}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("моделирование очереди"));
    window.setFont(QFont(QStringLiteral("Tahoma"), 8));
    window.resize(OuterSize);

    QLabel label(QStringLiteral("максимальная длительность\nобслуживания покупателя\n(в мин)"), &window);
    label.setFont(QFont(QStringLiteral("Times New Roman"), 16));
    label.move(24, 24);
    QLineEdit edit(&window);
    edit.setGeometry(288, 32, 169, 21);

    window.show();
    return application.exec();
}
