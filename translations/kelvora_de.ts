<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CMDIFrameWnd</name>
    <message>
        <source>The choice could not be stored in the settings file.</source>
        <translation>Die Wahl konnte nicht in der Einstellungsdatei gespeichert werden.</translation>
    </message>
    <message>
        <source>Kelvora shows its texts in English from its next start.</source>
        <translation>Kelvora zeigt seine Texte ab dem nächsten Start auf Englisch.</translation>
    </message>
    <message>
        <source>Kelvora shows its texts in the desktop&apos;s language from its next start.</source>
        <translation>Kelvora zeigt seine Texte ab dem nächsten Start in der Sprache des Desktops.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import Transactions...</source>
        <translation>&amp;Kontoumsätze importieren...</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>Als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederherstellen	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>&amp;Report View</source>
        <translation>&amp;Berichtsansicht</translation>
    </message>
    <message>
        <source>Ro&amp;w View</source>
        <translation>&amp;Zeilenansicht</translation>
    </message>
    <message>
        <source>S&amp;orting...</source>
        <translation>S&amp;ortierung...</translation>
    </message>
    <message>
        <source>by &amp;Date</source>
        <translation>nach &amp;Datum</translation>
    </message>
    <message>
        <source>by &amp;Project/Client</source>
        <translation>nach &amp;Projekt/Kunde</translation>
    </message>
    <message>
        <source>&amp;About Kelvora...</source>
        <translation>Ü&amp;ber Kelvora...</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Da&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Names/Rates</source>
        <translation>&amp;Namen/Kurse</translation>
    </message>
    <message>
        <source>&amp;Transport</source>
        <translation>&amp;Fahrtkosten</translation>
    </message>
    <message>
        <source>&amp;Hotel</source>
        <translation>&amp;Hotel</translation>
    </message>
    <message>
        <source>&amp;Meals</source>
        <translation>&amp;Verpflegung</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Sonstiges</translation>
    </message>
    <message>
        <source>&amp;Bus. Entertain.</source>
        <translation>Be&amp;wirtung</translation>
    </message>
    <message>
        <source>Add Mi&amp;leage...</source>
        <translation>&amp;Kilometergeld hinzufügen...</translation>
    </message>
    <message>
        <source>Add Per &amp;Diem...</source>
        <translation>&amp;Tagegeld hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Receipts...</source>
        <translation>&amp;Belege...</translation>
    </message>
    <message>
        <source>F&amp;onts</source>
        <translation>&amp;Schriftarten</translation>
    </message>
    <message>
        <source>&amp;Screen Fonts</source>
        <translation>&amp;Bildschirmschrift</translation>
    </message>
    <message>
        <source>&amp;Printer Fonts</source>
        <translation>&amp;Druckerschrift</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Untereinander</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>P&amp;rint Setup</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>&amp;About Kelvora</source>
        <translation>Ü&amp;ber Kelvora</translation>
    </message>
    <message>
        <source>Always &amp;English</source>
        <translation>Immer &amp;Englisch</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
    <message>
        <source>Untitled
Kvr
KVR
.KVR Files (*.kvr)
.kvr
KvrType
KvrType</source>
        <translation>Unbenannt
Kvr
KVR
KVR-Dateien (*.kvr)
.kvr
KvrType
KvrType</translation>
    </message>
    <message>
        <source>Untitled
Kvr



KvrType
KvrType</source>
        <translation>Unbenannt
Kvr



KvrType
KvrType</translation>
    </message>
    <message>
        <source>List or select the Project/Client to sort and display those transactions.</source>
        <translation>Projekt/Kunde auflisten oder wählen, um dessen Buchungen sortiert anzuzeigen.</translation>
    </message>
    <message>
        <source>Kelvora Windows Application</source>
        <translation>Kelvora-Anwendung</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten.</translation>
    </message>
    <message>
        <source>Enter transportation transactions</source>
        <translation>Fahrtkosten erfassen</translation>
    </message>
    <message>
        <source>Enter hotel transactions</source>
        <translation>Hotelkosten erfassen</translation>
    </message>
    <message>
        <source>Enter meals transactions</source>
        <translation>Verpflegungskosten erfassen</translation>
    </message>
    <message>
        <source>Enter other transactions</source>
        <translation>Sonstige Kosten erfassen</translation>
    </message>
    <message>
        <source>Enter names and exchange rates for this trip</source>
        <translation>Namen und Wechselkurse dieser Reise erfassen</translation>
    </message>
    <message>
        <source>Click to choose screen font.</source>
        <translation>Klicken, um die Bildschirmschrift zu wählen.</translation>
    </message>
    <message>
        <source>Click to choose printer fonts.</source>
        <translation>Klicken, um die Druckerschriften zu wählen.</translation>
    </message>
    <message>
        <source>Enter business entertainment expenses.</source>
        <translation>Bewirtungskosten erfassen.</translation>
    </message>
    <message>
        <source>Displays dialog boxes for data entry and a report.</source>
        <translation>Zeigt Dialogfelder zur Eingabe und einen Bericht.</translation>
    </message>
    <message>
        <source>Displays entries as a scrolling list of rows for editing.</source>
        <translation>Zeigt die Einträge als bearbeitbare Zeilenliste.</translation>
    </message>
    <message>
        <source>Sort transactions by date within each category.</source>
        <translation>Buchungen jeder Kategorie nach Datum sortieren.</translation>
    </message>
    <message>
        <source>Sort transactions by Project/Client after selecting which Project/Client.</source>
        <translation>Buchungen nach Projekt/Kunde sortieren, nachdem Sie das Projekt/den Kunden gewählt haben.</translation>
    </message>
    <message>
        <source>Attach, open and remove the receipts of this trip&apos;s transactions.</source>
        <translation>Belege der Buchungen dieser Reise anhängen, öffnen und entfernen.</translation>
    </message>
    <message>
        <source>Claim a distance driven at a rate per kilometre or mile
Add Mileage</source>
        <translation>Eine gefahrene Strecke mit einem Satz je Kilometer oder Meile abrechnen
Kilometergeld hinzufügen</translation>
    </message>
    <message>
        <source>Claim the daily allowance of a journey, less the meals provided
Add Per Diem</source>
        <translation>Das Tagegeld einer Reise abrechnen, abzüglich gestellter Mahlzeiten
Tagegeld hinzufügen</translation>
    </message>
    <message>
        <source>Add the transactions of a bank or card statement (CSV) to the trip
Import Transactions</source>
        <translation>Die Umsätze eines Konto- oder Kartenauszugs (CSV) zur Reise hinzufügen
Kontoumsätze importieren</translation>
    </message>
    <message>
        <source>Write the trip&apos;s transactions into a CSV file for a spreadsheet
Export as CSV</source>
        <translation>Die Buchungen der Reise für eine Tabellenkalkulation in eine CSV-Datei schreiben
Als CSV exportieren</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Erstellt ein neues Dokument
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Öffnet ein vorhandenes Dokument
Öffnen</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Schließt das aktive Dokument
Schließen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Speichert das aktive Dokument
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Speichert das aktive Dokument unter einem neuen Namen
Speichern unter</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Ändert den Drucker und die Druckoptionen
Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Druckt das aktive Dokument
Drucken</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Zeigt ganze Seiten an
Druckvorschau</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Öffnet dieses Dokument</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiert die Markierung in die Zwischenablage
Kopieren</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Schneidet die Markierung aus und legt sie in die Zwischenablage
Ausschneiden</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Fügt den Inhalt der Zwischenablage ein
Einfügen</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Macht die letzte Aktion rückgängig
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Stellt die zuletzt rückgängig gemachte Aktion wieder her
Wiederherstellen</translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation>Öffnet ein weiteres Fenster für das aktive Dokument
Neues Fenster</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Ordnet die Symbole am unteren Fensterrand an
Symbole anordnen</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Ordnet die Fenster überlappend an
Überlappend</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Ordnet die Fenster nicht überlappend an
Untereinander</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright an
Info</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Beendet die Anwendung und fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>List Help topics
Help Index</source>
        <translation>Listet die Hilfethemen auf
Hilfeindex</translation>
    </message>
    <message>
        <source>Display instructions about how to use help
Help</source>
        <translation>Zeigt an, wie die Hilfe verwendet wird
Hilfe</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Zeigt Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern an
Hilfe</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Zeigt Hilfe zur aktuellen Aufgabe oder zum aktuellen Befehl an
Hilfe</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Wechselt zum nächsten Fensterausschnitt
Nächster Ausschnitt</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Wechselt zum vorherigen Fensterausschnitt
Vorheriger Ausschnitt</translation>
    </message>
    <message>
        <source>Switch to the next window
Next Window</source>
        <translation>Wechselt zum nächsten Fenster
Nächstes Fenster</translation>
    </message>
    <message>
        <source>Switch back to the previous window
Previous Window</source>
        <translation>Wechselt zum vorherigen Fenster
Vorheriges Fenster</translation>
    </message>
    <message>
        <source>Close the active window
Close Window</source>
        <translation>Schließt das aktive Fenster
Fenster schließen</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Blendet die Symbolleiste ein oder aus
Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Blendet die Statusleiste ein oder aus
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Show Kelvora in English from its next start, whatever the desktop&apos;s language</source>
        <translation>Kelvora ab dem nächsten Start auf Englisch zeigen, unabhängig von der Sprache des Desktops</translation>
    </message>
</context>
</TS>
