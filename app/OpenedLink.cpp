// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenedLink.h"

#include "RunLink.h"
#include "Unit1.h"

// Parses the query, then hands any run it names to the form.
QString OpenLink(TForm1 &form, const QString &query)
{
    const TLinkReading reading = ReadRunLink(query);
    if (reading.link)
        form.ShowSeededRun(*reading.link);
    // Left for the caller to show.
    return reading.refusal;
}
