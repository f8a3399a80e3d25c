/*
 * Prints a range of pages in three steps. The core turns the pages into text lines, the system
 * print dialog picks a printer or PDF file, and drawPrintedLines puts the lines on paper. A
 * failure goes to the host's message box.
 */
#include "page_print_dialog.h"

#include "lumo/core/page_print.h"
#include "platform/file_problem.h"
#include "page_print_widget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

void printPages(EditorCore& core, int16_t start, int16_t end, QWidget* parent)
{
    const std::vector<std::string> lines = printedLines(core.settings, start, end, core.host);
    if (lines.empty()) return;
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    // This must run before the file name is read, since it may turn a folder into a file inside
    // it.
    nameOutputFile(printer);
    const QString file = printer.outputFileName();
    if (drawPrintedLines(printer, lines, core.settings.language)) return;
    // Only a file output can have a write problem named; a printer is reported by its name alone.
    const std::string problem = file.isEmpty() ? "" : writeProblem(QFile::encodeName(file).toStdString());
    const QString output = file.isEmpty() ? printer.printerName() : file;
    core.host.messageBox(problem.empty() ? output.toStdString() + " cannot be written" : problem);
}

void nameOutputFile(QPrinter& printer)
{
    const QString name = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && QFileInfo(name).isDir())
        printer.setOutputFileName(QDir(name).filePath("print.pdf"));
}
