<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Σχετικά με το %1</translation>
    </message>
</context>
<context>
    <name>StartFolderDialog</name>
    <message>
        <source>The sign&apos;s folder</source>
        <translation>Ο φάκελος της πινακίδας</translation>
    </message>
    <message>
        <source>Name of the new folder in %1:</source>
        <translation>Όνομα του νέου φακέλου στο %1:</translation>
    </message>
    <message>
        <source>New folder from the demo</source>
        <translation>Νέος φάκελος από το demo</translation>
    </message>
    <message>
        <source>%1 exists already: the demo goes into a new folder.
</source>
        <translation>Το %1 υπάρχει ήδη: το demo μπαίνει σε νέο φάκελο.
</translation>
    </message>
    <message>
        <source>%1: the sign&apos;s folder</source>
        <translation>%1: ο φάκελος της πινακίδας</translation>
    </message>
    <message>
        <source>There is no Config.ini in %1.
Where are the files of your sign?</source>
        <translation>Δεν υπάρχει Config.ini στο %1.
Πού είναι τα αρχεία της πινακίδας σας;</translation>
    </message>
    <message>
        <source>Choose a folder…</source>
        <translation>Επιλογή φακέλου…</translation>
    </message>
    <message>
        <source>New folder from the demo…</source>
        <translation>Νέος φάκελος από το demo…</translation>
    </message>
    <message>
        <source>No demo folder was found beside the program.</source>
        <translation>Δεν βρέθηκε φάκελος demo δίπλα στο πρόγραμμα.</translation>
    </message>
    <message>
        <source>Last folder used: %1</source>
        <translation>Τελευταίος φάκελος: %1</translation>
    </message>
    <message>
        <source>Go on in %1</source>
        <translation>Συνέχεια στο %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
</TS>
