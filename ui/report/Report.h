// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What a report is saved as, chosen by the file's type: one page with its pictures inside
// it, a document to print, or its tables for a spreadsheet.
enum class TReportFormat { Html, Pdf, Csv };

// One document with what a window shows, part after part, in the order they are added:
// headings, sentences, tables as the windows copy them and pictures under their captions.
// Written as HTML (the pictures inside it as PNG), as PDF, or its tables alone as CSV.
class TReport
{
public:
    explicit TReport(QString title);

    const QString &Title() const { return title; }

    void AddHeading(const QString &text);
    // Paragraphs, a line each.
    void AddText(const QString &text);
    // A table as a window's copy gives it: its caption's lines, then lines of cells
    // separated by tabs, the first of them the header; an empty line between such blocks,
    // each of which may have caption lines (lines without a tab) of its own.
    void AddTable(const QString &copied);
    // A picture as a window copies it, at `ratio` device pixels per pixel, under its caption.
    void AddPicture(const QImage &picture, const QString &caption, qreal ratio = 2);

    // The page: one file, its pictures inside it as data: addresses.
    QString Html() const;
    // The same page laid out on landscape A4 pages.
    QByteArray Pdf() const;
    // Every table, one after another with an empty line between them, each under its
    // caption: UTF-8 with a byte-order mark, cells separated by semicolons, the numbers with
    // the decimal commas the window shows, as a Russian spreadsheet reads them.
    QByteArray Csv() const;
    QByteArray Contents(TReportFormat format) const;

    // A table: the lines of its caption, and its rows cell by cell, the header first.
    struct TTable
    {
        QStringList caption;
        QList<QStringList> rows;
    };
    const QList<TTable> &Tables() const { return tables; }

private:
    enum class TKind { Heading, Text, Table, Picture };
    struct TPart
    {
        TKind kind;
        QString text;
        int index = 0;  // the table's or the picture's
    };
    struct TPicture
    {
        QImage image;
        qreal ratio;
    };
    // `source` names the picture's image in the page.
    QString Page(const std::function<QString(int)> &source) const;

    QString title;
    QList<TPart> parts;
    QList<TTable> tables;
    QList<TPicture> pictures;
};

// The format a file's name asks for by its type; HTML for any other.
TReportFormat FormatOfName(const QString &fileName);
