// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TForm1;

// Opens the run that the query of the program's address names («?s=10&g=10&n=10&seed=12345»),
// in the main window and the run window, as «Прогон по зерну…» does. Gives the sentences
// that refuse a query naming a run badly, and nothing for a query that names none (a
// desktop's, which has no address) or one that opened its run.
QString OpenLink(TForm1 &form, const QString &query);
