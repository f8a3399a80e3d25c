<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BlockDialog</name>
    <message>
        <source>Start Page #</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>End Page #</source>
        <translation>Pagina finale</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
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
    <name>DisplaySelectDialog</name>
    <message>
        <source>Display Select</source>
        <translation>Scelta del display</translation>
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
        <source>MAX PAG. #</source>
        <translation>MAX PAGINE</translation>
    </message>
    <message>
        <source>MAX GRAP.#</source>
        <translation>MAX GRAFICHE</translation>
    </message>
    <message>
        <source>DISPLAY TIPE</source>
        <translation>TIPO DI DISPLAY</translation>
    </message>
    <message>
        <source>TEXT FILE</source>
        <translation>FILE TESTO</translation>
    </message>
    <message>
        <source>GRAPHIC FILE</source>
        <translation>FILE GRAFICA</translation>
    </message>
    <message>
        <source>SCHED. FILE</source>
        <translation>FILE PROGR.</translation>
    </message>
    <message>
        <source>FUNCT. FILE</source>
        <translation>FILE FUNZ.</translation>
    </message>
    <message>
        <source>HELP FILE</source>
        <translation>FILE AIUTO</translation>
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
    <name>EditorWindow</name>
    <message>
        <source>Display Select</source>
        <translation>Scelta del display</translation>
    </message>
    <message>
        <source>Choose the text page file</source>
        <translation>Scegli il file delle pagine di testo</translation>
    </message>
    <message>
        <source>Choose the schedule file</source>
        <translation>Scegli il file di programmazione</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help Off</source>
        <translation>Aiuto spento</translation>
    </message>
    <message>
        <source>Help On</source>
        <translation>Aiuto acceso</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Elimina pagina</translation>
    </message>
    <message>
        <source>Del Co. Page</source>
        <translation>Elimina pag. com.</translation>
    </message>
    <message>
        <source>Insert Page</source>
        <translation>Inserisci pagina</translation>
    </message>
    <message>
        <source>Erase Page</source>
        <translation>Svuota pagina</translation>
    </message>
    <message>
        <source>Copy Block</source>
        <translation>Copia blocco</translation>
    </message>
    <message>
        <source>Delete Block</source>
        <translation>Elimina blocco</translation>
    </message>
    <message>
        <source>Go to page #</source>
        <translation>Vai alla pagina</translation>
    </message>
    <message>
        <source>Make text file</source>
        <translation>Crea file di testo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrato</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafica</translation>
    </message>
    <message>
        <source>LED Off</source>
        <translation>LED spento</translation>
    </message>
    <message>
        <source>LED On</source>
        <translation>LED acceso</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>COLORE</translation>
    </message>
    <message>
        <source>MONO</source>
        <translation>MONO</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Keys of lumo</source>
        <translation>Tasti di lumo</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Cosa fanno</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Go to the pages (the canvas) and on to the side buttons</source>
        <translation>Va alle pagine (l&apos;area di lavoro) e poi ai pulsanti laterali</translation>
    </message>
    <message>
        <source>Enter, F2</source>
        <translation>Invio, F2</translation>
    </message>
    <message>
        <source>Edit the page of the top slot; while editing, write the page</source>
        <translation>Modifica la pagina in alto; durante la modifica, scrive la pagina</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Leave the page as last written</source>
        <translation>Lascia la pagina come scritta l&apos;ultima volta</translation>
    </message>
    <message>
        <source>Arrows, Home, End</source>
        <translation>Frecce, Inizio, Fine</translation>
    </message>
    <message>
        <source>Move the cursor; idle, scroll the pages</source>
        <translation>Muove il cursore; fuori modifica, scorre le pagine</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Pag Su, Pag Giù</translation>
    </message>
    <message>
        <source>Write the page and edit the page before or after it; idle, scroll</source>
        <translation>Scrive la pagina e modifica la precedente o la successiva; fuori modifica, scorre</translation>
    </message>
    <message>
        <source>Shift+Arrows</source>
        <translation>Maiusc+Frecce</translation>
    </message>
    <message>
        <source>Select cells for Cut and Copy</source>
        <translation>Seleziona celle per Taglia e Copia</translation>
    </message>
    <message>
        <source>Insert, Delete</source>
        <translation>Ins, Canc</translation>
    </message>
    <message>
        <source>Shift the field&apos;s characters right or left from the cursor</source>
        <translation>Sposta a destra o a sinistra i caratteri del campo dal cursore</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Sostituisci &amp;con:</translation>
    </message>
    <message>
        <source>Find &amp;All</source>
        <translation>Trova &amp;tutti</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>&amp;Replace All</source>
        <translation>Sostituisci t&amp;utti</translation>
    </message>
    <message>
        <source>Replace in the pages</source>
        <translation>Sostituisci nelle pagine</translation>
    </message>
    <message>
        <source>Find in the pages</source>
        <translation>Trova nelle pagine</translation>
    </message>
    <message>
        <source>page %1, row %2: %3</source>
        <translation>pagina %1, riga %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n trovato</numerusform>
            <numerusform>%n trovati</numerusform>
        </translation>
    </message>
    <message>
        <source>End the editing of the page (Enter or Escape) before replacing.</source>
        <translation>Termina la modifica della pagina (Invio o Esc) prima di sostituire.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Sostituisci tutti</translation>
    </message>
    <message numerus="yes">
        <source>%n replaced</source>
        <translation>
            <numerusform>%n sostituito</numerusform>
            <numerusform>%n sostituiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n left: the row has no room for the longer text</source>
        <translation>
            <numerusform>; %n rimasto: la riga non ha spazio per il testo più lungo</numerusform>
            <numerusform>; %n rimasti: la riga non ha spazio per il testo più lungo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphicsWindow</name>
    <message>
        <source>Graphics</source>
        <translation>Grafica</translation>
    </message>
    <message>
        <source>The display&apos;s size fits no graphic page: %1</source>
        <translation>Le dimensioni del display non corrispondono a nessuna pagina grafica: %1</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Insert Page</source>
        <translation>Inserisci pagina</translation>
    </message>
    <message>
        <source>Copy Page</source>
        <translation>Copia pagina</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Elimina pagina</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>Export PNG...</source>
        <translation>Esporta PNG...</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Matita</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>Sposta a %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source> Zoom </source>
        <translation> Zoom </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture: %2</source>
        <translation>%1 non può essere letto come immagine: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>The dot font has no glyph for %1</source>
        <translation>Il carattere a punti non ha un glifo per %1</translation>
    </message>
    <message>
        <source>%1 was written by another program since it was read here. Replace it with the pages shown here?</source>
        <translation>%1 è stato scritto da un altro programma dopo essere stato letto qui. Sostituirlo con le pagine mostrate qui?</translation>
    </message>
    <message>
        <source>The graphic pages have changes that are not saved. Save them?</source>
        <translation>Le pagine grafiche hanno modifiche non salvate. Salvarle?</translation>
    </message>
    <message>
        <source>Import picture</source>
        <translation>Importa immagine</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.gif);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Esporta PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Text in the dot font, from the dot pressed:</source>
        <translation>Testo nel carattere a punti, dal punto premuto:</translation>
    </message>
</context>
<context>
    <name>ImportPictureDialog</name>
    <message>
        <source>Import picture</source>
        <translation>Importa immagine</translation>
    </message>
    <message>
        <source>Fit: all of it</source>
        <translation>Adatta: tutta l&apos;immagine</translation>
    </message>
    <message>
        <source>Fill: cover the page</source>
        <translation>Riempi: copri la pagina</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Allunga</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Retinatura</translation>
    </message>
    <message>
        <source>Invert: light the dark parts</source>
        <translation>Inverti: accendi le parti scure</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
</context>
<context>
    <name>PageCanvasWidget</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitazione</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>PagePreviewWidget</name>
    <message>
        <source> px a LED</source>
        <translation> px per LED</translation>
    </message>
    <message>
        <source>Zoom of the page preview</source>
        <translation>Zoom dell&apos;anteprima della pagina</translation>
    </message>
    <message>
        <source>Page %1 on the sign</source>
        <translation>Pagina %1 sul pannello</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Play from page %1</source>
        <translation>Riproduci dalla pagina %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>One frame (1/25 s) on, paused</source>
        <translation>Un fotogramma (1/25 s) avanti, in pausa</translation>
    </message>
    <message>
        <source> px a LED</source>
        <translation> px per LED</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
</context>
<context>
    <name>ScheduleGridWidget</name>
    <message>
        <source>Month On</source>
        <translation>Mese inizio</translation>
    </message>
    <message>
        <source> Day On</source>
        <translation> Giorno inizio</translation>
    </message>
    <message>
        <source>Time On</source>
        <translation>Ora inizio</translation>
    </message>
    <message>
        <source>Month Off</source>
        <translation>Mese fine</translation>
    </message>
    <message>
        <source>  Day Off</source>
        <translation>  Giorno fine</translation>
    </message>
    <message>
        <source>Time Off</source>
        <translation>Ora fine</translation>
    </message>
    <message>
        <source>Page Start</source>
        <translation>Pagina inizio</translation>
    </message>
    <message>
        <source>Page End</source>
        <translation>Pagina fine</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Svuota tutto</translation>
    </message>
    <message>
        <source>Del. Row</source>
        <translation>Elimina riga</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>StandardDialogs</name>
    <message>
        <source>Another program wrote %1 while you edited it in the Timer panel.

Keep mine: write the rows as you edited them.
Take theirs: drop your changes and show the rows as the file holds them now.
Cancel: write nothing and go on editing.</source>
        <translation>Un altro programma ha scritto %1 mentre la modificavi nel pannello Timer.

Tieni la mia: scrive le righe come le hai modificate.
Prendi la loro: scarta le tue modifiche e mostra le righe come le contiene ora il file.
Annulla: non scrive nulla e continua la modifica.</translation>
    </message>
    <message>
        <source>Schedule changed on disk</source>
        <translation>La programmazione è cambiata sul disco</translation>
    </message>
    <message>
        <source>Page %1 changed on disk</source>
        <translation>La pagina %1 è cambiata sul disco</translation>
    </message>
    <message>
        <source>Another program wrote page %1 of %2 while you edited it here.

Keep mine: write the page as you edited it.
Take theirs: drop your changes and show the page as the file holds it now.
Cancel: write nothing and go on editing.</source>
        <translation>Un altro programma ha scritto la pagina %1 di %2 mentre la modificavi qui.

Tieni la mia: scrive la pagina come l&apos;hai modificata.
Prendi la loro: scarta le tue modifiche e mostra la pagina come la contiene ora il file.
Annulla: non scrive nulla e continua la modifica.</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Tieni la mia</translation>
    </message>
    <message>
        <source>Take theirs</source>
        <translation>Prendi la loro</translation>
    </message>
</context>
<context>
    <name>TextPageHistory</name>
    <message>
        <source>Undo steps dropped: another program wrote page %1</source>
        <translation>Passi di annullamento scartati: un altro programma ha scritto la pagina %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
</context>
<context>
    <name>ValueDialog</name>
    <message>
        <source>Effect values</source>
        <translation>Valori dell&apos;effetto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Effect values: %1</source>
        <translation>Valori dell&apos;effetto: %1</translation>
    </message>
    <message>
        <source>%1 accepts %2.</source>
        <translation>%1 accetta %2.</translation>
    </message>
</context>
</TS>
