#pragma once
// lumo as the widget tests run it: the editor started in a scratch folder from
// the config.ini given, on a virtual-clock host with scripted dialogs.

#include "lumo/core/canvas_layout.h"
#include "lumo/core/editor_core.h"
#include "page_canvas_widget.h"
#include "platform/virtual_host.h"
#include "tests/libraries/lumo/core/scripted_dialogs.h"
#include "tests/test_support.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <string>

struct EditorRig {
    // Writes config.ini and starts the editor.
    void start(const std::string& config)
    {
        writeFileBytes(dir.file("config.ini"), config);
        startEditor(core, dir.path());
    }

    // The bytes of the text page file.
    std::string textFile() const { return readFileBytes(core.settings.textPath); }

    TempDir dir;
    VirtualHost host;
    ScriptedDialogs dialogs;
    EditorCore core{host, dialogs};
};

// The child of that object name; the test stops when there is none.
template <typename T>
T* child(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}

// The centre of a character cell of the canvas.
inline QPoint cellCentre(const PageCanvasWidget& canvas, int slot, CanvasField field, int position)
{
    const CanvasLayout& layout = canvas.layout();
    const PixelPoint cell = cellOrigin(layout, slot, field, position);
    return QPoint(cell.x + layout.cellWidth / 2, cell.y + layout.cellHeight / 2);
}
