<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>BlockDialog</name>
    <message>
        <source>Start Page #</source>
        <translation>Αρχική σελίδα</translation>
    </message>
    <message>
        <source>End Page #</source>
        <translation>Τελική σελίδα</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Προορισμός</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>DisplaySelectDialog</name>
    <message>
        <source>Display Select</source>
        <translation>Επιλογή οθόνης</translation>
    </message>
    <message>
        <source>CHAR</source>
        <translation>ΧΑΡΑΚΤΗΡΕΣ</translation>
    </message>
    <message>
        <source>ROW</source>
        <translation>ΓΡΑΜΜΕΣ</translation>
    </message>
    <message>
        <source>MAX PAG. #</source>
        <translation>ΜΕΓ. ΣΕΛΙΔΕΣ</translation>
    </message>
    <message>
        <source>MAX GRAP.#</source>
        <translation>ΜΕΓ. ΓΡΑΦΙΚΑ</translation>
    </message>
    <message>
        <source>DISPLAY TIPE</source>
        <translation>ΤΥΠΟΣ ΟΘΟΝΗΣ</translation>
    </message>
    <message>
        <source>TEXT FILE</source>
        <translation>ΑΡΧΕΙΟ ΚΕΙΜΕΝΟΥ</translation>
    </message>
    <message>
        <source>GRAPHIC FILE</source>
        <translation>ΑΡΧΕΙΟ ΓΡΑΦΙΚΩΝ</translation>
    </message>
    <message>
        <source>SCHED. FILE</source>
        <translation>ΑΡΧΕΙΟ ΠΡΟΓΡ.</translation>
    </message>
    <message>
        <source>FUNCT. FILE</source>
        <translation>ΑΡΧΕΙΟ ΛΕΙΤ.</translation>
    </message>
    <message>
        <source>HELP FILE</source>
        <translation>ΑΡΧΕΙΟ ΒΟΗΘΕΙΑΣ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ΑΚΥΡΟ</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>Display Select</source>
        <translation>Επιλογή οθόνης</translation>
    </message>
    <message>
        <source>Choose the text page file</source>
        <translation>Επιλέξτε το αρχείο σελίδων κειμένου</translation>
    </message>
    <message>
        <source>Choose the schedule file</source>
        <translation>Επιλέξτε το αρχείο προγραμματισμού</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Help Off</source>
        <translation>Βοήθεια ανενεργή</translation>
    </message>
    <message>
        <source>Help On</source>
        <translation>Βοήθεια ενεργή</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Διαγραφή σελίδας</translation>
    </message>
    <message>
        <source>Del Co. Page</source>
        <translation>Διαγρ. σελ. εντολών</translation>
    </message>
    <message>
        <source>Insert Page</source>
        <translation>Εισαγωγή σελίδας</translation>
    </message>
    <message>
        <source>Erase Page</source>
        <translation>Καθαρισμός σελίδας</translation>
    </message>
    <message>
        <source>Copy Block</source>
        <translation>Αντιγραφή μπλοκ</translation>
    </message>
    <message>
        <source>Delete Block</source>
        <translation>Διαγραφή μπλοκ</translation>
    </message>
    <message>
        <source>Go to page #</source>
        <translation>Μετάβαση σε σελίδα</translation>
    </message>
    <message>
        <source>Make text file</source>
        <translation>Δημιουργία αρχείου κειμένου</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Στο κέντρο</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Αγγλικά</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Χρονοδιακόπτης</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Γραφικά</translation>
    </message>
    <message>
        <source>LED Off</source>
        <translation>LED ανενεργό</translation>
    </message>
    <message>
        <source>LED On</source>
        <translation>LED ενεργό</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ΕΞΟΔΟΣ</translation>
    </message>
    <message>
        <source>COLOR</source>
        <translation>ΕΓΧΡΩΜΗ</translation>
    </message>
    <message>
        <source>MONO</source>
        <translation>ΜΟΝΟΧΡΩΜΗ</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Μπλοκ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Εύρεση</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Εύρεση επόμενου</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message>
        <source>Keys of lumo</source>
        <translation>Πλήκτρα του lumo</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Πλήκτρα</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Τι κάνουν</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Go to the pages (the canvas) and on to the side buttons</source>
        <translation>Μετάβαση στις σελίδες (την επιφάνεια) και μετά στα πλαϊνά κουμπιά</translation>
    </message>
    <message>
        <source>Enter, F2</source>
        <translation>Enter, F2</translation>
    </message>
    <message>
        <source>Edit the page of the top slot; while editing, write the page</source>
        <translation>Επεξεργασία της επάνω σελίδας· κατά την επεξεργασία, εγγραφή της σελίδας</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Leave the page as last written</source>
        <translation>Αφήνει τη σελίδα όπως γράφτηκε τελευταία</translation>
    </message>
    <message>
        <source>Arrows, Home, End</source>
        <translation>Βέλη, Home, End</translation>
    </message>
    <message>
        <source>Move the cursor; idle, scroll the pages</source>
        <translation>Μετακίνηση του δρομέα· εκτός επεξεργασίας, κύλιση των σελίδων</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Page Up, Page Down</translation>
    </message>
    <message>
        <source>Write the page and edit the page before or after it; idle, scroll</source>
        <translation>Εγγραφή της σελίδας και επεξεργασία της προηγούμενης ή της επόμενης· εκτός επεξεργασίας, κύλιση</translation>
    </message>
    <message>
        <source>Shift+Arrows</source>
        <translation>Shift+Βέλη</translation>
    </message>
    <message>
        <source>Select cells for Cut and Copy</source>
        <translation>Επιλογή κελιών για Αποκοπή και Αντιγραφή</translation>
    </message>
    <message>
        <source>Insert, Delete</source>
        <translation>Insert, Delete</translation>
    </message>
    <message>
        <source>Shift the field&apos;s characters right or left from the cursor</source>
        <translation>Μετακίνηση των χαρακτήρων του πεδίου δεξιά ή αριστερά από τον δρομέα</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>&amp;Find:</source>
        <translation>Εύρεση (&amp;F):</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Αντικατάσταση με (&amp;W):</translation>
    </message>
    <message>
        <source>Find &amp;All</source>
        <translation>Εύρεση όλων (&amp;A)</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Εύρεση επόμενου (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Replace All</source>
        <translation>Αντικατάσταση όλων (&amp;R)</translation>
    </message>
    <message>
        <source>Replace in the pages</source>
        <translation>Αντικατάσταση στις σελίδες</translation>
    </message>
    <message>
        <source>Find in the pages</source>
        <translation>Εύρεση στις σελίδες</translation>
    </message>
    <message>
        <source>page %1, row %2: %3</source>
        <translation>σελίδα %1, γραμμή %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n βρέθηκε</numerusform>
            <numerusform>%n βρέθηκαν</numerusform>
        </translation>
    </message>
    <message>
        <source>End the editing of the page (Enter or Escape) before replacing.</source>
        <translation>Ολοκληρώστε την επεξεργασία της σελίδας (Enter ή Esc) πριν από την αντικατάσταση.</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Αντικατάσταση όλων</translation>
    </message>
    <message numerus="yes">
        <source>%n replaced</source>
        <translation>
            <numerusform>%n αντικαταστάθηκε</numerusform>
            <numerusform>%n αντικαταστάθηκαν</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n left: the row has no room for the longer text</source>
        <translation>
            <numerusform>· %n έμεινε: η γραμμή δεν χωρά το μακρύτερο κείμενο</numerusform>
            <numerusform>· %n έμειναν: η γραμμή δεν χωρά το μακρύτερο κείμενο</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphicsWindow</name>
    <message>
        <source>Graphics</source>
        <translation>Γραφικά</translation>
    </message>
    <message>
        <source>The display&apos;s size fits no graphic page: %1</source>
        <translation>Το μέγεθος της οθόνης δεν ταιριάζει σε καμία σελίδα γραφικών: %1</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Σελίδες</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Insert Page</source>
        <translation>Εισαγωγή σελίδας</translation>
    </message>
    <message>
        <source>Copy Page</source>
        <translation>Αντιγραφή σελίδας</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Διαγραφή σελίδας</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Εισαγωγή...</translation>
    </message>
    <message>
        <source>Export PNG...</source>
        <translation>Εξαγωγή PNG...</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Σχεδίαση</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Μολύβι</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Γέμισμα</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Αντιστροφή</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>Μετατόπιση: %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Καθαρισμός</translation>
    </message>
    <message>
        <source> Zoom </source>
        <translation> Μεγέθυνση </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Σελίδα %1 από %2</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture: %2</source>
        <translation>Το %1 δεν διαβάζεται ως εικόνα: %2</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>The dot font has no glyph for %1</source>
        <translation>Η γραμματοσειρά κουκκίδων δεν έχει σύμβολο για %1</translation>
    </message>
    <message>
        <source>%1 was written by another program since it was read here. Replace it with the pages shown here?</source>
        <translation>Το %1 γράφτηκε από άλλο πρόγραμμα αφού διαβάστηκε εδώ. Να αντικατασταθεί με τις σελίδες που φαίνονται εδώ;</translation>
    </message>
    <message>
        <source>The graphic pages have changes that are not saved. Save them?</source>
        <translation>Οι σελίδες γραφικών έχουν αλλαγές που δεν αποθηκεύτηκαν. Να αποθηκευτούν;</translation>
    </message>
    <message>
        <source>Import picture</source>
        <translation>Εισαγωγή εικόνας</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Εικόνες (*.png *.jpg *.jpeg *.bmp *.gif);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Εξαγωγή PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Εικόνες PNG (*.png)</translation>
    </message>
    <message>
        <source>Text in the dot font, from the dot pressed:</source>
        <translation>Κείμενο με τη γραμματοσειρά κουκκίδων, από την κουκκίδα που πατήθηκε:</translation>
    </message>
</context>
<context>
    <name>ImportPictureDialog</name>
    <message>
        <source>Import picture</source>
        <translation>Εισαγωγή εικόνας</translation>
    </message>
    <message>
        <source>Fit: all of it</source>
        <translation>Προσαρμογή: ολόκληρη</translation>
    </message>
    <message>
        <source>Fill: cover the page</source>
        <translation>Γέμισμα: κάλυψη της σελίδας</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Τέντωμα</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Διάχυση</translation>
    </message>
    <message>
        <source>Invert: light the dark parts</source>
        <translation>Αντιστροφή: άναμμα των σκοτεινών σημείων</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Κατώφλι</translation>
    </message>
</context>
<context>
    <name>PageCanvasWidget</name>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Πληκτρολόγηση</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
</context>
<context>
    <name>PagePreviewWidget</name>
    <message>
        <source> px a LED</source>
        <translation> px ανά LED</translation>
    </message>
    <message>
        <source>Zoom of the page preview</source>
        <translation>Μεγέθυνση της προεπισκόπησης σελίδας</translation>
    </message>
    <message>
        <source>Page %1 on the sign</source>
        <translation>Σελίδα %1 στην πινακίδα</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>Play from page %1</source>
        <translation>Αναπαραγωγή από τη σελίδα %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Βήμα</translation>
    </message>
    <message>
        <source>One frame (1/25 s) on, paused</source>
        <translation>Ένα καρέ (1/25 s) μπροστά, σε παύση</translation>
    </message>
    <message>
        <source> px a LED</source>
        <translation> px ανά LED</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
</context>
<context>
    <name>ScheduleGridWidget</name>
    <message>
        <source>Month On</source>
        <translation>Μήνας έναρξης</translation>
    </message>
    <message>
        <source> Day On</source>
        <translation> Ημέρα έναρξης</translation>
    </message>
    <message>
        <source>Time On</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>Month Off</source>
        <translation>Μήνας λήξης</translation>
    </message>
    <message>
        <source>  Day Off</source>
        <translation>  Ημέρα λήξης</translation>
    </message>
    <message>
        <source>Time Off</source>
        <translation>Ώρα λήξης</translation>
    </message>
    <message>
        <source>Page Start</source>
        <translation>Αρχική σελίδα</translation>
    </message>
    <message>
        <source>Page End</source>
        <translation>Τελική σελίδα</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Καθαρισμός όλων</translation>
    </message>
    <message>
        <source>Del. Row</source>
        <translation>Διαγρ. γραμμής</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>StandardDialogs</name>
    <message>
        <source>Another program wrote %1 while you edited it in the Timer panel.

Keep mine: write the rows as you edited them.
Take theirs: drop your changes and show the rows as the file holds them now.
Cancel: write nothing and go on editing.</source>
        <translation>Ένα άλλο πρόγραμμα έγραψε το %1 ενώ το επεξεργαζόσασταν στο πλαίσιο Timer.

Κράτηση της δικής μου: γράφει τις γραμμές όπως τις επεξεργαστήκατε.
Λήψη της άλλης: απορρίπτει τις αλλαγές σας και δείχνει τις γραμμές όπως είναι τώρα στο αρχείο.
Άκυρο: δεν γράφει τίποτα και η επεξεργασία συνεχίζεται.</translation>
    </message>
    <message>
        <source>Schedule changed on disk</source>
        <translation>Ο προγραμματισμός άλλαξε στον δίσκο</translation>
    </message>
    <message>
        <source>Page %1 changed on disk</source>
        <translation>Η σελίδα %1 άλλαξε στον δίσκο</translation>
    </message>
    <message>
        <source>Another program wrote page %1 of %2 while you edited it here.

Keep mine: write the page as you edited it.
Take theirs: drop your changes and show the page as the file holds it now.
Cancel: write nothing and go on editing.</source>
        <translation>Ένα άλλο πρόγραμμα έγραψε τη σελίδα %1 του %2 ενώ την επεξεργαζόσασταν εδώ.

Κράτηση της δικής μου: γράφει τη σελίδα όπως την επεξεργαστήκατε.
Λήψη της άλλης: απορρίπτει τις αλλαγές σας και δείχνει τη σελίδα όπως είναι τώρα στο αρχείο.
Άκυρο: δεν γράφει τίποτα και η επεξεργασία συνεχίζεται.</translation>
    </message>
    <message>
        <source>Keep mine</source>
        <translation>Κράτηση της δικής μου</translation>
    </message>
    <message>
        <source>Take theirs</source>
        <translation>Λήψη της άλλης</translation>
    </message>
</context>
<context>
    <name>TextPageHistory</name>
    <message>
        <source>Undo steps dropped: another program wrote page %1</source>
        <translation>Τα βήματα αναίρεσης απορρίφθηκαν: ένα άλλο πρόγραμμα έγραψε τη σελίδα %1</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Σελίδα %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
</context>
<context>
    <name>ValueDialog</name>
    <message>
        <source>Effect values</source>
        <translation>Τιμές εφέ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Effect values: %1</source>
        <translation>Τιμές εφέ: %1</translation>
    </message>
    <message>
        <source>%1 accepts %2.</source>
        <translation>Το %1 δέχεται %2.</translation>
    </message>
</context>
</TS>
