#pragma once
// The object names of varo's windows and their controls: the control names of
// the old windows, kept so that a window or a control can still be found by
// them. Each constant is named after the field of window_fields.h the control
// shows, or after what the control is where it shows no field. This is the one
// place where the old names and the new ones meet.

namespace maincontrol {
inline constexpr char window[] = "Form1";
// Entry fields.
inline constexpr char remoteNumber[] = "Text1";
inline constexpr char telephoneNumber[] = "Text2";
inline constexpr char firstTextPage[] = "Text4";
inline constexpr char lastTextPage[] = "Text5";
inline constexpr char firstGraphicPage[] = "Text6";
inline constexpr char lastGraphicPage[] = "Text7";
inline constexpr char onTime[] = "Text8";
inline constexpr char offTime[] = "Text9";
inline constexpr char brightOnTime[] = "Text10";
inline constexpr char brightOffTime[] = "Text11";
inline constexpr char dialTime[] = "Text23";
inline constexpr char brightHighLevel[] = "Text24";
inline constexpr char brightLowLevel[] = "Text25";
// Captions that show a field.
inline constexpr char portStatusCaption[] = "Label14";
inline constexpr char displaySystemCaption[] = "Label15";
inline constexpr char textFileCaption[] = "Label16";
inline constexpr char timeSettingsCaption[] = "Label21";
inline constexpr char timeFormatCaption[] = "Label22";
inline constexpr char graphicFileCaption[] = "Label23";
inline constexpr char commSystemCaption[] = "Label28";
inline constexpr char diallingSystemCaption[] = "Label29";
inline constexpr char displayModelCaption[] = "Label30";
inline constexpr char languageCaption[] = "Label31";
inline constexpr char dateCaption[] = "Label32";
inline constexpr char timeOfDayCaption[] = "Label33";
inline constexpr char scheduleFileCaption[] = "Label35";
// Fixed captions.
inline constexpr char displayTitle[] = "Label2";  // " Display", opens the display parameter window
inline constexpr char brightHighTitle[] = "Label17";
inline constexpr char brightLowTitle[] = "Label18";
inline constexpr char diallingSystemTitle[] = "Label20";
inline constexpr char telephoneNumberTitle[] = "Label24";
// Buttons.
inline constexpr char exitButton[] = "Command1";
inline constexpr char txButton[] = "Command2";
inline constexpr char rxButton[] = "Command3";
inline constexpr char textFileButton[] = "Command4";
inline constexpr char graphicFileButton[] = "Command5";
inline constexpr char disableModemButton[] = "Command7";
inline constexpr char scheduleFileButton[] = "Command8";
inline constexpr char utilityButton[] = "Command9";
inline constexpr char dialButton[] = "Command15";
// The rest.
inline constexpr char functionList[] = "List1";
inline constexpr char statusPanel[] = "Picture1";
inline constexpr char clockTimer[] = "Timer1";
}  // namespace maincontrol

namespace displaycontrol {
inline constexpr char window[] = "Form2";
inline constexpr char charactersPerRow[] = "Text1";
inline constexpr char rowCount[] = "Text2";
inline constexpr char textPageLength[] = "Text3";
inline constexpr char textBlocks[] = "Text4";
inline constexpr char graphicPageLength[] = "Text5";
inline constexpr char columnHeader[] = "Text6";
inline constexpr char scheduling[] = "Text7";
inline constexpr char graphicBlocks[] = "Text8";
inline constexpr char modelNameCaption[] = "Label7";
inline constexpr char characterScroll[] = "HScroll1";
inline constexpr char rowScroll[] = "HScroll2";
inline constexpr char displayRefreshList[] = "Combo1";
inline constexpr char displayTypeList[] = "Combo2";
inline constexpr char displayEntries[] = "List1";
inline constexpr char okButton[] = "Command1";
inline constexpr char cancelButton[] = "Command2";
inline constexpr char addButton[] = "Command3";
}  // namespace displaycontrol

namespace communicationcontrol {
inline constexpr char window[] = "Dialog";
inline constexpr char initialSpeedList[] = "Combo1";
inline constexpr char workingSpeedList[] = "Combo2";
inline constexpr char dataBitsList[] = "Combo3";
inline constexpr char stopBitsList[] = "Combo4";
inline constexpr char parityList[] = "Combo5";
inline constexpr char portList[] = "Combo6";
}  // namespace communicationcontrol
