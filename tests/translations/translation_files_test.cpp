// Every .ts file of the windows is complete: each entry translated, finished,
// and keeping the placeholders (%1, %n) and the single mnemonic & of its
// source.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

// A data-driven test: the _data slot adds one row per .ts file, and Qt runs the test slot once for
// each row.
class TranslationFilesTest : public QObject {
    Q_OBJECT
private slots:
    void everyEntryIsTranslatedWithItsPlaceholders_data();
    void everyEntryIsTranslatedWithItsPlaceholders();
};

namespace {

struct Entry {
    QString source;
    QStringList translations;  // one, or the plural forms
    bool plural = false;
    bool unfinished = false;
};

// Streams the XML and starts a new Entry at each message element. The source, translation and
// numerusform elements that follow fill the last entry. Elements before the first message are
// skipped, and a read or parse error ends the run through qFatal.
QList<Entry> readEntries(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Entry> entries;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) {
            entries.append(Entry{});
            // numerus="yes" marks a plural message, whose forms arrive later as numerusform
            // children.
            entries.last().plural = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (entries.isEmpty()) {
            continue;
        } else if (xml.name() == QLatin1String("source")) {
            entries.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Any type attribute counts as not finished. For plural entries the translation's own
            // text is not read, because the reader goes on into its numerusform children, which
            // the next branch collects.
            entries.last().unfinished = !xml.attributes().value("type").isEmpty();
            if (!entries.last().plural) entries.last().translations << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
            entries.last().translations << xml.readElementText();
        }
    }
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

QStringList placeholders(const QString& text)
{
    // Matches %digits and %n. The list is sorted, so the order may differ between source and
    // translation but each marker must appear as often. For example, "%2 of %1" gives %1, %2.
    static const QRegularExpression placeholder("%(\\d+|n)");
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found << match.captured();
    found.sort();
    return found;
}

int mnemonics(const QString& text)
{
    // Each && escape adds two to count('&') and is subtracted twice, so only single ampersands
    // count. "Save && &Quit" gives 3 - 2 = 1.
    return static_cast<int>(text.count('&') - 2 * text.count("&&"));
}

}  // namespace

void TranslationFilesTest::everyEntryIsTranslatedWithItsPlaceholders_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(TRANSLATION_SOURCES);
    const QStringList names = folder.entryList({"*.ts"}, QDir::Files, QDir::Name);
    // Pins the exact set of translation files, so a file that is added or removed fails here until
    // the list is updated.
    QCOMPARE(names, (QStringList{"lumo_el.ts", "lumo_it.ts", "suite_el.ts", "suite_it.ts", "varo_el.ts",
                                 "varo_it.ts"}));
    for (const QString& name : names) QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TranslationFilesTest::everyEntryIsTranslatedWithItsPlaceholders()
{
    QFETCH(QString, path);
    const QList<Entry> entries = readEntries(path);
    // Catches a file that parses but yields almost no messages.
    QVERIFY(entries.size() > 10);
    for (const Entry& entry : entries) {
        const QByteArray what = entry.source.toUtf8();
        // Each failure is labelled with the entry's source text, so the report shows which message
        // is at fault.
        QVERIFY2(!entry.unfinished, what);
        QVERIFY2(!entry.translations.isEmpty(), what);
        for (const QString& translation : entry.translations) {
            QVERIFY2(!translation.isEmpty(), what);
            QVERIFY2(placeholders(translation) == placeholders(entry.source), what + " -> " + translation.toUtf8());
            QVERIFY2(mnemonics(translation) == mnemonics(entry.source), what + " -> " + translation.toUtf8());
        }
    }
}

QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "translation_files_test.moc"
