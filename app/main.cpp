#include "Application.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    TForm1 Form1;
    QObject::connect(&Form1, &TForm1::exceptionRaised, &application, &TApplication::ShowException);
    Form1.show();
    return application.exec();
}
