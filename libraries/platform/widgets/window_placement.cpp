/*
 * Places windows on screen: keptWithin fits a rectangle into a screen's available area, and
 * centreOverParent and restoreWindowPlace use it. Places are kept per program and folder in one
 * user-scope INI file. saveWindowPlace writes them and restoreWindowPlace reads them back.
 */
#include "platform/widgets/window_placement.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace {

// The store shared by varo and lumo; the program's name keeps their windows apart.
QString placeKey(const std::string& folder)
{
    // Without an application name, every program shares the "window" group.
    const QString program = QCoreApplication::applicationName().isEmpty() ? QString("window")
                                                                          : QCoreApplication::applicationName();
    // The folder is percent-encoded, so slashes and spaces cannot split or break the key: program
    // varo with folder "/a b" gives varo/%2Fa%20b.
    return program + "/" + QString::fromLatin1(QUrl::toPercentEncoding(QFile::decodeName(folder.c_str())));
}

QSettings placeStore()
{
    // Organisation varo and application windows give one file for both programs.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "varo", "windows");
}

// The available area of the screen that holds point, or of the primary screen.
QRect availableAround(const QPoint& point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    // With no screen at all, the empty rectangle makes keptWithin leave frames as they are.
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

QRect keptWithin(const QRect& frame, const QRect& available)
{
    if (available.isEmpty()) return frame;
    // Shrinking first keeps each clamp's lower bound at or below its upper one. With available x 0
    // to 1919, a 400-wide frame at 1800 moves to 1520.
    QRect kept(frame.topLeft(), frame.size().boundedTo(available.size()));
    kept.moveLeft(std::clamp(kept.left(), available.left(), available.right() + 1 - kept.width()));
    kept.moveTop(std::clamp(kept.top(), available.top(), available.bottom() + 1 - kept.height()));
    return kept;
}

void centreOverParent(QWidget& window, const QWidget& parent)
{
    const QRect parentFrame = parent.frameGeometry();
    // The frame's size, grown to the size hint for a window not shown yet, is centred on the
    // parent.
    QRect frame(QPoint(), window.frameGeometry().size().expandedTo(window.sizeHint()));
    frame.moveCenter(parentFrame.center());
    window.move(keptWithin(frame, availableAround(parentFrame.center())).topLeft());
}

void restoreWindowPlace(QWidget& window, const std::string& folder)
{
    // An absent key gives an invalid rectangle, which leads to the centring below.
    const QRect remembered = placeStore().value(placeKey(folder)).toRect();
    if (remembered.isValid()) {
        // Never smaller than the window can be, then moved onto the screen at that size.
        const QRect atLeast(remembered.topLeft(), remembered.size().expandedTo(window.minimumSizeHint()));
        const QRect kept = keptWithin(atLeast, availableAround(remembered.center()));
        // The size is grown again, since keptWithin may shrink it below the minimum on a small
        // screen.
        window.resize(kept.size().expandedTo(window.minimumSizeHint()));
        window.move(kept.topLeft());
        return;
    }
    // The window is centred on the available area of the screen that holds its current centre.
    const QRect available = availableAround(window.geometry().center());
    QRect frame(QPoint(), window.size().expandedTo(window.sizeHint()));
    frame.moveCenter(available.center());
    window.move(keptWithin(frame, available).topLeft());
}

void saveWindowPlace(const QWidget& window, const std::string& folder)
{
    // pos() and size() are the values that move() and resize() take back in restoreWindowPlace.
    placeStore().setValue(placeKey(folder), QRect(window.pos(), window.size()));
}
