#pragma once
// The "Timer" panel over the canvas: eight grid rows of schedule entries with
// their row numbers and marker fields, a scroll bar over the 40 entries, and
// the buttons "Load", "Save", "Clear all", "Del. Row" and "Exit".

#include "lumo/core/schedule_grid.h"

#include <QFrame>

class QLabel;
class QLineEdit;
class QScrollBar;

class ScheduleGridWidget : public QFrame {
    Q_OBJECT
public:
    ScheduleGridWidget(EditorCore& core, QWidget* parent);

    // "Timer": reads the schedule file and shows the panel with its top-left
    // corner at the point of the parent.
    void openPanel(QPoint topLeft);

    const ScheduleGrid& grid() const { return grid_; }

    // Another program wrote the schedule file: while the panel is open and
    // nothing is edited there (no row changed, no field being typed into), it
    // shows what the file holds now. The editor's file watcher calls it.
    void refreshFromDisk();

signals:
    // "Exit" hid the panel; the rows stay unsaved in memory.
    void closed();
    // "Load" or "Save" took another schedule file.
    void schedulePathChanged();

private:
    void fillGrid();
    void leaveField(int gridRow, int column);
    void load();
    void save();
    void clearAll();
    void deleteRow();
    void exitPanel();

    EditorCore& core_;
    ScheduleGrid grid_;
    QLabel* headers_[scheduleFieldCount];
    QLabel* rowLabels_[scheduleGridRows];
    QLineEdit* markers_[scheduleGridRows];
    QLineEdit* fields_[scheduleGridRows][scheduleFieldCount];
    QScrollBar* scrollBar_;
};
