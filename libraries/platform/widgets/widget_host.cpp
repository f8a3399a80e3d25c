#include "platform/widgets/widget_host.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringDecoder>

namespace {

// The core's texts are ASCII with file names in UTF-8, the file system's
// encoding; bytes that are no UTF-8 (a page's text in a display's 8-bit
// code page) show as Latin-1.
QString shown(const std::string& text)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return utf8.hasError() ? QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())) : decoded;
}

}  // namespace

void WidgetHost::beep()
{
    QApplication::beep();
}

void WidgetHost::messageBox(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), shown(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void WidgetHost::titledMessageBox(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::NoIcon, shown(title), shown(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool WidgetHost::yesNoBox(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::Warning, shown(title), shown(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void WidgetHost::criticalMessageBox(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::Critical, shown(title), shown(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

std::optional<std::string> WidgetHost::inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(shown(title));
    dialog.setLabelText(shown(prompt));
    dialog.setTextValue(shown(defaultText));
    // Wide enough for the whole title beside the title bar's buttons.
    dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + 160);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toUtf8().toStdString();  // a file name, in the file system's encoding
}
