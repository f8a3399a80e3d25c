#include "page_print_dialog.h"

#include "lumo/core/file_error.h"
#include "lumo/core/page_print.h"
#include "page_print_widget.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace {

constexpr int pathAccessError = 75;

}  // namespace

void printPages(EditorCore& core, int16_t start, int16_t end, QWidget* parent)
{
    const std::vector<std::string> lines = printedLines(core.settings, start, end, core.host);
    if (lines.empty()) return;
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    nameOutputFile(printer);
    if (!drawPrintedLines(printer, lines, core.settings.language))
        core.host.messageBox(fileErrorMessage(pathAccessError));
}

void nameOutputFile(QPrinter& printer)
{
    const QString name = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && QFileInfo(name).isDir())
        printer.setOutputFileName(QDir(name).filePath("print.pdf"));
}
