/*
 * Prints ranges of pages from a text file to PDF and checks the result through the layout text of
 * pdftotext, which must be installed. The Pages helper creates editor settings in a temporary
 * folder with a chosen display size and page count, and printToPdf passes the lines from
 * printedLines to drawPrintedLines on a PDF printer. Two further tests check how nameOutputFile
 * names a folder, and that drawPrintedLines returns false for a path it cannot write.
 */
#include "lumo/core/editor_settings.h"
#include "lumo/core/page_print.h"
#include "page_print_dialog.h"
#include "page_print_widget.h"
#include "platform/virtual_host.h"
#include "tests/test_support.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

class LumoPrintPagesTest : public QObject {
    Q_OBJECT
private slots:
    void pagesTwoToThreeOfA2x16File();
    void manyTallPagesFlowOntoFurtherSheets();
    void aFolderAsOutputGetsAFileName();
    void anUnwritableOutputIsReported();
};

namespace {

struct Pages {
    // Starts from the default settings in the temporary folder, so textPath lies there, and then
    // changes only the size and the page count.
    Pages(int16_t chars, int16_t rows, int16_t maxPages)
    {
        settings = defaultEditorSettings(dir.path());
        settings.chars = chars;
        settings.rows = rows;
        settings.maxPages = maxPages;
    }

    // Prints pages start to end into out.pdf.
    bool printToPdf(int16_t start, int16_t end)
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf()));
        // Returns the success flag from drawPrintedLines, which is false when the output cannot be
        // written.
        return drawPrintedLines(printer, printedLines(settings, start, end, host), settings.language);
    }

    std::string pdf() const { return dir.file("out.pdf"); }

    TempDir dir;
    VirtualHost host;
    EditorSettings settings;
};

int pdfPageCount(const std::string& path)
{
    const QString content = QString::fromLatin1(QByteArray::fromStdString(readFileBytes(path)));
    // Counts page objects by their /Type /Page marker; the \b keeps /Pages entries out of the
    // count.
    return static_cast<int>(content.count(QRegularExpression("/Type\\s*/Page\\b")));
}

// The text of the PDF, as pdftotext (poppler-utils) lays it out.
QString pdfText(const std::string& path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", QString::fromStdString(path), "-"});
    // qFatal ends the whole run when pdftotext is missing or fails, because none of the text
    // checks can work without it.
    if (!process.waitForFinished() || process.exitCode() != 0) qFatal("pdftotext failed");
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

void LumoPrintPagesTest::pagesTwoToThreeOfA2x16File()
{
    Pages pages(16, 2, 3);
    // Records of 48 bytes, 32 text characters over two rows and then a 16-character command: page
    // 1 is all x, page 2 has both rows and a command, page 3 has text only.
    writeFileBytes(pages.settings.textPath, std::string(48, 'x') + "Second page     row two of two  " +
                                                "CMDS 16 CHARS   " + "Third page" + std::string(22, ' ') +
                                                std::string(16, ' '));
    // The range is given as 3 to 2, yet pages 2 and 3 are printed in ascending order, so the ends
    // may come in either order.
    QVERIFY(pages.printToPdf(3, 2));
    QCOMPARE(pdfPageCount(pages.pdf()), 1);
    const QString text = pdfText(pages.pdf());
    const QString dashes(70, '-');
    // Exactly two rules of exactly 70 dashes appear for the two printed pages.
    QCOMPARE(text.count(dashes), 2);
    QCOMPARE(text.count(dashes + "-"), 0);
    QVERIFY(text.contains(QRegularExpression("Second page\\s+CMDS 16 CHARS\\n")));
    // A page's second line ends with "Command pag." and its number, even when that row is empty,
    // as on page 3.
    QVERIFY(text.contains(QRegularExpression("row two of two\\s+Command pag\\. +2\\n")));
    QVERIFY(text.contains(QRegularExpression("Third page\\n")));
    QVERIFY(text.contains(QRegularExpression("\\n\\s+Command pag\\. +3\\n")));
    QVERIFY(text.indexOf("Command pag.  2") < text.indexOf("Third page"));
    QVERIFY(!text.contains("xxx"));
}

void LumoPrintPagesTest::manyTallPagesFlowOntoFurtherSheets()
{
    Pages pages(16, 16, 40);
    std::string bytes;
    // Each cell names its page and row, for example P12R3 padded to 16 characters, and the command
    // field is left blank.
    for (int page = 1; page <= 40; ++page) {
        for (int row = 1; row <= 16; ++row) {
            const std::string cell = "P" + std::to_string(page) + "R" + std::to_string(row);
            bytes += cell + std::string(16 - cell.size(), ' ');
        }
        bytes += std::string(16, ' ');
    }
    writeFileBytes(pages.settings.textPath, bytes);
    QVERIFY(pages.printToPdf(1, 40));
    // 40 x 19 lines do not fit one sheet.
    QVERIFY(pdfPageCount(pages.pdf()) > 1);
    const QString text = pdfText(pages.pdf());
    for (int page = 1; page <= 40; ++page) {
        // Every page's row 2 carries its command label and its row 16 is printed, so no page is
        // lost across the extra sheets.
        QVERIFY(text.contains(QRegularExpression(QString("P%1R2 +Command pag\\. +%1\\n").arg(page))));
        QVERIFY(text.contains(QString("P%1R16\n").arg(page)));
    }
}

void LumoPrintPagesTest::aFolderAsOutputGetsAFileName()
{
    TempDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.path()));
    nameOutputFile(printer);
    // A folder gets print.pdf appended, while a name that already ends in a file is left as it is.
    QCOMPARE(printer.outputFileName(), QString::fromStdString(dir.file("print.pdf")));
    printer.setOutputFileName(QString::fromStdString(dir.file("pages.pdf")));
    nameOutputFile(printer);
    QCOMPARE(printer.outputFileName(), QString::fromStdString(dir.file("pages.pdf")));
}

void LumoPrintPagesTest::anUnwritableOutputIsReported()
{
    Pages pages(16, 2, 3);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pages.dir.file("no folder/out.pdf")));
    // The "no folder" directory does not exist in the temporary folder, so the PDF cannot be
    // opened and false is expected.
    QVERIFY(!drawPrintedLines(printer, {"a line"}, 2));
}

QTEST_MAIN(LumoPrintPagesTest)
#include "lumo_print_pages_test.moc"
