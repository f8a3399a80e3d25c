#include "platform/widgets/widget_host.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

void WidgetHost::beep()
{
    QApplication::beep();
}

void WidgetHost::messageBox(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromLatin1(text.c_str()), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void WidgetHost::titledMessageBox(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(title.c_str()), QString::fromLatin1(text.c_str()),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool WidgetHost::yesNoBox(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(title.c_str()), QString::fromLatin1(text.c_str()),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void WidgetHost::criticalMessageBox(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(title.c_str()), QString::fromLatin1(text.c_str()),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

std::optional<std::string> WidgetHost::inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromLatin1(title.c_str()));
    dialog.setLabelText(QString::fromLatin1(prompt.c_str()));
    dialog.setTextValue(QString::fromLatin1(defaultText.c_str()));
    // Wide enough for the whole title beside the title bar's buttons.
    dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + 160);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toLatin1().toStdString();
}
