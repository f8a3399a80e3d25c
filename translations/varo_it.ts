<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CommunicationSettingsDialog</name>
    <message>
        <source>Communication Settings</source>
        <translation>Impostazioni di comunicazione</translation>
    </message>
    <message>
        <source> Init Baud Rate</source>
        <translation> Velocità iniziale</translation>
    </message>
    <message>
        <source> Current Baud Rate</source>
        <translation> Velocità corrente</translation>
    </message>
    <message>
        <source> Data Bit</source>
        <translation> Bit di dati</translation>
    </message>
    <message>
        <source> Stop Bit</source>
        <translation> Bit di stop</translation>
    </message>
    <message>
        <source> Parity</source>
        <translation> Parità</translation>
    </message>
    <message>
        <source> Serial  Port</source>
        <translation> Porta seriale</translation>
    </message>
    <message>
        <source>The device this COM name reaches: its value in the [Ports] section of Config.ini</source>
        <translation>Il dispositivo raggiunto da questo nome COM: il suo valore nella sezione [Ports] di Config.ini</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DisplayParameterWindow</name>
    <message>
        <source>DISPLAY PARAMETERS</source>
        <translation>PARAMETRI DEL DISPLAY</translation>
    </message>
    <message>
        <source>CHAR</source>
        <translation>CARATTERI</translation>
    </message>
    <message>
        <source>ROW</source>
        <translation>RIGHE</translation>
    </message>
    <message>
        <source>DISPLAY REFRESH</source>
        <translation>AGGIORNAMENTO DISPLAY</translation>
    </message>
    <message>
        <source>DISPLAY TIPE</source>
        <translation>TIPO DI DISPLAY</translation>
    </message>
    <message>
        <source>TEXT BUFFER</source>
        <translation>BUFFER TESTO</translation>
    </message>
    <message>
        <source>GRAPHIC BUFFER</source>
        <translation>BUFFER GRAFICA</translation>
    </message>
    <message>
        <source>TEXT BLOCK</source>
        <translation>BLOCCHI TESTO</translation>
    </message>
    <message>
        <source>GRAPHIC BLOCK</source>
        <translation>BLOCCHI GRAFICA</translation>
    </message>
    <message>
        <source>SCHEDULING</source>
        <translation>PROGRAMMAZIONE</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AGGIUNGI</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULLA</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source> Display</source>
        <translation> Display</translation>
    </message>
    <message>
        <source> Bright High</source>
        <translation> Luminosità alta</translation>
    </message>
    <message>
        <source> Bright Low</source>
        <translation> Luminosità bassa</translation>
    </message>
    <message>
        <source> Dialing System </source>
        <translation> Tipo di selezione </translation>
    </message>
    <message>
        <source> Tel. #</source>
        <translation> Tel. n.</translation>
    </message>
    <message>
        <source> Language         </source>
        <translation> Lingua           </translation>
    </message>
    <message>
        <source> Remote ID# (1-99)  </source>
        <translation> ID remoto (1-99)  </translation>
    </message>
    <message>
        <source> Start Text  page #</source>
        <translation> Prima pagina testo</translation>
    </message>
    <message>
        <source> End Text page #</source>
        <translation> Ultima pagina testo</translation>
    </message>
    <message>
        <source> Start Graphic page #</source>
        <translation> Prima pagina grafica</translation>
    </message>
    <message>
        <source> End Graphic page #</source>
        <translation> Ultima pagina grafica</translation>
    </message>
    <message>
        <source> ON Time</source>
        <translation> Ora accensione</translation>
    </message>
    <message>
        <source> OFF Time</source>
        <translation> Ora spegnimento</translation>
    </message>
    <message>
        <source> Bright ON time</source>
        <translation> Inizio luminosità alta</translation>
    </message>
    <message>
        <source> Bright OFF time </source>
        <translation> Fine luminosità alta </translation>
    </message>
    <message>
        <source>Varo Time Settings</source>
        <translation>Orari di Varo</translation>
    </message>
    <message>
        <source> TIME Format</source>
        <translation> Formato ora</translation>
    </message>
    <message>
        <source> Tx Time</source>
        <translation> Ora di invio</translation>
    </message>
    <message>
        <source> Comm. System</source>
        <translation> Collegamento</translation>
    </message>
    <message>
        <source>&amp;DIAL</source>
        <translation>&amp;COMPONI</translation>
    </message>
    <message>
        <source>&amp;TX To display</source>
        <translation>&amp;TX al display</translation>
    </message>
    <message>
        <source>Disable &amp;Modem</source>
        <translation>Disattiva &amp;modem</translation>
    </message>
    <message>
        <source>&amp;RX From display</source>
        <translation>&amp;RX dal display</translation>
    </message>
    <message>
        <source>&amp;Utility</source>
        <translation>&amp;Utilità</translation>
    </message>
    <message>
        <source>&amp;EXIT</source>
        <translation>&amp;ESCI</translation>
    </message>
    <message>
        <source>&amp;Graphic File</source>
        <translation>File &amp;grafico</translation>
    </message>
    <message>
        <source>Te&amp;xt File</source>
        <translation>File di te&amp;sto</translation>
    </message>
    <message>
        <source>&amp;Scheduling file</source>
        <translation>File di &amp;programmazione</translation>
    </message>
    <message>
        <source>Esc cancels</source>
        <translation>Esc annulla</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>Le impostazioni non possono essere salvate: %1</translation>
    </message>
    <message>
        <source>Config.ini keeps only values that TX would send.</source>
        <translation>Config.ini conserva solo i valori che TX invierebbe.</translation>
    </message>
    <message>
        <source>&amp;Quit without saving</source>
        <translation>&amp;Esci senza salvare</translation>
    </message>
    <message>
        <source>&amp;Go back to the field</source>
        <translation>&amp;Torna al campo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>varo</name>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Opens the display parameters</source>
        <translation>Apre i parametri del display</translation>
    </message>
    <message>
        <source>Display model</source>
        <translation>Modello di display</translation>
    </message>
    <message>
        <source>The display model the transfers are made for</source>
        <translation>Il modello di display per cui si fanno i trasferimenti</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The display&apos;s language; Space changes it</source>
        <translation>La lingua del display; Spazio la cambia</translation>
    </message>
    <message>
        <source>Remote ID</source>
        <translation>ID remoto</translation>
    </message>
    <message>
        <source>The number of the display on the line, 1 to 99</source>
        <translation>Il numero del display sulla linea, da 1 a 99</translation>
    </message>
    <message>
        <source>Start text page</source>
        <translation>Prima pagina di testo</translation>
    </message>
    <message>
        <source>The first text page a transfer moves</source>
        <translation>La prima pagina di testo che un trasferimento sposta</translation>
    </message>
    <message>
        <source>End text page</source>
        <translation>Ultima pagina di testo</translation>
    </message>
    <message>
        <source>The last text page a transfer moves</source>
        <translation>L&apos;ultima pagina di testo che un trasferimento sposta</translation>
    </message>
    <message>
        <source>Start graphic page</source>
        <translation>Prima pagina grafica</translation>
    </message>
    <message>
        <source>The first graphic page a transfer moves</source>
        <translation>La prima pagina grafica che un trasferimento sposta</translation>
    </message>
    <message>
        <source>End graphic page</source>
        <translation>Ultima pagina grafica</translation>
    </message>
    <message>
        <source>The last graphic page a transfer moves</source>
        <translation>L&apos;ultima pagina grafica che un trasferimento sposta</translation>
    </message>
    <message>
        <source>ON time</source>
        <translation>Ora di accensione</translation>
    </message>
    <message>
        <source>When the display switches on, as hh:mm</source>
        <translation>Quando il display si accende, come hh:mm</translation>
    </message>
    <message>
        <source>OFF time</source>
        <translation>Ora di spegnimento</translation>
    </message>
    <message>
        <source>When the display switches off, as hh:mm</source>
        <translation>Quando il display si spegne, come hh:mm</translation>
    </message>
    <message>
        <source>Bright ON time</source>
        <translation>Inizio luminosità alta</translation>
    </message>
    <message>
        <source>When the display turns bright, as hh:mm</source>
        <translation>Quando il display passa alla luminosità alta, come hh:mm</translation>
    </message>
    <message>
        <source>Bright OFF time</source>
        <translation>Fine luminosità alta</translation>
    </message>
    <message>
        <source>When the display stops being bright, as hh:mm</source>
        <translation>Quando il display lascia la luminosità alta, come hh:mm</translation>
    </message>
    <message>
        <source>Varo time settings</source>
        <translation>Orari di Varo</translation>
    </message>
    <message>
        <source>Whether TX sends the times and the clock; Space changes it</source>
        <translation>Se TX invia gli orari e l&apos;orologio; Spazio lo cambia</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Formato dell&apos;ora</translation>
    </message>
    <message>
        <source>The display&apos;s clock format; Space changes it</source>
        <translation>Il formato dell&apos;orologio del display; Spazio lo cambia</translation>
    </message>
    <message>
        <source>Display system</source>
        <translation>Sistema del display</translation>
    </message>
    <message>
        <source>How the display is driven; Space changes it</source>
        <translation>Come è pilotato il display; Spazio lo cambia</translation>
    </message>
    <message>
        <source>Bright high</source>
        <translation>Luminosità alta</translation>
    </message>
    <message>
        <source>The high brightness level, 0 to 255</source>
        <translation>Il livello di luminosità alta, da 0 a 255</translation>
    </message>
    <message>
        <source>Bright low</source>
        <translation>Luminosità bassa</translation>
    </message>
    <message>
        <source>The low brightness level, 0 to 255</source>
        <translation>Il livello di luminosità bassa, da 0 a 255</translation>
    </message>
    <message>
        <source>TX time</source>
        <translation>Ora di invio</translation>
    </message>
    <message>
        <source>When the modem dials on its own, as hh:mm</source>
        <translation>Quando il modem chiama da solo, come hh:mm</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>The port and its line settings; Space opens the communication settings</source>
        <translation>La porta e le sue impostazioni di linea; Spazio apre le impostazioni di comunicazione</translation>
    </message>
    <message>
        <source>Communication system</source>
        <translation>Sistema di comunicazione</translation>
    </message>
    <message>
        <source>A direct cable or a modem; Space changes it</source>
        <translation>Un cavo diretto o un modem; Spazio lo cambia</translation>
    </message>
    <message>
        <source>Dialing system</source>
        <translation>Tipo di selezione</translation>
    </message>
    <message>
        <source>Tone or pulse dialing; Space changes it</source>
        <translation>Selezione a toni o a impulsi; Spazio la cambia</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>The number the modem dials</source>
        <translation>Il numero che il modem chiama</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Componi</translation>
    </message>
    <message>
        <source>Dials the display&apos;s modem</source>
        <translation>Chiama il modem del display</translation>
    </message>
    <message>
        <source>TX to display</source>
        <translation>TX al display</translation>
    </message>
    <message>
        <source>Sends the pages to the display</source>
        <translation>Invia le pagine al display</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilità</translation>
    </message>
    <message>
        <source>Shows the list of commands for the display</source>
        <translation>Mostra l&apos;elenco dei comandi per il display</translation>
    </message>
    <message>
        <source>Disable modem</source>
        <translation>Disattiva modem</translation>
    </message>
    <message>
        <source>Hangs the modem up</source>
        <translation>Riaggancia il modem</translation>
    </message>
    <message>
        <source>RX from display</source>
        <translation>RX dal display</translation>
    </message>
    <message>
        <source>Reads the pages back from the display</source>
        <translation>Rilegge le pagine dal display</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Saves the settings and ends varo</source>
        <translation>Salva le impostazioni e chiude varo</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Ora del giorno</translation>
    </message>
    <message>
        <source>The computer&apos;s clock</source>
        <translation>L&apos;orologio del computer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>The computer&apos;s date</source>
        <translation>La data del computer</translation>
    </message>
    <message>
        <source>Status panel</source>
        <translation>Pannello di stato</translation>
    </message>
    <message>
        <source>What the last session did; a click clears it</source>
        <translation>Cosa ha fatto l&apos;ultima sessione; un clic lo cancella</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>File di testo</translation>
    </message>
    <message>
        <source>Chooses the text page file</source>
        <translation>Sceglie il file delle pagine di testo</translation>
    </message>
    <message>
        <source>Text page file</source>
        <translation>File delle pagine di testo</translation>
    </message>
    <message>
        <source>The file of the text pages</source>
        <translation>Il file delle pagine di testo</translation>
    </message>
    <message>
        <source>Graphic file</source>
        <translation>File grafico</translation>
    </message>
    <message>
        <source>Chooses the graphic page file</source>
        <translation>Sceglie il file delle pagine grafiche</translation>
    </message>
    <message>
        <source>Graphic page file</source>
        <translation>File delle pagine grafiche</translation>
    </message>
    <message>
        <source>The file of the graphic pages</source>
        <translation>Il file delle pagine grafiche</translation>
    </message>
    <message>
        <source>Scheduling file</source>
        <translation>File di programmazione</translation>
    </message>
    <message>
        <source>Chooses the schedule file</source>
        <translation>Sceglie il file di programmazione</translation>
    </message>
    <message>
        <source>Schedule file</source>
        <translation>File di programmazione</translation>
    </message>
    <message>
        <source>The file of the schedule</source>
        <translation>Il file della programmazione</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>The commands for the display; Enter sends the one chosen</source>
        <translation>I comandi per il display; Invio manda quello scelto</translation>
    </message>
    <message>
        <source>Characters per row</source>
        <translation>Caratteri per riga</translation>
    </message>
    <message>
        <source>How many characters a row of the display holds</source>
        <translation>Quanti caratteri contiene una riga del display</translation>
    </message>
    <message>
        <source>Steps the characters per row</source>
        <translation>Cambia i caratteri per riga</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>How many rows of text the display has</source>
        <translation>Quante righe di testo ha il display</translation>
    </message>
    <message>
        <source>Steps the rows</source>
        <translation>Cambia le righe</translation>
    </message>
    <message>
        <source>Display refresh</source>
        <translation>Aggiornamento del display</translation>
    </message>
    <message>
        <source>How the display is driven</source>
        <translation>Come è pilotato il display</translation>
    </message>
    <message>
        <source>Display type</source>
        <translation>Tipo di display</translation>
    </message>
    <message>
        <source>The display&apos;s colours</source>
        <translation>I colori del display</translation>
    </message>
    <message>
        <source>The name of the display model</source>
        <translation>Il nome del modello di display</translation>
    </message>
    <message>
        <source>Text buffer</source>
        <translation>Buffer testo</translation>
    </message>
    <message>
        <source>Bytes of one text page</source>
        <translation>Byte di una pagina di testo</translation>
    </message>
    <message>
        <source>Graphic buffer</source>
        <translation>Buffer grafica</translation>
    </message>
    <message>
        <source>Bytes of one graphic page</source>
        <translation>Byte di una pagina grafica</translation>
    </message>
    <message>
        <source>Text blocks</source>
        <translation>Blocchi di testo</translation>
    </message>
    <message>
        <source>Blocks of text pages the display holds</source>
        <translation>Blocchi di pagine di testo che il display contiene</translation>
    </message>
    <message>
        <source>Graphic blocks</source>
        <translation>Blocchi grafici</translation>
    </message>
    <message>
        <source>Blocks of graphic pages the display holds</source>
        <translation>Blocchi di pagine grafiche che il display contiene</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>1 when the display keeps a schedule</source>
        <translation>1 se il display gestisce una programmazione</translation>
    </message>
    <message>
        <source>Column header</source>
        <translation>Intestazione delle colonne</translation>
    </message>
    <message>
        <source>The names of the table&apos;s columns</source>
        <translation>I nomi delle colonne della tabella</translation>
    </message>
    <message>
        <source>Display models</source>
        <translation>Modelli di display</translation>
    </message>
    <message>
        <source>The display models; Enter chooses one</source>
        <translation>I modelli di display; Invio ne sceglie uno</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Adds the model as set above to the table</source>
        <translation>Aggiunge alla tabella il modello impostato sopra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes the display model chosen</source>
        <translation>Adotta il modello di display scelto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Closes the window without changes</source>
        <translation>Chiude la finestra senza modifiche</translation>
    </message>
    <message>
        <source>Initial baud rate</source>
        <translation>Velocità iniziale</translation>
    </message>
    <message>
        <source>The speed a session starts at</source>
        <translation>La velocità con cui inizia una sessione</translation>
    </message>
    <message>
        <source>Current baud rate</source>
        <translation>Velocità corrente</translation>
    </message>
    <message>
        <source>The speed a session switches to</source>
        <translation>La velocità a cui passa una sessione</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bit di dati</translation>
    </message>
    <message>
        <source>Data bits of each character</source>
        <translation>Bit di dati di ogni carattere</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bit di stop</translation>
    </message>
    <message>
        <source>Stop bits of each character</source>
        <translation>Bit di stop di ogni carattere</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>The parity of each character</source>
        <translation>La parità di ogni carattere</translation>
    </message>
    <message>
        <source>The COM port of the display</source>
        <translation>La porta COM del display</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>The device the COM port reaches</source>
        <translation>Il dispositivo raggiunto dalla porta COM</translation>
    </message>
    <message>
        <source>Takes these settings</source>
        <translation>Adotta queste impostazioni</translation>
    </message>
    <message>
        <source>Closes the dialog without changes</source>
        <translation>Chiude la finestra senza modifiche</translation>
    </message>
</context>
</TS>
