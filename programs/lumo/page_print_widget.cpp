/*
 * Turns each line's bytes into the characters the display shows for the language, then draws the
 * lines top to bottom on a paged device, starting a new sheet when the next line would run past
 * the bottom.
 */
#include "page_print_widget.h"

#include "platform/display_charset.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QString printedText(const std::string& line, int16_t language)
{
    QString text;
    for (unsigned char code : line) {
        const char32_t character = displayCharacter(code, language);
        text += QString::fromUcs4(&character, 1);
    }
    return text;
}

}  // namespace

bool drawPrintedLines(QPagedPaintDevice& device, const std::vector<std::string>& lines, int16_t language)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    QFont font("Courier New", 12);
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(false);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    int top = 0;
    for (const std::string& line : lines) {
        // The top > 0 test keeps a sheet from staying empty: a first line taller than the sheet is
        // still drawn on it.
        if (top > 0 && top + metrics.height() > device.height()) {
            device.newPage();
            top = 0;
        }
        painter.drawText(0, top + metrics.ascent(), printedText(line, language));
        top += metrics.lineSpacing();
    }
    return painter.end();
}
