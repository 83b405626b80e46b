// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a report in the page: the page's toolkit has no file dialog, so a menu offers the
// three formats and the browser downloads the one chosen, as a link to its bytes would.

#include "ReportFile.h"

#include "Report.h"

#include <QMenu>

#include <emscripten/val.h>

namespace {

// Hands `bytes` to the browser as the download of a file named `fileName`.
void Download(const QByteArray &bytes, const QString &fileName, const char *type)
{
    using emscripten::val;
    // A copy of the bytes in the browser's memory, which outlives the program's.
    const val view(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char *>(bytes.constData())));
    val array = val::global("Uint8Array").new_(view);
    val options = val::object();
    options.set("type", val(type));
    val parts = val::array();
    parts.call<void>("push", array);
    val blob = val::global("Blob").new_(parts, options);
    val url = val::global("URL").call<val>("createObjectURL", blob);
    val document = val::global("document");
    val link = document.call<val>("createElement", val("a"));
    link.set("href", url);
    link.set("download", val(fileName.toStdString()));
    document["body"].call<void>("appendChild", link);
    link.call<void>("click");
    link.call<void>("remove");
    // The browser has the file once the click is handled; the address is then let go.
    val::global("setTimeout")(val::global("URL")["revokeObjectURL"].call<val>("bind", val::global("URL"), url), val(60000));
}

} // namespace

void SaveReport(QWidget *button, const QString &name, std::function<TReport()> make)
{
    struct TChoice
    {
        QString text;
        TReportFormat format;
        const char *suffix;
        const char *type;
    };
    static const TChoice choices[] = {
        {QStringLiteral("Страница HTML"), TReportFormat::Html, ".html", "text/html;charset=utf-8"},
        {QStringLiteral("Документ PDF"), TReportFormat::Pdf, ".pdf", "application/pdf"},
        {QStringLiteral("Таблицы CSV"), TReportFormat::Csv, ".csv", "text/csv;charset=utf-8"},
    };
    auto *menu = new QMenu(button);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const TChoice &choice : choices)
        QObject::connect(menu->addAction(choice.text), &QAction::triggered, button, [choice, name, make] {
            Download(make().Contents(choice.format), name + QLatin1StringView(choice.suffix), choice.type);
        });
    // Returns at once: a menu's own exec() would wait in an event loop the page cannot run.
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}
