<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>StartFolderDialog</name>
    <message>
        <source>The sign&apos;s folder</source>
        <translation>La cartella del pannello</translation>
    </message>
    <message>
        <source>Name of the new folder in %1:</source>
        <translation>Nome della nuova cartella in %1:</translation>
    </message>
    <message>
        <source>New folder from the demo</source>
        <translation>Nuova cartella dalla demo</translation>
    </message>
    <message>
        <source>%1 exists already: the demo goes into a new folder.
</source>
        <translation>%1 esiste già: la demo va in una cartella nuova.
</translation>
    </message>
    <message>
        <source>%1: the sign&apos;s folder</source>
        <translation>%1: la cartella del pannello</translation>
    </message>
    <message>
        <source>There is no Config.ini in %1.
Where are the files of your sign?</source>
        <translation>Non c&apos;è Config.ini in %1.
Dove sono i file del tuo pannello?</translation>
    </message>
    <message>
        <source>Choose a folder…</source>
        <translation>Scegli una cartella…</translation>
    </message>
    <message>
        <source>New folder from the demo…</source>
        <translation>Nuova cartella dalla demo…</translation>
    </message>
    <message>
        <source>No demo folder was found beside the program.</source>
        <translation>Nessuna cartella demo trovata accanto al programma.</translation>
    </message>
    <message>
        <source>Last folder used: %1</source>
        <translation>Ultima cartella usata: %1</translation>
    </message>
    <message>
        <source>Go on in %1</source>
        <translation>Continua in %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
</TS>
