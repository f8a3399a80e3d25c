<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>CommunicationSettingsDialog</name>
    <message>
        <source>Communication Settings</source>
        <translation>Ρυθμίσεις επικοινωνίας</translation>
    </message>
    <message>
        <source> Init Baud Rate</source>
        <translation> Αρχική ταχύτητα</translation>
    </message>
    <message>
        <source> Current Baud Rate</source>
        <translation> Τρέχουσα ταχύτητα</translation>
    </message>
    <message>
        <source> Data Bit</source>
        <translation> Bit δεδομένων</translation>
    </message>
    <message>
        <source> Stop Bit</source>
        <translation> Bit τερματισμού</translation>
    </message>
    <message>
        <source> Parity</source>
        <translation> Ισοτιμία</translation>
    </message>
    <message>
        <source> Serial  Port</source>
        <translation> Σειριακή θύρα</translation>
    </message>
    <message>
        <source>The device this COM name reaches: its value in the [Ports] section of Config.ini</source>
        <translation>Η συσκευή στην οποία οδηγεί αυτό το όνομα COM: η τιμή του στην ενότητα [Ports] του Config.ini</translation>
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
    <name>DisplayParameterWindow</name>
    <message>
        <source>DISPLAY PARAMETERS</source>
        <translation>ΠΑΡΑΜΕΤΡΟΙ ΟΘΟΝΗΣ</translation>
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
        <source>DISPLAY REFRESH</source>
        <translation>ΑΝΑΝΕΩΣΗ ΟΘΟΝΗΣ</translation>
    </message>
    <message>
        <source>DISPLAY TIPE</source>
        <translation>ΤΥΠΟΣ ΟΘΟΝΗΣ</translation>
    </message>
    <message>
        <source>TEXT BUFFER</source>
        <translation>BUFFER ΚΕΙΜΕΝΟΥ</translation>
    </message>
    <message>
        <source>GRAPHIC BUFFER</source>
        <translation>BUFFER ΓΡΑΦΙΚΩΝ</translation>
    </message>
    <message>
        <source>TEXT BLOCK</source>
        <translation>ΜΠΛΟΚ ΚΕΙΜΕΝΟΥ</translation>
    </message>
    <message>
        <source>GRAPHIC BLOCK</source>
        <translation>ΜΠΛΟΚ ΓΡΑΦΙΚΩΝ</translation>
    </message>
    <message>
        <source>SCHEDULING</source>
        <translation>ΠΡΟΓΡΑΜΜΑΤΙΣΜΟΣ</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ΠΡΟΣΘΗΚΗ</translation>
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
    <name>MainWindow</name>
    <message>
        <source> Display</source>
        <translation> Οθόνη</translation>
    </message>
    <message>
        <source> Bright High</source>
        <translation> Υψηλή φωτεινότητα</translation>
    </message>
    <message>
        <source> Bright Low</source>
        <translation> Χαμηλή φωτεινότητα</translation>
    </message>
    <message>
        <source> Dialing System </source>
        <translation> Σύστημα κλήσης </translation>
    </message>
    <message>
        <source> Tel. #</source>
        <translation> Τηλ. αρ.</translation>
    </message>
    <message>
        <source> Language         </source>
        <translation> Γλώσσα           </translation>
    </message>
    <message>
        <source> Remote ID# (1-99)  </source>
        <translation> Απομακρυσμένο ID (1-99)  </translation>
    </message>
    <message>
        <source> Start Text  page #</source>
        <translation> Πρώτη σελίδα κειμένου</translation>
    </message>
    <message>
        <source> End Text page #</source>
        <translation> Τελευταία σελίδα κειμένου</translation>
    </message>
    <message>
        <source> Start Graphic page #</source>
        <translation> Πρώτη σελίδα γραφικών</translation>
    </message>
    <message>
        <source> End Graphic page #</source>
        <translation> Τελευταία σελίδα γραφικών</translation>
    </message>
    <message>
        <source> ON Time</source>
        <translation> Ώρα ενεργοποίησης</translation>
    </message>
    <message>
        <source> OFF Time</source>
        <translation> Ώρα απενεργοποίησης</translation>
    </message>
    <message>
        <source> Bright ON time</source>
        <translation> Έναρξη υψηλής φωτεινότητας</translation>
    </message>
    <message>
        <source> Bright OFF time </source>
        <translation> Λήξη υψηλής φωτεινότητας </translation>
    </message>
    <message>
        <source>Varo Time Settings</source>
        <translation>Ρυθμίσεις ώρας Varo</translation>
    </message>
    <message>
        <source> TIME Format</source>
        <translation> Μορφή ώρας</translation>
    </message>
    <message>
        <source> Tx Time</source>
        <translation> Ώρα αποστολής</translation>
    </message>
    <message>
        <source> Comm. System</source>
        <translation> Σύστημα επικοιν.</translation>
    </message>
    <message>
        <source>&amp;DIAL</source>
        <translation>ΚΛΗΣΗ (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;TX To display</source>
        <translation>&amp;TX προς οθόνη</translation>
    </message>
    <message>
        <source>Disable &amp;Modem</source>
        <translation>Απενεργοποίηση &amp;modem</translation>
    </message>
    <message>
        <source>&amp;RX From display</source>
        <translation>&amp;RX από οθόνη</translation>
    </message>
    <message>
        <source>&amp;Utility</source>
        <translation>Βοηθητικά (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;EXIT</source>
        <translation>ΕΞΟΔΟΣ (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Graphic File</source>
        <translation>Αρχείο γραφικών (&amp;G)</translation>
    </message>
    <message>
        <source>Te&amp;xt File</source>
        <translation>Αρχείο κειμένου (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Scheduling file</source>
        <translation>Αρχείο προγραμματισμού (&amp;S)</translation>
    </message>
    <message>
        <source>Esc cancels</source>
        <translation>Το Esc ακυρώνει</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>The settings cannot be saved: %1</source>
        <translation>Οι ρυθμίσεις δεν μπορούν να αποθηκευτούν: %1</translation>
    </message>
    <message>
        <source>Config.ini keeps only values that TX would send.</source>
        <translation>Το Config.ini κρατά μόνο τιμές που θα έστελνε το TX.</translation>
    </message>
    <message>
        <source>&amp;Quit without saving</source>
        <translation>Έξοδος χωρίς αποθήκευση (&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Go back to the field</source>
        <translation>Επιστροφή στο πεδίο (&amp;G)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>varo</name>
    <message>
        <source>Display</source>
        <translation>Οθόνη</translation>
    </message>
    <message>
        <source>Opens the display parameters</source>
        <translation>Ανοίγει τις παραμέτρους της οθόνης</translation>
    </message>
    <message>
        <source>Display model</source>
        <translation>Μοντέλο οθόνης</translation>
    </message>
    <message>
        <source>The display model the transfers are made for</source>
        <translation>Το μοντέλο οθόνης για το οποίο γίνονται οι μεταφορές</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>The display&apos;s language; Space changes it</source>
        <translation>Η γλώσσα της οθόνης· το Διάστημα την αλλάζει</translation>
    </message>
    <message>
        <source>Remote ID</source>
        <translation>Απομακρυσμένο ID</translation>
    </message>
    <message>
        <source>The number of the display on the line, 1 to 99</source>
        <translation>Ο αριθμός της οθόνης στη γραμμή, 1 έως 99</translation>
    </message>
    <message>
        <source>Start text page</source>
        <translation>Πρώτη σελίδα κειμένου</translation>
    </message>
    <message>
        <source>The first text page a transfer moves</source>
        <translation>Η πρώτη σελίδα κειμένου που μεταφέρεται</translation>
    </message>
    <message>
        <source>End text page</source>
        <translation>Τελευταία σελίδα κειμένου</translation>
    </message>
    <message>
        <source>The last text page a transfer moves</source>
        <translation>Η τελευταία σελίδα κειμένου που μεταφέρεται</translation>
    </message>
    <message>
        <source>Start graphic page</source>
        <translation>Πρώτη σελίδα γραφικών</translation>
    </message>
    <message>
        <source>The first graphic page a transfer moves</source>
        <translation>Η πρώτη σελίδα γραφικών που μεταφέρεται</translation>
    </message>
    <message>
        <source>End graphic page</source>
        <translation>Τελευταία σελίδα γραφικών</translation>
    </message>
    <message>
        <source>The last graphic page a transfer moves</source>
        <translation>Η τελευταία σελίδα γραφικών που μεταφέρεται</translation>
    </message>
    <message>
        <source>ON time</source>
        <translation>Ώρα ενεργοποίησης</translation>
    </message>
    <message>
        <source>When the display switches on, as hh:mm</source>
        <translation>Πότε ανάβει η οθόνη, ως hh:mm</translation>
    </message>
    <message>
        <source>OFF time</source>
        <translation>Ώρα απενεργοποίησης</translation>
    </message>
    <message>
        <source>When the display switches off, as hh:mm</source>
        <translation>Πότε σβήνει η οθόνη, ως hh:mm</translation>
    </message>
    <message>
        <source>Bright ON time</source>
        <translation>Έναρξη υψηλής φωτεινότητας</translation>
    </message>
    <message>
        <source>When the display turns bright, as hh:mm</source>
        <translation>Πότε η οθόνη γίνεται φωτεινή, ως hh:mm</translation>
    </message>
    <message>
        <source>Bright OFF time</source>
        <translation>Λήξη υψηλής φωτεινότητας</translation>
    </message>
    <message>
        <source>When the display stops being bright, as hh:mm</source>
        <translation>Πότε η οθόνη παύει να είναι φωτεινή, ως hh:mm</translation>
    </message>
    <message>
        <source>Varo time settings</source>
        <translation>Ρυθμίσεις ώρας Varo</translation>
    </message>
    <message>
        <source>Whether TX sends the times and the clock; Space changes it</source>
        <translation>Αν το TX στέλνει τις ώρες και το ρολόι· το Διάστημα το αλλάζει</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Μορφή ώρας</translation>
    </message>
    <message>
        <source>The display&apos;s clock format; Space changes it</source>
        <translation>Η μορφή του ρολογιού της οθόνης· το Διάστημα την αλλάζει</translation>
    </message>
    <message>
        <source>Display system</source>
        <translation>Σύστημα οθόνης</translation>
    </message>
    <message>
        <source>How the display is driven; Space changes it</source>
        <translation>Πώς οδηγείται η οθόνη· το Διάστημα το αλλάζει</translation>
    </message>
    <message>
        <source>Bright high</source>
        <translation>Υψηλή φωτεινότητα</translation>
    </message>
    <message>
        <source>The high brightness level, 0 to 255</source>
        <translation>Το υψηλό επίπεδο φωτεινότητας, 0 έως 255</translation>
    </message>
    <message>
        <source>Bright low</source>
        <translation>Χαμηλή φωτεινότητα</translation>
    </message>
    <message>
        <source>The low brightness level, 0 to 255</source>
        <translation>Το χαμηλό επίπεδο φωτεινότητας, 0 έως 255</translation>
    </message>
    <message>
        <source>TX time</source>
        <translation>Ώρα αποστολής</translation>
    </message>
    <message>
        <source>When the modem dials on its own, as hh:mm</source>
        <translation>Πότε καλεί το modem μόνο του, ως hh:mm</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Σειριακή θύρα</translation>
    </message>
    <message>
        <source>The port and its line settings; Space opens the communication settings</source>
        <translation>Η θύρα και οι ρυθμίσεις γραμμής της· το Διάστημα ανοίγει τις ρυθμίσεις επικοινωνίας</translation>
    </message>
    <message>
        <source>Communication system</source>
        <translation>Σύστημα επικοινωνίας</translation>
    </message>
    <message>
        <source>A direct cable or a modem; Space changes it</source>
        <translation>Απευθείας καλώδιο ή modem· το Διάστημα το αλλάζει</translation>
    </message>
    <message>
        <source>Dialing system</source>
        <translation>Σύστημα κλήσης</translation>
    </message>
    <message>
        <source>Tone or pulse dialing; Space changes it</source>
        <translation>Τονική ή παλμική κλήση· το Διάστημα την αλλάζει</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <translation>Αριθμός τηλεφώνου</translation>
    </message>
    <message>
        <source>The number the modem dials</source>
        <translation>Ο αριθμός που καλεί το modem</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Κλήση</translation>
    </message>
    <message>
        <source>Dials the display&apos;s modem</source>
        <translation>Καλεί το modem της οθόνης</translation>
    </message>
    <message>
        <source>TX to display</source>
        <translation>TX προς οθόνη</translation>
    </message>
    <message>
        <source>Sends the pages to the display</source>
        <translation>Στέλνει τις σελίδες στην οθόνη</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Βοηθητικά</translation>
    </message>
    <message>
        <source>Shows the list of commands for the display</source>
        <translation>Δείχνει τη λίστα εντολών για την οθόνη</translation>
    </message>
    <message>
        <source>Disable modem</source>
        <translation>Απενεργοποίηση modem</translation>
    </message>
    <message>
        <source>Hangs the modem up</source>
        <translation>Κλείνει τη γραμμή του modem</translation>
    </message>
    <message>
        <source>RX from display</source>
        <translation>RX από οθόνη</translation>
    </message>
    <message>
        <source>Reads the pages back from the display</source>
        <translation>Διαβάζει τις σελίδες από την οθόνη</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Saves the settings and ends varo</source>
        <translation>Αποθηκεύει τις ρυθμίσεις και τερματίζει το varo</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>The computer&apos;s clock</source>
        <translation>Το ρολόι του υπολογιστή</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>The computer&apos;s date</source>
        <translation>Η ημερομηνία του υπολογιστή</translation>
    </message>
    <message>
        <source>Status panel</source>
        <translation>Πίνακας κατάστασης</translation>
    </message>
    <message>
        <source>What the last session did; a click clears it</source>
        <translation>Τι έκανε η τελευταία συνεδρία· ένα κλικ τον καθαρίζει</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Αρχείο κειμένου</translation>
    </message>
    <message>
        <source>Chooses the text page file</source>
        <translation>Επιλέγει το αρχείο σελίδων κειμένου</translation>
    </message>
    <message>
        <source>Text page file</source>
        <translation>Αρχείο σελίδων κειμένου</translation>
    </message>
    <message>
        <source>The file of the text pages</source>
        <translation>Το αρχείο των σελίδων κειμένου</translation>
    </message>
    <message>
        <source>Graphic file</source>
        <translation>Αρχείο γραφικών</translation>
    </message>
    <message>
        <source>Chooses the graphic page file</source>
        <translation>Επιλέγει το αρχείο σελίδων γραφικών</translation>
    </message>
    <message>
        <source>Graphic page file</source>
        <translation>Αρχείο σελίδων γραφικών</translation>
    </message>
    <message>
        <source>The file of the graphic pages</source>
        <translation>Το αρχείο των σελίδων γραφικών</translation>
    </message>
    <message>
        <source>Scheduling file</source>
        <translation>Αρχείο προγραμματισμού</translation>
    </message>
    <message>
        <source>Chooses the schedule file</source>
        <translation>Επιλέγει το αρχείο προγραμματισμού</translation>
    </message>
    <message>
        <source>Schedule file</source>
        <translation>Αρχείο προγραμματισμού</translation>
    </message>
    <message>
        <source>The file of the schedule</source>
        <translation>Το αρχείο του προγραμματισμού</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Εντολές</translation>
    </message>
    <message>
        <source>The commands for the display; Enter sends the one chosen</source>
        <translation>Οι εντολές για την οθόνη· το Enter στέλνει την επιλεγμένη</translation>
    </message>
    <message>
        <source>Characters per row</source>
        <translation>Χαρακτήρες ανά γραμμή</translation>
    </message>
    <message>
        <source>How many characters a row of the display holds</source>
        <translation>Πόσους χαρακτήρες χωράει μια γραμμή της οθόνης</translation>
    </message>
    <message>
        <source>Steps the characters per row</source>
        <translation>Αλλάζει τους χαρακτήρες ανά γραμμή</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Γραμμές</translation>
    </message>
    <message>
        <source>How many rows of text the display has</source>
        <translation>Πόσες γραμμές κειμένου έχει η οθόνη</translation>
    </message>
    <message>
        <source>Steps the rows</source>
        <translation>Αλλάζει τις γραμμές</translation>
    </message>
    <message>
        <source>Display refresh</source>
        <translation>Ανανέωση οθόνης</translation>
    </message>
    <message>
        <source>How the display is driven</source>
        <translation>Πώς οδηγείται η οθόνη</translation>
    </message>
    <message>
        <source>Display type</source>
        <translation>Τύπος οθόνης</translation>
    </message>
    <message>
        <source>The display&apos;s colours</source>
        <translation>Τα χρώματα της οθόνης</translation>
    </message>
    <message>
        <source>The name of the display model</source>
        <translation>Το όνομα του μοντέλου οθόνης</translation>
    </message>
    <message>
        <source>Text buffer</source>
        <translation>Buffer κειμένου</translation>
    </message>
    <message>
        <source>Bytes of one text page</source>
        <translation>Byte μιας σελίδας κειμένου</translation>
    </message>
    <message>
        <source>Graphic buffer</source>
        <translation>Buffer γραφικών</translation>
    </message>
    <message>
        <source>Bytes of one graphic page</source>
        <translation>Byte μιας σελίδας γραφικών</translation>
    </message>
    <message>
        <source>Text blocks</source>
        <translation>Μπλοκ κειμένου</translation>
    </message>
    <message>
        <source>Blocks of text pages the display holds</source>
        <translation>Μπλοκ σελίδων κειμένου που χωράει η οθόνη</translation>
    </message>
    <message>
        <source>Graphic blocks</source>
        <translation>Μπλοκ γραφικών</translation>
    </message>
    <message>
        <source>Blocks of graphic pages the display holds</source>
        <translation>Μπλοκ σελίδων γραφικών που χωράει η οθόνη</translation>
    </message>
    <message>
        <source>Scheduling</source>
        <translation>Προγραμματισμός</translation>
    </message>
    <message>
        <source>1 when the display keeps a schedule</source>
        <translation>1 όταν η οθόνη κρατά προγραμματισμό</translation>
    </message>
    <message>
        <source>Column header</source>
        <translation>Κεφαλίδα στηλών</translation>
    </message>
    <message>
        <source>The names of the table&apos;s columns</source>
        <translation>Τα ονόματα των στηλών του πίνακα</translation>
    </message>
    <message>
        <source>Display models</source>
        <translation>Μοντέλα οθόνης</translation>
    </message>
    <message>
        <source>The display models; Enter chooses one</source>
        <translation>Τα μοντέλα οθόνης· το Enter επιλέγει ένα</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Adds the model as set above to the table</source>
        <translation>Προσθέτει στον πίνακα το μοντέλο όπως ορίστηκε παραπάνω</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Takes the display model chosen</source>
        <translation>Κρατά το επιλεγμένο μοντέλο οθόνης</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Closes the window without changes</source>
        <translation>Κλείνει το παράθυρο χωρίς αλλαγές</translation>
    </message>
    <message>
        <source>Initial baud rate</source>
        <translation>Αρχική ταχύτητα</translation>
    </message>
    <message>
        <source>The speed a session starts at</source>
        <translation>Η ταχύτητα με την οποία ξεκινά μια συνεδρία</translation>
    </message>
    <message>
        <source>Current baud rate</source>
        <translation>Τρέχουσα ταχύτητα</translation>
    </message>
    <message>
        <source>The speed a session switches to</source>
        <translation>Η ταχύτητα στην οποία περνά μια συνεδρία</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bit δεδομένων</translation>
    </message>
    <message>
        <source>Data bits of each character</source>
        <translation>Bit δεδομένων κάθε χαρακτήρα</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bit τερματισμού</translation>
    </message>
    <message>
        <source>Stop bits of each character</source>
        <translation>Bit τερματισμού κάθε χαρακτήρα</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Ισοτιμία</translation>
    </message>
    <message>
        <source>The parity of each character</source>
        <translation>Η ισοτιμία κάθε χαρακτήρα</translation>
    </message>
    <message>
        <source>The COM port of the display</source>
        <translation>Η θύρα COM της οθόνης</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>The device the COM port reaches</source>
        <translation>Η συσκευή στην οποία οδηγεί η θύρα COM</translation>
    </message>
    <message>
        <source>Takes these settings</source>
        <translation>Κρατά αυτές τις ρυθμίσεις</translation>
    </message>
    <message>
        <source>Closes the dialog without changes</source>
        <translation>Κλείνει το παράθυρο χωρίς αλλαγές</translation>
    </message>
</context>
</TS>
