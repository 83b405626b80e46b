// The application on Linux: one font stands in for one the window asks for.

#include "Platform.h"

#include <QFont>
#include <QMessageBox>

void SetUpPlatform(QApplication &)
{
    // The window asks for Tahoma, which Linux lacks. At the window's size Liberation Sans
    // sets Russian text to the widths the layout was drawn for; the usual fallback, DejaVu
    // Sans, is about 15 % wider and would run labels into their fields. Times New Roman
    // needs nothing here: fontconfig serves it with Liberation Serif, its metric twin.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
}

void ShowModal(std::unique_ptr<QMessageBox> box, std::function<void()> closed)
{
    box->exec();
    closed();
}
