#include "control_descriptions.h"

#include "varo/core/control_names.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

struct Description {
    const char* control;
    const char* name;
    const char* description;
};

template <size_t N>
void describe(QWidget& window, const Description (&descriptions)[N])
{
    for (const Description& d : descriptions) {
        auto* widget = window.findChild<QWidget*>(d.control);
        if (!widget) continue;
        widget->setAccessibleName(QCoreApplication::translate("varo", d.name));
        widget->setAccessibleDescription(QCoreApplication::translate("varo", d.description));
    }
}

}  // namespace

void describeMainWindowControls(QWidget& window)
{
    using namespace maincontrol;
    static const Description descriptions[] = {
        {displayTitle, "Display", "Opens the display parameters"},
        {displayModelCaption, "Display model", "The display model the transfers are made for"},
        {languageCaption, "Language", "The display's language; Space changes it"},
        {remoteNumber, "Remote ID", "The number of the display on the line, 1 to 99"},
        {firstTextPage, "Start text page", "The first text page a transfer moves"},
        {lastTextPage, "End text page", "The last text page a transfer moves"},
        {firstGraphicPage, "Start graphic page", "The first graphic page a transfer moves"},
        {lastGraphicPage, "End graphic page", "The last graphic page a transfer moves"},
        {onTime, "ON time", "When the display switches on, as hh:mm"},
        {offTime, "OFF time", "When the display switches off, as hh:mm"},
        {brightOnTime, "Bright ON time", "When the display turns bright, as hh:mm"},
        {brightOffTime, "Bright OFF time", "When the display stops being bright, as hh:mm"},
        {timeSettingsCaption, "Varo time settings", "Whether TX sends the times and the clock; Space changes it"},
        {timeFormatCaption, "Time format", "The display's clock format; Space changes it"},
        {displaySystemCaption, "Display system", "How the display is driven; Space changes it"},
        {brightHighLevel, "Bright high", "The high brightness level, 0 to 255"},
        {brightLowLevel, "Bright low", "The low brightness level, 0 to 255"},
        {dialTime, "TX time", "When the modem dials on its own, as hh:mm"},
        {portStatusCaption, "Serial port", "The port and its line settings; Space opens the communication settings"},
        {commSystemCaption, "Communication system", "A direct cable or a modem; Space changes it"},
        {diallingSystemCaption, "Dialing system", "Tone or pulse dialing; Space changes it"},
        {telephoneNumber, "Telephone number", "The number the modem dials"},
        {dialButton, "Dial", "Dials the display's modem"},
        {txButton, "TX to display", "Sends the pages to the display"},
        {utilityButton, "Utility", "Shows the list of commands for the display"},
        {disableModemButton, "Disable modem", "Hangs the modem up"},
        {rxButton, "RX from display", "Reads the pages back from the display"},
        {exitButton, "Exit", "Saves the settings and ends varo"},
        {timeOfDayCaption, "Time of day", "The computer's clock"},
        {dateCaption, "Date", "The computer's date"},
        {statusPanel, "Status panel", "What the last session did; a click clears it"},
        {textFileButton, "Text file", "Chooses the text page file"},
        {textFileCaption, "Text page file", "The file of the text pages"},
        {graphicFileButton, "Graphic file", "Chooses the graphic page file"},
        {graphicFileCaption, "Graphic page file", "The file of the graphic pages"},
        {scheduleFileButton, "Scheduling file", "Chooses the schedule file"},
        {scheduleFileCaption, "Schedule file", "The file of the schedule"},
        {functionList, "Commands", "The commands for the display; Enter sends the one chosen"},
    };
    describe(window, descriptions);
}

void describeDisplayParameterControls(QWidget& window)
{
    using namespace displaycontrol;
    static const Description descriptions[] = {
        {charactersPerRow, "Characters per row", "How many characters a row of the display holds"},
        {characterScroll, "Characters per row", "Steps the characters per row"},
        {rowCount, "Rows", "How many rows of text the display has"},
        {rowScroll, "Rows", "Steps the rows"},
        {displayRefreshList, "Display refresh", "How the display is driven"},
        {displayTypeList, "Display type", "The display's colours"},
        {modelNameCaption, "Display model", "The name of the display model"},
        {textPageLength, "Text buffer", "Bytes of one text page"},
        {graphicPageLength, "Graphic buffer", "Bytes of one graphic page"},
        {textBlocks, "Text blocks", "Blocks of text pages the display holds"},
        {graphicBlocks, "Graphic blocks", "Blocks of graphic pages the display holds"},
        {scheduling, "Scheduling", "1 when the display keeps a schedule"},
        {columnHeader, "Column header", "The names of the table's columns"},
        {displayEntries, "Display models", "The display models; Enter chooses one"},
        {addButton, "Add", "Adds the model as set above to the table"},
        {okButton, "OK", "Takes the display model chosen"},
        {cancelButton, "Cancel", "Closes the window without changes"},
    };
    describe(window, descriptions);
}

void describeCommunicationControls(QWidget& window)
{
    using namespace communicationcontrol;
    static const Description descriptions[] = {
        {initialSpeedList, "Initial baud rate", "The speed a session starts at"},
        {workingSpeedList, "Current baud rate", "The speed a session switches to"},
        {dataBitsList, "Data bits", "Data bits of each character"},
        {stopBitsList, "Stop bits", "Stop bits of each character"},
        {parityList, "Parity", "The parity of each character"},
        {portList, "Serial port", "The COM port of the display"},
        {"portDevice", "Device", "The device the COM port reaches"},
        {"OKButton", "OK", "Takes these settings"},
        {"CancelButton", "Cancel", "Closes the dialog without changes"},
    };
    describe(window, descriptions);
}
