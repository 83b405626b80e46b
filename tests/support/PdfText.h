// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text pdftotext (poppler-utils) reads from a PDF, its lines laid out as on the page, in
// UTF-8; nullopt where the reader is not on this machine, empty where it read nothing. On
// Linux it runs as any program does; under Wine the Windows program starts the Unix host's.
std::optional<QString> PdfText(const QByteArray &pdf);
