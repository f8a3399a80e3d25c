// The windows' message and input boxes: file names in any script reach the
// file system as it spells them (UTF-8) and are shown as they read; bytes that
// are no UTF-8 (a page's text in a display's 8-bit code page) show as Latin-1.

#include "platform/widgets/widget_host.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <optional>
#include <string>

class WidgetHostTest : public QObject {
    Q_OBJECT
private slots:
    void aFileNameTypedInAnyScriptComesBackInUtf8();
    void aMessageShowsUtf8NamesAsTheyReadAndOtherBytesAsLatin1();
};

void WidgetHostTest::aFileNameTypedInAnyScriptComesBackInUtf8()
{
    WidgetHost host;
    QString offered;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box) qFatal("no input box is shown");
        offered = box->textValue();
        box->setTextValue(QString::fromUtf8("Öffnungszeiten Ελένη.img"));
        box->accept();
    });
    const std::optional<std::string> typed = host.inputBox(" ", "File name", "/home/zoë/signs/.img");
    QCOMPARE(offered, QString::fromUtf8("/home/zoë/signs/.img"));
    QVERIFY(typed.has_value());
    QCOMPARE(*typed, std::string("Öffnungszeiten Ελένη.img"));
}

void WidgetHostTest::aMessageShowsUtf8NamesAsTheyReadAndOtherBytesAsLatin1()
{
    const struct {
        std::string text;
        QString shown;
    } cases[] = {
        {"/home/zoë/signs/testo.txf: Permission denied",
         QString::fromUtf8("/home/zoë/signs/testo.txf: Permission denied")},
        {"Page 3: \xC9T\xC9", QString::fromUtf8("Page 3: ÉTÉ")},  // no UTF-8: Latin-1
    };
    for (const auto& c : cases) {
        WidgetHost host;
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) qFatal("no message box is shown");
            shown = box->text();
            box->accept();
        });
        host.messageBox(c.text);
        QCOMPARE(shown, c.shown);
    }
}

QTEST_MAIN(WidgetHostTest)
#include "widget_host_test.moc"
