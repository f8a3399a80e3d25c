/*
 * Gives the widgets of three varo windows accessible names and descriptions from fixed tables
 * keyed by object name. Each public function passes its table to describe, which looks up every
 * child widget by its objectName and sets the translated texts. A function must therefore be
 * called after its window's widgets exist, are its children and have their names set. The texts
 * are marked with QT_TRANSLATE_NOOP under the context "varo", so they can be extracted for
 * translation, and are translated when a function runs under that same context.
 */
#include "control_descriptions.h"

#include "varo/core/control_names.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// control is the objectName that findChild matches; name and description are the untranslated
// source texts. Every field points to a string literal, so the tables can be static constants.
struct Description {
    const char* control;
    const char* name;
    const char* description;
};

// The array size is a template parameter, so the range loop knows the table's length without a
// count being passed.
template <size_t N>
void describe(QWidget& window, const Description (&descriptions)[N])
{
    for (const Description& d : descriptions) {
        // findChild searches all descendants, not only direct children; when several share a name,
        // only one of them gets the texts.
        auto* widget = window.findChild<QWidget*>(d.control);
        // A name with no widget in this window is skipped silently, so a table may list controls
        // that a window does not create.
        if (!widget) continue;
        // The text is translated when this runs, so the language loaded at that moment is the one
        // stored in the widget.
        widget->setAccessibleName(QCoreApplication::translate("varo", d.name));
        widget->setAccessibleDescription(QCoreApplication::translate("varo", d.description));
    }
}

}  // namespace

// Fills in the main window's controls, whose object names come from maincontrol.
void describeMainWindowControls(QWidget& window)
{
    using namespace maincontrol;
    // Static, so the table is built once and reused on every later call.
    static const Description descriptions[] = {
        {displayTitle, QT_TRANSLATE_NOOP("varo", "Display"),
         QT_TRANSLATE_NOOP("varo", "Opens the display parameters")},
        {displayModelCaption, QT_TRANSLATE_NOOP("varo", "Display model"),
         QT_TRANSLATE_NOOP("varo", "The display model the transfers are made for")},
        {languageCaption, QT_TRANSLATE_NOOP("varo", "Language"),
         QT_TRANSLATE_NOOP("varo", "The display's language; Space changes it")},
        {remoteNumber, QT_TRANSLATE_NOOP("varo", "Remote ID"),
         QT_TRANSLATE_NOOP("varo", "The number of the display on the line, 1 to 99")},
        {firstTextPage, QT_TRANSLATE_NOOP("varo", "Start text page"),
         QT_TRANSLATE_NOOP("varo", "The first text page a transfer moves")},
        {lastTextPage, QT_TRANSLATE_NOOP("varo", "End text page"),
         QT_TRANSLATE_NOOP("varo", "The last text page a transfer moves")},
        {firstGraphicPage, QT_TRANSLATE_NOOP("varo", "Start graphic page"),
         QT_TRANSLATE_NOOP("varo", "The first graphic page a transfer moves")},
        {lastGraphicPage, QT_TRANSLATE_NOOP("varo", "End graphic page"),
         QT_TRANSLATE_NOOP("varo", "The last graphic page a transfer moves")},
        {onTime, QT_TRANSLATE_NOOP("varo", "ON time"),
         QT_TRANSLATE_NOOP("varo", "When the display switches on, as hh:mm")},
        {offTime, QT_TRANSLATE_NOOP("varo", "OFF time"),
         QT_TRANSLATE_NOOP("varo", "When the display switches off, as hh:mm")},
        {brightOnTime, QT_TRANSLATE_NOOP("varo", "Bright ON time"),
         QT_TRANSLATE_NOOP("varo", "When the display turns bright, as hh:mm")},
        {brightOffTime, QT_TRANSLATE_NOOP("varo", "Bright OFF time"),
         QT_TRANSLATE_NOOP("varo", "When the display stops being bright, as hh:mm")},
        {timeSettingsCaption, QT_TRANSLATE_NOOP("varo", "Varo time settings"),
         QT_TRANSLATE_NOOP("varo", "Whether TX sends the times and the clock; Space changes it")},
        {timeFormatCaption, QT_TRANSLATE_NOOP("varo", "Time format"),
         QT_TRANSLATE_NOOP("varo", "The display's clock format; Space changes it")},
        {displaySystemCaption, QT_TRANSLATE_NOOP("varo", "Display system"),
         QT_TRANSLATE_NOOP("varo", "How the display is driven; Space changes it")},
        {brightHighLevel, QT_TRANSLATE_NOOP("varo", "Bright high"),
         QT_TRANSLATE_NOOP("varo", "The high brightness level, 0 to 255")},
        {brightLowLevel, QT_TRANSLATE_NOOP("varo", "Bright low"),
         QT_TRANSLATE_NOOP("varo", "The low brightness level, 0 to 255")},
        {dialTime, QT_TRANSLATE_NOOP("varo", "TX time"),
         QT_TRANSLATE_NOOP("varo", "When the modem dials on its own, as hh:mm")},
        {portStatusCaption, QT_TRANSLATE_NOOP("varo", "Serial port"),
         QT_TRANSLATE_NOOP("varo", "The port and its line settings; Space opens the communication settings")},
        {commSystemCaption, QT_TRANSLATE_NOOP("varo", "Communication system"),
         QT_TRANSLATE_NOOP("varo", "A direct cable or a modem; Space changes it")},
        {diallingSystemCaption, QT_TRANSLATE_NOOP("varo", "Dialing system"),
         QT_TRANSLATE_NOOP("varo", "Tone or pulse dialing; Space changes it")},
        {telephoneNumber, QT_TRANSLATE_NOOP("varo", "Telephone number"),
         QT_TRANSLATE_NOOP("varo", "The number the modem dials")},
        {dialButton, QT_TRANSLATE_NOOP("varo", "Dial"),
         QT_TRANSLATE_NOOP("varo", "Dials the display's modem")},
        {txButton, QT_TRANSLATE_NOOP("varo", "TX to display"),
         QT_TRANSLATE_NOOP("varo", "Sends the pages to the display")},
        {utilityButton, QT_TRANSLATE_NOOP("varo", "Utility"),
         QT_TRANSLATE_NOOP("varo", "Shows the list of commands for the display")},
        {disableModemButton, QT_TRANSLATE_NOOP("varo", "Disable modem"),
         QT_TRANSLATE_NOOP("varo", "Hangs the modem up")},
        {rxButton, QT_TRANSLATE_NOOP("varo", "RX from display"),
         QT_TRANSLATE_NOOP("varo", "Reads the pages back from the display")},
        {exitButton, QT_TRANSLATE_NOOP("varo", "Exit"),
         QT_TRANSLATE_NOOP("varo", "Saves the settings and ends varo")},
        {timeOfDayCaption, QT_TRANSLATE_NOOP("varo", "Time of day"),
         QT_TRANSLATE_NOOP("varo", "The computer's clock")},
        {dateCaption, QT_TRANSLATE_NOOP("varo", "Date"),
         QT_TRANSLATE_NOOP("varo", "The computer's date")},
        {statusPanel, QT_TRANSLATE_NOOP("varo", "Status panel"),
         QT_TRANSLATE_NOOP("varo", "What the last session did; a click clears it")},
        {textFileButton, QT_TRANSLATE_NOOP("varo", "Text file"),
         QT_TRANSLATE_NOOP("varo", "Chooses the text page file")},
        {textFileCaption, QT_TRANSLATE_NOOP("varo", "Text page file"),
         QT_TRANSLATE_NOOP("varo", "The file of the text pages")},
        {graphicFileButton, QT_TRANSLATE_NOOP("varo", "Graphic file"),
         QT_TRANSLATE_NOOP("varo", "Chooses the graphic page file")},
        {graphicFileCaption, QT_TRANSLATE_NOOP("varo", "Graphic page file"),
         QT_TRANSLATE_NOOP("varo", "The file of the graphic pages")},
        {scheduleFileButton, QT_TRANSLATE_NOOP("varo", "Scheduling file"),
         QT_TRANSLATE_NOOP("varo", "Chooses the schedule file")},
        {scheduleFileCaption, QT_TRANSLATE_NOOP("varo", "Schedule file"),
         QT_TRANSLATE_NOOP("varo", "The file of the schedule")},
        {functionList, QT_TRANSLATE_NOOP("varo", "Commands"),
         QT_TRANSLATE_NOOP("varo", "The commands for the display; Enter sends the one chosen")},
    };
    // Controls the main window lacks are skipped one by one in describe.
    describe(window, descriptions);
}

// The entry fields and scroll bars for characters per row and rows share a name and differ only in
// description.
void describeDisplayParameterControls(QWidget& window)
{
    using namespace displaycontrol;
    // Object names come from displaycontrol and match those that DisplayParameterWindow gives its
    // widgets.
    static const Description descriptions[] = {
        {charactersPerRow, QT_TRANSLATE_NOOP("varo", "Characters per row"),
         QT_TRANSLATE_NOOP("varo", "How many characters a row of the display holds")},
        {characterScroll, QT_TRANSLATE_NOOP("varo", "Characters per row"),
         QT_TRANSLATE_NOOP("varo", "Steps the characters per row")},
        {rowCount, QT_TRANSLATE_NOOP("varo", "Rows"),
         QT_TRANSLATE_NOOP("varo", "How many rows of text the display has")},
        {rowScroll, QT_TRANSLATE_NOOP("varo", "Rows"),
         QT_TRANSLATE_NOOP("varo", "Steps the rows")},
        {displayRefreshList, QT_TRANSLATE_NOOP("varo", "Display refresh"),
         QT_TRANSLATE_NOOP("varo", "How the display is driven")},
        {displayTypeList, QT_TRANSLATE_NOOP("varo", "Display type"),
         QT_TRANSLATE_NOOP("varo", "The display's colours")},
        {modelNameCaption, QT_TRANSLATE_NOOP("varo", "Display model"),
         QT_TRANSLATE_NOOP("varo", "The name of the display model")},
        {textPageLength, QT_TRANSLATE_NOOP("varo", "Text buffer"),
         QT_TRANSLATE_NOOP("varo", "Bytes of one text page")},
        {graphicPageLength, QT_TRANSLATE_NOOP("varo", "Graphic buffer"),
         QT_TRANSLATE_NOOP("varo", "Bytes of one graphic page")},
        {textBlocks, QT_TRANSLATE_NOOP("varo", "Text blocks"),
         QT_TRANSLATE_NOOP("varo", "Blocks of text pages the display holds")},
        {graphicBlocks, QT_TRANSLATE_NOOP("varo", "Graphic blocks"),
         QT_TRANSLATE_NOOP("varo", "Blocks of graphic pages the display holds")},
        {scheduling, QT_TRANSLATE_NOOP("varo", "Scheduling"),
         QT_TRANSLATE_NOOP("varo", "1 when the display keeps a schedule")},
        {columnHeader, QT_TRANSLATE_NOOP("varo", "Column header"),
         QT_TRANSLATE_NOOP("varo", "The names of the table's columns")},
        {displayEntries, QT_TRANSLATE_NOOP("varo", "Display models"),
         QT_TRANSLATE_NOOP("varo", "The display models; Enter chooses one")},
        {addButton, QT_TRANSLATE_NOOP("varo", "Add"),
         QT_TRANSLATE_NOOP("varo", "Adds the model as set above to the table")},
        {okButton, QT_TRANSLATE_NOOP("varo", "OK"),
         QT_TRANSLATE_NOOP("varo", "Takes the display model chosen")},
        {cancelButton, QT_TRANSLATE_NOOP("varo", "Cancel"),
         QT_TRANSLATE_NOOP("varo", "Closes the window without changes")},
    };
    // The column header is included even though it takes no focus.
    describe(window, descriptions);
}

// Mixes communicationcontrol names with literals that must match the setObjectName strings in
// CommunicationSettingsDialog: "portDevice", "OKButton" and "CancelButton".
void describeCommunicationControls(QWidget& window)
{
    using namespace communicationcontrol;
    // Static like the other tables; the literal names take the place of constants that
    // communicationcontrol does not provide.
    static const Description descriptions[] = {
        {initialSpeedList, QT_TRANSLATE_NOOP("varo", "Initial baud rate"),
         QT_TRANSLATE_NOOP("varo", "The speed a session starts at")},
        {workingSpeedList, QT_TRANSLATE_NOOP("varo", "Current baud rate"),
         QT_TRANSLATE_NOOP("varo", "The speed a session switches to")},
        {dataBitsList, QT_TRANSLATE_NOOP("varo", "Data bits"),
         QT_TRANSLATE_NOOP("varo", "Data bits of each character")},
        {stopBitsList, QT_TRANSLATE_NOOP("varo", "Stop bits"),
         QT_TRANSLATE_NOOP("varo", "Stop bits of each character")},
        {parityList, QT_TRANSLATE_NOOP("varo", "Parity"),
         QT_TRANSLATE_NOOP("varo", "The parity of each character")},
        {portList, QT_TRANSLATE_NOOP("varo", "Serial port"),
         QT_TRANSLATE_NOOP("varo", "The COM port of the display")},
        {"portDevice", QT_TRANSLATE_NOOP("varo", "Device"),
         QT_TRANSLATE_NOOP("varo", "The device the COM port reaches")},
        {"OKButton", QT_TRANSLATE_NOOP("varo", "OK"),
         QT_TRANSLATE_NOOP("varo", "Takes these settings")},
        {"CancelButton", QT_TRANSLATE_NOOP("varo", "Cancel"),
         QT_TRANSLATE_NOOP("varo", "Closes the dialog without changes")},
    };
    // Runs at the end of the dialog's constructor, once all nine named widgets exist.
    describe(window, descriptions);
}
