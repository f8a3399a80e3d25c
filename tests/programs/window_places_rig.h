#pragma once
// The check of a main window's remembered places, shared by varo's and lumo's
// tests: each folder keeps its own place and size in windows.ini under the
// user's configuration folder (a scratch one here), and a place that lies off
// every screen is brought back onto one.

#include "platform/widgets/window_placement.h"
#include "tests/test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>

// The user's configuration folder for the test's life; set before the first
// QSettings is made (in initTestCase).
struct ConfigHome {
    ConfigHome()
    {
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.path()));
        qputenv("HOME", QByteArray::fromStdString(dir.path()));
    }
    std::string storePath() const { return dir.file("varo/windows.ini"); }
    TempDir dir;
};

// A new main window of the program, not shown yet.
using WindowMaker = std::function<std::unique_ptr<QWidget>()>;

// Where a window opened in folder lands: restored, then shown.
inline QRect openedPlace(const WindowMaker& make, const std::string& folder)
{
    std::unique_ptr<QWidget> window = make();
    restoreWindowPlace(*window, folder);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qFatal("the window does not show");
    return QRect(window->pos(), window->size());
}

inline void checkPlacesPerFolder(const char* program, const WindowMaker& make, const ConfigHome& home)
{
    QCoreApplication::setApplicationName(program);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const std::string shop = "/home/ann/signs/shop", station = "/home/ann/signs/station";
    const QRect untouched = openedPlace(make, station);  // nothing remembered yet

    // The shop's window is left smaller, near the screen's top left corner.
    QRect left;
    {
        std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->move(available.topLeft() + QPoint(20, 10));
        window->resize(window->minimumSizeHint().expandedTo(QSize(300, 200)));
        left = QRect(window->pos(), window->size());
        saveWindowPlace(*window, shop);
    }
    QVERIFY(QFile::exists(QString::fromStdString(home.storePath())));
    const QString key = QString(program) + "/%2Fhome%2Fann%2Fsigns%2Fshop";
    QCOMPARE(QSettings(QString::fromStdString(home.storePath()), QSettings::IniFormat).value(key).toRect(), left);

    const struct {
        const char* what;
        std::string folder;
        QRect stored;  // written into the store first, when valid
    } cases[] = {
        {"the shop's own place", shop, {}},
        {"another folder keeps its own", station, {}},
        {"beyond the right and bottom edges", "/home/ann/signs/far", {5000, 4000, 300, 200}},
        {"above and left of the screen", "/home/ann/signs/before", {-3000, -2000, 300, 200}},
        {"larger than the screen", "/home/ann/signs/large", {0, 0, 9000, 7000}},
    };
    for (const auto& c : cases) {
        if (c.stored.isValid())
            QSettings(QString::fromStdString(home.storePath()), QSettings::IniFormat)
                .setValue(QString(program) + "/" + QUrl::toPercentEncoding(QString::fromStdString(c.folder)), c.stored);
        const QRect opened = openedPlace(make, c.folder);
        if (c.folder == shop) QVERIFY2(opened == left, c.what);
        if (c.folder == station) QVERIFY2(opened == untouched, c.what);
        QVERIFY2(available.contains(opened.topLeft()), c.what);
        if (make()->minimumSizeHint().width() <= available.width()) {
            QVERIFY2(opened.right() <= available.right(), c.what);
            QVERIFY2(opened.bottom() <= available.bottom(), c.what);
        }
    }
}
