// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <gtest/gtest.h>

// Tables of inputs and expected texts pin two string helpers, Cyrillic included; a failure prints
// the input that caused it.
TEST(ApplicationTitleTest, FileNameUpToFirstFullStopInLowerCaseAfterFirstLetter)
{
    // The last slash counts before the full stop, so the one in shop.d cuts nothing.
    const struct { const char *path, *title; } cases[] = {
        {"/usr/bin/Queue", "Queue"},
        {"/usr/bin/QUEUE.EXE", "Queue"},
        {"/opt/shop.d/queue.bin.old", "queue"},
        {"Queue", "Queue"},
        {"/home/user/МОДЕЛЬ.ПРОГ", "Модель"},
        {"/home/user/.hidden", ""},
        {"/home/user/", ""},
        {"/srv/a/B/cDE", "cde"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
}

TEST(WithFullStopTest, AppendsUnlessLastCharacterSortsAtOrBeforeFullStop)
{
    // Character codes decide: blank, '!' and ')' come before '.' and add nothing, while '/' comes
    // just after it and, like letters, gets one.
    const struct { const char *message, *shown; } cases[] = {
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"Already stopped.", "Already stopped."},
        {"", ""},
        {"ends in a blank ", "ends in a blank "},
        {"Stop!", "Stop!"},
        {"(aside)", "(aside)"},
        {"не меньше 0", "не меньше 0."},
        {"путь /", "путь /."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WithFullStop(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
}
