#pragma once

#include <QTranslator>

// Russian for the few toolkit texts the program can show, so that no English word
// appears in its windows.
class TStandardTexts : public QTranslator
{
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
};
