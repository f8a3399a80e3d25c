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
    bool accepted = false;
    QString answer = QInputDialog::getText(QApplication::activeWindow(), QString::fromLatin1(title.c_str()),
                                           QString::fromLatin1(prompt.c_str()), QLineEdit::Normal,
                                           QString::fromLatin1(defaultText.c_str()), &accepted);
    if (!accepted) return std::nullopt;
    return answer.toLatin1().toStdString();
}
