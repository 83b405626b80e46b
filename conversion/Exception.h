// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// An error for the user's eyes. The message is kept as text, so that every character of
// it survives, a NUL included; what() gives it in UTF-8 for plain std::exception handlers.
class Exception : public std::exception
{
public:
    explicit Exception(const QString &message);

    QString Message() const { return message; }
    const char *what() const noexcept override { return utf8.constData(); }

private:
    QString message;
    QByteArray utf8;
};

// Raised when a text is not a whole number.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};
