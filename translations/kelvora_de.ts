<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Kelvora</source>
        <translation>Über Kelvora</translation>
    </message>
    <message>
        <source>Kelvora Version %1</source>
        <translation>Kelvora Version %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>Ausgabe %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Kelvora developers</source>
        <translation>Copyright © 2026 Kelvora-Entwickler</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;License...</source>
        <translation>&amp;Lizenz...</translation>
    </message>
</context>
<context>
    <name>CCategoryWordsDlg</name>
    <message>
        <source>Category Words</source>
        <translation>Kategoriewörter</translation>
    </message>
    <message>
        <source>A statement line goes to the first category that has a word of its</source>
        <translation>Eine Zeile des Kontoauszugs kommt in die erste Kategorie, die ein Wort</translation>
    </message>
    <message>
        <source>description; &quot;taxi*&quot; stands for every word that begins with taxi. Lines</source>
        <translation>ihrer Beschreibung enthält; „taxi*“ steht für jedes Wort, das mit taxi beginnt.</translation>
    </message>
    <message>
        <source>that no word matches are other costs. Separate the words by commas or lines.</source>
        <translation>Zeilen ohne passendes Wort sind Sonstiges. Wörter durch Kommas oder Zeilen trennen.</translation>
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
        <source>&amp;Bus. Entertain.</source>
        <translation>Be&amp;wirtung</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>&amp;Standard</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>This box now holds &quot;%1&quot;: characters that a trip cannot hold became their nearest letters, or &quot;?&quot; where no letter is near.</source>
        <translation>Dieses Feld enthält jetzt „%1“: Zeichen, die eine Reise nicht aufnehmen kann, wurden zu den ähnlichsten Buchstaben oder zu „?“, wo kein Buchstabe ähnlich ist.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CDocManager</name>
    <message>
        <source>Open &amp;Read-Only</source>
        <translation>&amp;Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Anyway</source>
        <translation>&amp;Trotzdem öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Reload it (your changes are lost)</source>
        <translation>&amp;Neu laden (Ihre Änderungen gehen verloren)</translation>
    </message>
    <message>
        <source>Save &amp;over it</source>
        <translation>&amp;Darüber speichern</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source> (read-only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kelvora Help</source>
        <translation>Kelvora-Hilfe</translation>
    </message>
</context>
<context>
    <name>CImportDlg</name>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>Senkrechter Strich</translation>
    </message>
    <message>
        <source>Point: 1,234.50</source>
        <translation>Punkt: 1,234.50</translation>
    </message>
    <message>
        <source>Comma: 1.234,50</source>
        <translation>Komma: 1.234,50</translation>
    </message>
    <message>
        <source>positive (card)</source>
        <translation>positiv (Karte)</translation>
    </message>
    <message>
        <source>negative (bank)</source>
        <translation>negativ (Bank)</translation>
    </message>
    <message>
        <source>UTF-16 (little-endian)</source>
        <translation>UTF-16 (Little Endian)</translation>
    </message>
    <message>
        <source>UTF-16 (big-endian)</source>
        <translation>UTF-16 (Big Endian)</translation>
    </message>
    <message>
        <source>Import Transactions</source>
        <translation>Kontoumsätze importieren</translation>
    </message>
    <message>
        <source>Statement:</source>
        <translation>Auszug:</translation>
    </message>
    <message>
        <source>&amp;Encoding</source>
        <translation>Ko&amp;dierung</translation>
    </message>
    <message>
        <source>Se&amp;parator</source>
        <translation>Tr&amp;enner</translation>
    </message>
    <message>
        <source>First row &amp;names the columns</source>
        <translation>Erste Zeile be&amp;nennt Spalten</translation>
    </message>
    <message>
        <source>The &amp;file&apos;s first rows:</source>
        <translation>Die er&amp;sten Zeilen der Datei:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>&amp;Date column</source>
        <translation>D&amp;atumsspalte</translation>
    </message>
    <message>
        <source>Date f&amp;ormat</source>
        <translation>Datums&amp;format</translation>
    </message>
    <message>
        <source>&amp;Amount column</source>
        <translation>Betra&amp;gsspalte</translation>
    </message>
    <message>
        <source>Decimal separa&amp;tor</source>
        <translation>Dezi&amp;malzeichen</translation>
    </message>
    <message>
        <source>Costs a&amp;re</source>
        <translation>K&amp;osten</translation>
    </message>
    <message>
        <source>De&amp;bit column</source>
        <translation>Solls&amp;palte</translation>
    </message>
    <message>
        <source>Cred&amp;it column</source>
        <translation>&amp;Habenspalte</translation>
    </message>
    <message>
        <source>Pro&amp;ject/client</source>
        <translation>Pro&amp;jekt/Kunde</translation>
    </message>
    <message>
        <source>C&amp;urrency column</source>
        <translation>&amp;Währungsspalte</translation>
    </message>
    <message>
        <source>Currenc&amp;y of all rows</source>
        <translation>Wäh&amp;rung für alle</translation>
    </message>
    <message>
        <source>Category of all rows</source>
        <translation>Kategorie aller Zeilen</translation>
    </message>
    <message>
        <source>Tick a&amp;ll</source>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>Tic&amp;k none</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>Rows that &amp;cannot be read, left out:</source>
        <translation>Ni&amp;cht lesbare Zeilen, ausgelassen:</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Choose: day or month first?</source>
        <translation>Wählen: Tag oder Monat zuerst?</translation>
    </message>
    <message>
        <source>Year, month, day</source>
        <translation>Jahr, Monat, Tag</translation>
    </message>
    <message>
        <source>Day first: 05/04 is 5 April</source>
        <translation>Tag zuerst: 05/04 ist der 5. April</translation>
    </message>
    <message>
        <source>Month first: 04/05 is 5 April</source>
        <translation>Monat zuerst: 04/05 ist der 5. April</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Fahrtkosten</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Meals</source>
        <translation>Verpflegung</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Bus. Entertain.</source>
        <translation>Bewirtung</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Reading the statement</source>
        <translation>Kontoauszug wird gelesen</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>(one currency for all rows)</source>
        <translation>(eine Währung für alle Zeilen)</translation>
    </message>
    <message>
        <source>No transaction will be added.</source>
        <translation>Es wird kein Umsatz hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n transaction will be added to the trip.</source>
        <translation>
            <numerusform>%n Umsatz wird der Reise hinzugefügt.</numerusform>
            <numerusform>%n Umsätze werden der Reise hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transactions will be added to the trip.</source>
        <translation>
            <numerusform>%n Umsatz wird der Reise hinzugefügt.</numerusform>
            <numerusform>%n Umsätze werden der Reise hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row is already in the trip and left out.</source>
        <translation>
            <numerusform>%n Zeile ist schon in der Reise und wird ausgelassen.</numerusform>
            <numerusform>%n Zeilen sind schon in der Reise und werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows are already in the trip and left out.</source>
        <translation>
            <numerusform>%n Zeile ist schon in der Reise und wird ausgelassen.</numerusform>
            <numerusform>%n Zeilen sind schon in der Reise und werden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n credit is listed unticked.</source>
        <translation>
            <numerusform>%n Gutschrift steht ohne Häkchen in der Liste.</numerusform>
            <numerusform>%n Gutschriften stehen ohne Häkchen in der Liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n credits are listed unticked.</source>
        <translation>
            <numerusform>%n Gutschrift steht ohne Häkchen in der Liste.</numerusform>
            <numerusform>%n Gutschriften stehen ohne Häkchen in der Liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row lies outside the trip&apos;s dates, unticked.</source>
        <translation>
            <numerusform>%n Zeile liegt außerhalb der Reisedaten, ohne Häkchen.</numerusform>
            <numerusform>%n Zeilen liegen außerhalb der Reisedaten, ohne Häkchen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows lie outside the trip&apos;s dates, unticked.</source>
        <translation>
            <numerusform>%n Zeile liegt außerhalb der Reisedaten, ohne Häkchen.</numerusform>
            <numerusform>%n Zeilen liegen außerhalb der Reisedaten, ohne Häkchen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row cannot be read.</source>
        <translation>
            <numerusform>%n Zeile ist nicht lesbar.</numerusform>
            <numerusform>%n Zeilen sind nicht lesbar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows cannot be read.</source>
        <translation>
            <numerusform>%n Zeile ist nicht lesbar.</numerusform>
            <numerusform>%n Zeilen sind nicht lesbar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte of the file are not UTF-8 and read as &quot;�&quot;.</source>
        <translation>
            <numerusform>%n Byte der Datei ist kein UTF-8 und wird als „�“ gelesen.</numerusform>
            <numerusform>%n Bytes der Datei sind kein UTF-8 und werden als „�“ gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes of the file are not UTF-8 and read as &quot;�&quot;.</source>
        <translation>
            <numerusform>%n Byte der Datei ist kein UTF-8 und wird als „�“ gelesen.</numerusform>
            <numerusform>%n Bytes der Datei sind kein UTF-8 und werden als „�“ gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character that a trip cannot hold became the nearest letter or &quot;?&quot;.</source>
        <translation>
            <numerusform>%n Zeichen, das eine Reise nicht speichern kann, wurde zum nächstliegenden Buchstaben oder zu „?“.</numerusform>
            <numerusform>%n Zeichen, die eine Reise nicht speichern kann, wurden zum nächstliegenden Buchstaben oder zu „?“.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters that a trip cannot hold became the nearest letter or &quot;?&quot;.</source>
        <translation>
            <numerusform>%n Zeichen, das eine Reise nicht speichern kann, wurde zum nächstliegenden Buchstaben oder zu „?“.</numerusform>
            <numerusform>%n Zeichen, die eine Reise nicht speichern kann, wurden zum nächstliegenden Buchstaben oder zu „?“.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter the rate of %1 with Data &gt; Names/Rates.</source>
        <translation>Den Kurs von %1 unter Daten &gt; Namen/Kurse eingeben.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Positive amounts: %1, %2 in all; negative: %3, %4.</source>
        <translation>Positive Beträge: %1, zusammen %2; negative: %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>Table &amp;starts at line</source>
        <translation>Tabelle ab &amp;Zeile</translation>
    </message>
    <message>
        <source>Description colu&amp;mn</source>
        <translation>&amp;Verwendungszweck</translation>
    </message>
    <message>
        <source>One cate&amp;gory for all rows:</source>
        <translation>E&amp;ine Kategorie für alle:</translation>
    </message>
    <message>
        <source>Category by words in t&amp;he description</source>
        <translation>Kategorie nach Wörtern im Te&amp;xt</translation>
    </message>
    <message>
        <source>&amp;Words...</source>
        <translation>Wör&amp;ter...</translation>
    </message>
    <message>
        <source>Transactions (untick a row to lea&amp;ve it out, Shift+click for a range; double-click a category to change it):</source>
        <translation>&amp;Umsätze (Häkchen entfernen, um eine Zeile auszulassen, Umschalt+Klick für einen Bereich; Doppelklick auf eine Kategorie ändert sie):</translation>
    </message>
</context>
<context>
    <name>CImportRecordsModel</name>
    <message>
        <source>Add</source>
        <translation>Hinzuf.</translation>
    </message>
    <message>
        <source>already in the trip: tick to add it again</source>
        <translation>schon in der Reise: Häkchen setzen, um ihn erneut hinzuzufügen</translation>
    </message>
    <message>
        <source>credit: tick to add it as a negative cost</source>
        <translation>Gutschrift: Häkchen setzen, um sie als negative Kosten hinzuzufügen</translation>
    </message>
    <message>
        <source>outside the trip&apos;s dates</source>
        <translation>außerhalb der Reisedaten</translation>
    </message>
    <message>
        <source>description cut to %1 characters</source>
        <translation>Beschreibung auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Verwendungszweck</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>CKelvoraDoc</name>
    <message>
        <source>Have you entered exchange rates for all transaction currencies?</source>
        <translation>Haben Sie Wechselkurse für alle Buchungswährungen eingegeben?</translation>
    </message>
    <message>
        <source>The BASE CURRENCY must be one of the ten on the list!</source>
        <translation>Die BASISWÄHRUNG muss eine der zehn in der Liste sein!</translation>
    </message>
    <message>
        <source>The BASE CURRENCY has no rate yet: enter its rate first!</source>
        <translation>Die BASISWÄHRUNG hat noch keinen Kurs: Geben Sie zuerst ihren Kurs ein!</translation>
    </message>
    <message>
        <source>The trip was read again from its file: the changes made before can no longer be undone.</source>
        <translation>Die Reise wurde erneut aus ihrer Datei gelesen: Die vorher gemachten Änderungen können nicht mehr rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>CKelvoraTripHost</name>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
</context>
<context>
    <name>CKelvoraView</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Screen Fonts</source>
        <translation>Bildschirmschrift</translation>
    </message>
    <message>
        <source>Printer Fonts</source>
        <translation>Druckerschrift</translation>
    </message>
</context>
<context>
    <name>CLicenceDlg</name>
    <message>
        <source>Kelvora License</source>
        <translation>Kelvora-Lizenz</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>MIT-Lizenz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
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
    <name>CMainFrame</name>
    <message>
        <source>Projects/Clients</source>
        <translation>Projekte/Kunden</translation>
    </message>
</context>
<context>
    <name>CMileageDlg</name>
    <message>
        <source>Add Mileage</source>
        <translation>Kilometergeld hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>(mm/dd/yy)</source>
        <translation>(MM/TT/JJ)</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Nach</translation>
    </message>
    <message>
        <source>D&amp;istance</source>
        <translation>S&amp;trecke</translation>
    </message>
    <message>
        <source>&amp;Unit</source>
        <translation>&amp;Einheit</translation>
    </message>
    <message>
        <source>&amp;Named rate</source>
        <translation>&amp;Satzname</translation>
    </message>
    <message>
        <source>R&amp;ates...</source>
        <translation>Sät&amp;ze...</translation>
    </message>
    <message>
        <source>&amp;Rate per unit</source>
        <translation>Satz je Ein&amp;heit</translation>
    </message>
    <message>
        <source>(in the base currency)</source>
        <translation>(in der Basiswährung)</translation>
    </message>
    <message>
        <source>Pro&amp;j/Client #</source>
        <translation>Pro&amp;j./Kunde</translation>
    </message>
    <message>
        <source>Amount: %1</source>
        <translation>Betrag: %1</translation>
    </message>
    <message>
        <source>(in %1)</source>
        <translation>(in %1)</translation>
    </message>
</context>
<context>
    <name>CMileageRatesDlg</name>
    <message>
        <source>Mileage Rates</source>
        <translation>Kilometersätze</translation>
    </message>
    <message>
        <source>&amp;Rates, one a line: a name, the rate and /km or /mi</source>
        <translation>&amp;Sätze, einer je Zeile: ein Name, der Satz und /km oder /mi</translation>
    </message>
    <message>
        <source>(as in Car 0.30 /km)</source>
        <translation>(wie Auto 0.30 /km)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a rate: write a name, the rate per unit and /km or /mi, as in Car 0.30 /km.</source>
        <translation>„%1“ ist kein Satz: Schreiben Sie einen Namen, den Satz je Einheit und /km oder /mi, wie Auto 0.30 /km.</translation>
    </message>
</context>
<context>
    <name>CPerDiemDlg</name>
    <message>
        <source>Add Per Diem</source>
        <translation>Tagegeld hinzufügen</translation>
    </message>
    <message>
        <source>Rate &amp;table</source>
        <translation>Satz&amp;tabelle</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Country</source>
        <translation>&amp;Land</translation>
    </message>
    <message>
        <source>&amp;Departure</source>
        <translation>&amp;Abreise</translation>
    </message>
    <message>
        <source>(mm/dd/yy hh:mm)</source>
        <translation>(MM/TT/JJ hh:mm)</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Rückkehr</translation>
    </message>
    <message>
        <source>Brea&amp;kfast</source>
        <translation>&amp;Frühstück</translation>
    </message>
    <message>
        <source>The days a meal was provided, as mm/dd/yy separated by commas:</source>
        <translation>Die Tage mit gestellter Mahlzeit, als MM/TT/JJ durch Kommas getrennt:</translation>
    </message>
    <message>
        <source>&amp;Lunch</source>
        <translation>&amp;Mittagessen</translation>
    </message>
    <message>
        <source>Di&amp;nner</source>
        <translation>Abend&amp;essen</translation>
    </message>
    <message>
        <source>%1 is not a per-diem rate table: %2.</source>
        <translation>%1 ist keine Tagegeld-Satztabelle: %2.</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Per-Diem Rate Table</source>
        <translation>Tagegeld-Satztabelle</translation>
    </message>
    <message>
        <source>Choose a rate table and a country.</source>
        <translation>Wählen Sie eine Satztabelle und ein Land.</translation>
    </message>
    <message>
        <source>Write the departure as mm/dd/yy hh:mm, as in 03/02/26 08:00.</source>
        <translation>Schreiben Sie die Abreise als MM/TT/JJ hh:mm, wie 03/02/26 08:00.</translation>
    </message>
    <message>
        <source>Write the return as mm/dd/yy hh:mm, as in 03/04/26 18:30.</source>
        <translation>Schreiben Sie die Rückkehr als MM/TT/JJ hh:mm, wie 03/04/26 18:30.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day: write the days as mm/dd/yy, separated by commas.</source>
        <translation>„%1“ ist kein Tag: Schreiben Sie die Tage als MM/TT/JJ, durch Kommas getrennt.</translation>
    </message>
</context>
<context>
    <name>CPrintPreview</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Zwei Seiten</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Eine Seite</translation>
    </message>
    <message>
        <source>Pages %1-%2</source>
        <translation>Seiten %1–%2</translation>
    </message>
</context>
<context>
    <name>CPrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source> (default printer)</source>
        <translation> (Standarddrucker)</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation>&amp;Papierformat:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
</context>
<context>
    <name>CProjectView</name>
    <message>
        <source>Project/client listing</source>
        <translation>Aufstellung nach Projekt/Kunde</translation>
    </message>
</context>
<context>
    <name>CProjectsDlg</name>
    <message>
        <source>Projects/Clients</source>
        <translation>Projekte/Kunden</translation>
    </message>
    <message>
        <source>Project/Client #&amp;1</source>
        <translation>Projekt/Kunde &amp;1</translation>
    </message>
    <message>
        <source>Project/Client #&amp;2</source>
        <translation>Projekt/Kunde &amp;2</translation>
    </message>
    <message>
        <source>Project/Client #&amp;3</source>
        <translation>Projekt/Kunde &amp;3</translation>
    </message>
    <message>
        <source>Project/Client #&amp;4</source>
        <translation>Projekt/Kunde &amp;4</translation>
    </message>
    <message>
        <source>Project/Client #&amp;5</source>
        <translation>Projekt/Kunde &amp;5</translation>
    </message>
    <message>
        <source>Project/client %1</source>
        <translation>Projekt/Kunde %1</translation>
    </message>
</context>
<context>
    <name>CRatesDlg</name>
    <message>
        <source>Currency %1</source>
        <translation>Währung %1</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <translation>Kurs %1</translation>
    </message>
    <message>
        <source>Names/Rates</source>
        <translation>Namen/Kurse</translation>
    </message>
    <message>
        <source>&amp;Organization/Department</source>
        <translation>&amp;Organisation/Abteilung</translation>
    </message>
    <message>
        <source>Tra&amp;veler&apos;s Name</source>
        <translation>Name des &amp;Reisenden</translation>
    </message>
    <message>
        <source>Travel Dat&amp;es</source>
        <translation>Reise&amp;daten</translation>
    </message>
    <message>
        <source>&amp;Base Currency</source>
        <translation>&amp;Basiswährung</translation>
    </message>
    <message>
        <source>Currency Names</source>
        <translation>Währungen</translation>
    </message>
    <message>
        <source>Rates (xx.xxxx)</source>
        <translation>Kurse (xx.xxxx)</translation>
    </message>
    <message>
        <source>Reference &amp;Rates...</source>
        <translation>Referen&amp;zkurse...</translation>
    </message>
    <message>
        <source>Choose the base currency, in one of the ten rows too, first: the reference rates are restated against it.</source>
        <translation>Wählen Sie zuerst die Basiswährung, auch in einer der zehn Zeilen: Die Referenzkurse werden auf sie umgerechnet.</translation>
    </message>
    <message>
        <source>%1 The rates are as they were.</source>
        <translation>%1 Die Kurse bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>The rates of %1 are set for %2.</source>
        <translation>Die Kurse vom %1 sind für %2 eingetragen.</translation>
    </message>
    <message>
        <source>The file has no rate for %1: those rates are as they were.</source>
        <translation>Die Datei hat keinen Kurs für %1: Diese Kurse bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>OK keeps them.</source>
        <translation>OK übernimmt sie.</translation>
    </message>
    <message>
        <source>The rate box beside &quot;%1&quot;</source>
        <translation>Das Kursfeld neben „%1“</translation>
    </message>
    <message>
        <source>The rate box in row %1 of the left column</source>
        <translation>Das Kursfeld in Zeile %1 der linken Spalte</translation>
    </message>
    <message>
        <source>The rate box in row %1 of the right column</source>
        <translation>Das Kursfeld in Zeile %1 der rechten Spalte</translation>
    </message>
    <message>
        <source>The base currency &quot;%1&quot; has no rate yet. Enter its rate in the box beside it before choosing it as the base currency.</source>
        <translation>Die Basiswährung „%1“ hat noch keinen Kurs. Geben Sie ihren Kurs im Feld daneben ein, bevor Sie sie als Basiswährung wählen.</translation>
    </message>
</context>
<context>
    <name>CReceiptNumberDlg</name>
    <message>
        <source>Receipt Number</source>
        <translation>Belegnummer</translation>
    </message>
    <message>
        <source>The receipt is filed under the</source>
        <translation>Der Beleg wird unter der Belegnummer</translation>
    </message>
    <message>
        <source>transaction&apos;s receipt number, which</source>
        <translation>des Umsatzes abgelegt, die auch beim</translation>
    </message>
    <message>
        <source>is stored with the transaction too.</source>
        <translation>Umsatz selbst gespeichert wird.</translation>
    </message>
    <message>
        <source>Receipt &amp;#:</source>
        <translation>Beleg-&amp;Nr.:</translation>
    </message>
    <message>
        <source>A receipt number names the receipt&apos;s file: it cannot be blank, begin with &quot;.&quot;, hold a &quot;/&quot; or a line break, or be too long for a file name.</source>
        <translation>Eine Belegnummer benennt die Datei des Belegs: Sie darf nicht leer sein, nicht mit „.“ beginnen, kein „/“ und keinen Zeilenumbruch enthalten und nicht zu lang für einen Dateinamen sein.</translation>
    </message>
</context>
<context>
    <name>CReceiptsDlg</name>
    <message>
        <source>The receipt file %1 could not be removed from the folder %2 (%3).</source>
        <translation>Die Belegdatei %1 konnte nicht aus dem Ordner %2 entfernt werden (%3).</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translation>Belege</translation>
    </message>
    <message>
        <source>&amp;Transactions and their receipt files:</source>
        <translation>&amp;Umsätze und ihre Belegdateien:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Receipt #</source>
        <translation>Beleg-Nr.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>&amp;Attach...</source>
        <translation>&amp;Anhängen...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Give to...</source>
        <translation>&amp;Zuordnen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The desktop could not show %1 (%2).</source>
        <translation>Der Desktop konnte %1 nicht anzeigen (%2).</translation>
    </message>
    <message>
        <source>Receipt number %1 is held by %2: its files print once, with the first.</source>
        <translation>Die Belegnummer %1 haben %2: Ihre Dateien werden einmal gedruckt, mit dem ersten.</translation>
    </message>
    <message>
        <source>%1 leads out of the receipt folder: it is no receipt and is never printed, copied or opened.</source>
        <translation>%1 führt aus dem Belegordner hinaus: Es ist kein Beleg und wird nie gedruckt, kopiert oder geöffnet.</translation>
    </message>
    <message>
        <source>Attach Receipt</source>
        <translation>Beleg anhängen</translation>
    </message>
    <message>
        <source>Files that belong to no transaction</source>
        <translation>Dateien, die zu keinem Umsatz gehören</translation>
    </message>
    <message>
        <source>Links that lead out of the receipt folder (not receipts)</source>
        <translation>Verknüpfungen aus dem Belegordner hinaus (keine Belege)</translation>
    </message>
    <message>
        <source>Receipts are kept in a folder beside the trip file: save the trip to attach them.</source>
        <translation>Belege liegen in einem Ordner neben der Reisedatei: Speichern Sie die Reise, um sie anzuhängen.</translation>
    </message>
    <message>
        <source>Receipts are kept in %1</source>
        <translation>Belege liegen in %1</translation>
    </message>
    <message>
        <source>Receipts are kept in %1 (it cannot be read: %2)</source>
        <translation>Belege liegen in %1 (nicht lesbar: %2)</translation>
    </message>
    <message>
        <source>Kelvora looked for the receipts in %1, which is missing: a trip renamed or moved outside Kelvora leaves its receipts in the folder it had before.</source>
        <translation>Kelvora hat die Belege in %1 gesucht, das fehlt: Eine außerhalb von Kelvora umbenannte oder verschobene Reise lässt ihre Belege im bisherigen Ordner.</translation>
    </message>
    <message>
        <source>The receipts of a trip are kept in a folder beside its file. Save the trip now?</source>
        <translation>Die Belege einer Reise liegen in einem Ordner neben ihrer Datei. Reise jetzt speichern?</translation>
    </message>
    <message>
        <source>The file %1 is not a picture or PDF file that Kelvora can print.</source>
        <translation>Die Datei %1 ist kein Bild und keine PDF-Datei, die Kelvora drucken kann.</translation>
    </message>
    <message>
        <source>The receipt could not be copied into the folder %1 (%2).</source>
        <translation>Der Beleg konnte nicht in den Ordner %1 kopiert werden (%2).</translation>
    </message>
    <message>
        <source>%1 leads out of the receipt folder: Kelvora does not open it.</source>
        <translation>%1 führt aus dem Belegordner hinaus: Kelvora öffnet es nicht.</translation>
    </message>
    <message>
        <source>Kelvora opens only the pictures and PDF files it can print: %1 %2.</source>
        <translation>Kelvora öffnet nur Bilder und PDF-Dateien, die es drucken kann: %1 %2.</translation>
    </message>
    <message>
        <source>No program could be found to show %1.</source>
        <translation>Es wurde kein Programm gefunden, das %1 anzeigt.</translation>
    </message>
    <message>
        <source>Remove the receipt file %1?</source>
        <translation>Belegdatei %1 entfernen?</translation>
    </message>
    <message>
        <source>The file %1 could not be renamed to receipt number %2 (%3).</source>
        <translation>Die Datei %1 konnte nicht in Belegnummer %2 umbenannt werden (%3).</translation>
    </message>
    <message>
        <source>N&amp;ew record from receipt...</source>
        <translation>&amp;Neue Buchung aus Beleg...</translation>
    </message>
</context>
<context>
    <name>CRecordEditorDlg</name>
    <message>
        <source>Business Entertainment</source>
        <translation>Bewirtung</translation>
    </message>
    <message>
        <source>D&amp;ate</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>(mm/dd/yy)</source>
        <translation>(MM/TT/JJ)</translation>
    </message>
    <message>
        <source>Trans &amp;Currency</source>
        <translation>&amp;Währung</translation>
    </message>
    <message>
        <source>Amo&amp;unt</source>
        <translation>&amp;Betrag</translation>
    </message>
    <message>
        <source>(no commas)</source>
        <translation>(z. B. 18,90)</translation>
    </message>
    <message>
        <source>Pro&amp;j/Client #</source>
        <translation>Pro&amp;j./Kunde</translation>
    </message>
    <message>
        <source>&amp;Receipt #</source>
        <translation>Bele&amp;g-Nr.</translation>
    </message>
    <message>
        <source>D&amp;escription</source>
        <translation>B&amp;eschreibung</translation>
    </message>
    <message>
        <source>(90 characters)</source>
        <translation>(90 Zeichen)</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>&amp;Hotel Name</source>
        <translation>&amp;Hotelname</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Ort</translation>
    </message>
    <message>
        <source>No. of Ni&amp;ghts</source>
        <translation>Nä&amp;chte</translation>
    </message>
    <message>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <source>Price per Night</source>
        <translation>Preis pro Nacht</translation>
    </message>
    <message>
        <source>Meals</source>
        <translation>Verpflegung</translation>
    </message>
    <message>
        <source>&amp;Estab Name</source>
        <translation>Lo&amp;kal</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>A&amp;rt</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>The Amount box</source>
        <translation>Das Feld Betrag</translation>
    </message>
    <message>
        <source>The Amount box holds &quot;%1&quot;, which makes more than the report can print in the base currency. An amount must stay below %2 there too.</source>
        <translation>Das Feld Betrag enthält „%1“; das ergibt in der Basiswährung mehr, als der Bericht drucken kann. Ein Betrag muss auch dort unter %2 bleiben.</translation>
    </message>
    <message>
        <source>Save %1 record %2</source>
        <translation>%1-Eintrag %2 speichern</translation>
    </message>
    <message>
        <source>New %1 record %2</source>
        <translation>Neuer %1-Eintrag %2</translation>
    </message>
    <message>
        <source>Insert %1 record %2</source>
        <translation>%1-Eintrag %2 einfügen</translation>
    </message>
    <message>
        <source>Delete %1 record %2</source>
        <translation>%1-Eintrag %2 löschen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Ne&amp;u</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>No. o&amp;f Records:</source>
        <translation>&amp;Anzahl Einträge:</translation>
    </message>
    <message>
        <source>This is the first record!</source>
        <translation>Dies ist der erste Eintrag!</translation>
    </message>
    <message>
        <source>This is the last record!</source>
        <translation>Dies ist der letzte Eintrag!</translation>
    </message>
    <message>
        <source>Save changes to this record?</source>
        <translation>Änderungen an diesem Eintrag speichern?</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Fahrtkosten</translation>
    </message>
    <message>
        <source>Mod&amp;e</source>
        <translation>A&amp;rt</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>V&amp;on</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>Nac&amp;h</translation>
    </message>
    <message>
        <source>&amp;Insert </source>
        <translation>E&amp;infügen</translation>
    </message>
</context>
<context>
    <name>CReferenceRatesDlg</name>
    <message>
        <source>Reference Rates</source>
        <translation>Referenzkurse</translation>
    </message>
    <message>
        <source>Rates for the &amp;day</source>
        <translation>Kurse vom &amp;Tag</translation>
    </message>
    <message>
        <source>(mm/dd/yy)</source>
        <translation>(MM/TT/JJ)</translation>
    </message>
    <message>
        <source>The euro foreign exchange reference rates set every rate of the trip</source>
        <translation>Die Euro-Referenzkurse setzen jeden Kurs der Reise, deren Währung</translation>
    </message>
    <message>
        <source>whose currency they have, restated against the base currency.</source>
        <translation>sie enthalten, umgerechnet auf die Basiswährung.</translation>
    </message>
    <message>
        <source>From the daily or 90-day XML file, or the CSV or its zip file:</source>
        <translation>Aus der XML-Datei (Tag oder 90 Tage), CSV oder Zip:</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>Aus &amp;Datei...</translation>
    </message>
    <message>
        <source>Or the day&apos;s rates, downloaded from</source>
        <translation>Oder die Kurse des Tages, heruntergeladen von</translation>
    </message>
    <message>
        <source>(nothing about the trip is sent):</source>
        <translation>(von der Reise wird nichts gesendet):</translation>
    </message>
    <message>
        <source>Do&amp;wnload</source>
        <translation>&amp;Herunterladen</translation>
    </message>
    <message>
        <source>Write the day the rates are for as mm/dd/yy, as in 03/02/26: usually the trip&apos;s first day.</source>
        <translation>Schreiben Sie den Tag der Kurse als MM/TT/JJ, wie 03/02/26: meist den ersten Tag der Reise.</translation>
    </message>
    <message>
        <source>%1 holds no euro reference rates: %2. The rates are as they were.</source>
        <translation>%1 enthält keine Euro-Referenzkurse: %2. Die Kurse bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>The rates could not be downloaded from %1: %2. The rates are as they were.</source>
        <translation>Die Kurse konnten nicht von %1 heruntergeladen werden: %2. Die Kurse bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>The downloaded file</source>
        <translation>Die heruntergeladene Datei</translation>
    </message>
</context>
<context>
    <name>CRowView</name>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
</context>
<context>
    <name>CSplashDlg</name>
    <message>
        <source>Kelvora Accounting</source>
        <translation>Kelvora Reisekosten</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Kelvora</source>
        <translation>Kelvora</translation>
    </message>
</context>
<context>
    <name>CToolBar</name>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
</context>
<context>
    <name>CTripCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Names/Rates</source>
        <translation>Namen/Kurse</translation>
    </message>
    <message>
        <source>Sort by Date</source>
        <translation>Nach Datum sortieren</translation>
    </message>
</context>
<context>
    <name>CTripUndoStack</name>
    <message>
        <source>&quot;%1&quot; was left as it is: the trip has changed since in a way its undo steps do not record.</source>
        <translation>„%1“ blieb, wie es ist: Die Reise hat sich seitdem so geändert, wie es ihre Rückgängig-Schritte nicht festhalten.</translation>
    </message>
</context>
<context>
    <name>ClaimCommands</name>
    <message>
        <source>Add Mileage</source>
        <translation>Kilometergeld hinzufügen</translation>
    </message>
    <message>
        <source>Add Per Diem</source>
        <translation>Tagegeld hinzufügen</translation>
    </message>
    <message>
        <source>%1: nothing was added.</source>
        <translation>%1: Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>The allowance is in %1, which the trip did not list: %1 now stands among its currencies with the rate 0.0. Enter its rate in Names/Rates, and the allowance is converted.</source>
        <translation>Das Tagegeld ist in %1, das die Reise nicht führte: %1 steht jetzt mit dem Kurs 0.0 unter ihren Währungen. Geben Sie seinen Kurs unter Namen/Kurse ein, dann wird das Tagegeld umgerechnet.</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>the desktop&apos;s opener ended with status %1</source>
        <translation>das Öffnungsprogramm des Desktops endete mit Status %1</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
Diese Datei wurde nicht gefunden.
Bitte prüfen Sie, ob Pfad und Dateiname stimmen.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is opened by someone else.</source>
        <translation>%1 kann nicht gelesen werden, die Datei ist von jemand anderem geöffnet.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Failed to open document.
%1 is a folder, not a file.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.
%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Failed to open document.
%1 is not a file but a device, a pipe or a socket.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.
%1 ist keine Datei, sondern ein Gerät, eine Pipe oder ein Socket.</translation>
    </message>
    <message>
        <source>Failed to open document.
%1 is too large to be a trip file.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.
%1 ist zu groß für eine Reisedatei.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation>Das Dokument konnte nicht geöffnet werden.
%1</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <translation>Das Ziellaufwerk ist voll.</translation>
    </message>
    <message>
        <source>Unable to write to the folder %1, it is read-only or you may not write there.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden, er ist schreibgeschützt oder Sie dürfen dort nicht schreiben.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <translation>%1 kann nicht geschrieben werden, die Datei ist schreibgeschützt oder von jemand anderem geöffnet.</translation>
    </message>
    <message>
        <source>Failed to save document.
The folder %1 does not exist any more.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.
Der Ordner %1 existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Failed to save document.
%1 is not a file: a folder or a device has that name.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.
%1 ist keine Datei: Ein Ordner oder ein Gerät trägt diesen Namen.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed to save document.
%1</source>
        <translation>Das Dokument konnte nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <source>Save the trip under another name?</source>
        <translation>Die Reise unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>%1
This is the document&apos;s own file.
Please choose another file name.</source>
        <translation>%1
Dies ist die eigene Datei des Dokuments.
Bitte wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>Save Changes to %1?</source>
        <translation>Änderungen in %1 speichern?</translation>
    </message>
    <message>
        <source>%1
is open for editing by %2.

Open it read-only, open it anyway (a save then asks before it writes over a change made there), or cancel?</source>
        <translation>%1
ist von %2 zum Bearbeiten geöffnet.

Schreibgeschützt öffnen, trotzdem öffnen (Speichern fragt dann, bevor es eine dort gemachte Änderung überschreibt) oder abbrechen?</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is open for editing by %2.
Please choose another file name, or close it there first.</source>
        <translation>%1 kann nicht geschrieben werden, die Datei ist von %2 zum Bearbeiten geöffnet.
Bitte wählen Sie einen anderen Dateinamen oder schließen Sie sie dort zuerst.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is open in the window %2.
Please choose another file name, or close that window first.</source>
        <translation>%1 kann nicht geschrieben werden, die Datei ist im Fenster %2 geöffnet.
Bitte wählen Sie einen anderen Dateinamen oder schließen Sie zuerst dieses Fenster.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>%1 was moved or deleted by another program: no file is at
%2
Save makes it there again.</source>
        <translation>%1 wurde von einem anderen Programm verschoben oder gelöscht: Unter
%2
liegt keine Datei. Speichern legt sie dort wieder an.</translation>
    </message>
    <message>
        <source>%1 was opened read-only, because somebody else has it open for editing.

Save the trip under another name?</source>
        <translation>%1 wurde schreibgeschützt geöffnet, weil jemand anderes die Datei zum Bearbeiten geöffnet hat.

Die Reise unter einem anderen Namen speichern?</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>The trip holds too many records to be saved (at most 16373 in all).</source>
        <translation>Die Reise enthält zu viele Buchungen, um gespeichert zu werden (höchstens 16373 insgesamt).</translation>
    </message>
    <message>
        <source>A text of the trip is too long to be saved (at most 65534 characters).</source>
        <translation>Ein Text der Reise ist zu lang, um gespeichert zu werden (höchstens 65534 Zeichen).</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>keine solche Datei</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>too large to be a trip file</source>
        <translation>zu groß für eine Reisedatei</translation>
    </message>
    <message>
        <source>%1 (byte offset %2)</source>
        <translation>%1 (Byte-Position %2)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>read-only or access denied</source>
        <translation>schreibgeschützt oder Zugriff verweigert</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>die Datei kann nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>the trip is too large to be saved</source>
        <translation>die Reise ist zu groß, um gespeichert zu werden</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Cannot find the help file kelvora.html. Kelvora looked for it in:</source>
        <translation>Die Hilfedatei kelvora.html wurde nicht gefunden. Kelvora hat hier gesucht:</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is a PDF file without pages</source>
        <translation>ist eine PDF-Datei ohne Seiten</translation>
    </message>
    <message>
        <source>is a PDF file protected by a password</source>
        <translation>ist eine durch ein Passwort geschützte PDF-Datei</translation>
    </message>
    <message>
        <source>is a PDF file protected in a way Kelvora cannot read</source>
        <translation>ist eine PDF-Datei mit einem Schutz, den Kelvora nicht lesen kann</translation>
    </message>
    <message>
        <source>cannot be read as a PDF file</source>
        <translation>lässt sich nicht als PDF-Datei lesen</translation>
    </message>
    <message>
        <source>cannot be read as a picture</source>
        <translation>lässt sich nicht als Bild lesen</translation>
    </message>
    <message>
        <source>is a picture too large to show (%1 x %2 pixels)</source>
        <translation>ist ein Bild, das zu groß zum Anzeigen ist (%1 x %2 Pixel)</translation>
    </message>
    <message>
        <source>cannot be read as a picture (%1)</source>
        <translation>lässt sich nicht als Bild lesen (%1)</translation>
    </message>
    <message>
        <source>is not a picture or PDF file</source>
        <translation>ist weder ein Bild noch eine PDF-Datei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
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
    <message>
        <source>N&amp;ew record from receipt...</source>
        <translation>Buchung aus Beleg &amp;erstellen...</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>The date must be a day written mm/dd/yy, such as 03/14/26.</source>
        <translation>Das Datum muss ein als mm/dd/yy geschriebener Tag sein, etwa 03/14/26.</translation>
    </message>
    <message>
        <source>From holds at most 20 characters.</source>
        <translation>Von fasst höchstens 20 Zeichen.</translation>
    </message>
    <message>
        <source>The amount is larger than an amount box holds.</source>
        <translation>Der Betrag ist größer, als ein Betragsfeld fasst.</translation>
    </message>
    <message>
        <source>The trip has no base currency yet: choose it in Names/Rates, since mileage is claimed in it.</source>
        <translation>Die Reise hat noch keine Basiswährung: Wählen Sie sie unter Namen/Kurse, denn Kilometergeld wird in ihr abgerechnet.</translation>
    </message>
    <message>
        <source>no country below the heading row</source>
        <translation>kein Land unter der Kopfzeile</translation>
    </message>
    <message>
        <source>The return must come after the departure.</source>
        <translation>Die Rückkehr muss nach der Abreise liegen.</translation>
    </message>
    <message>
        <source>A journey of more than a year is more than one trip.</source>
        <translation>Eine Reise von mehr als einem Jahr ist mehr als eine Reise.</translation>
    </message>
    <message>
        <source>neither the XML nor the CSV file of the euro reference rates</source>
        <translation>weder die XML- noch die CSV-Datei der Euro-Referenzkurse</translation>
    </message>
    <message>
        <source>no CSV or XML file in the zip file</source>
        <translation>keine CSV- oder XML-Datei in der Zip-Datei</translation>
    </message>
    <message>
        <source>the file in the zip file is larger than any file of rates</source>
        <translation>die Datei in der Zip-Datei ist größer als jede Kursdatei</translation>
    </message>
    <message>
        <source>no day of rates in the file</source>
        <translation>kein Kurstag in der Datei</translation>
    </message>
    <message>
        <source>The trip has no base currency yet: choose it in Names/Rates first.</source>
        <translation>Die Reise hat noch keine Basiswährung: Wählen Sie sie zuerst unter Namen/Kurse.</translation>
    </message>
    <message>
        <source>Choose the column that holds the dates.</source>
        <translation>Wählen Sie die Spalte mit den Daten.</translation>
    </message>
    <message>
        <source>Choose the column that holds the amounts.</source>
        <translation>Wählen Sie die Spalte mit den Beträgen.</translation>
    </message>
    <message>
        <source>Choose one amount column or a debit and a credit column, not both.</source>
        <translation>Wählen Sie eine Betragsspalte oder eine Soll- und eine Habenspalte, nicht beides.</translation>
    </message>
    <message>
        <source>Choose the column that holds the currencies, or one currency for all rows.</source>
        <translation>Wählen Sie die Spalte mit den Währungen oder eine Währung für alle Zeilen.</translation>
    </message>
    <message>
        <source>Choose the date format: the dates read day first and month first alike.</source>
        <translation>Wählen Sie das Datumsformat: Die Daten lassen sich mit Tag zuerst und mit Monat zuerst gleich lesen.</translation>
    </message>
    <message>
        <source>Choose whether the costs are the positive or the negative amounts.</source>
        <translation>Wählen Sie, ob die Kosten die positiven oder die negativen Beträge sind.</translation>
    </message>
</context>
<context>
    <name>NumberCheck</name>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number. Use a point for decimals, with no commas, currency signs or letters: for example %3.</source>
        <translation>%1 enthält „%2“, das ist keine Zahl. Schreiben Sie Dezimalstellen mit Punkt, ohne Kommas, Währungszeichen oder Buchstaben: zum Beispiel %3.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is below zero. A rate is a positive number: how many units of its currency make one unit of the base currency (0.0 for a currency not in use).</source>
        <translation>%1 enthält „%2“, das ist kleiner als null. Ein Kurs ist eine positive Zahl: wie viele Einheiten seiner Währung eine Einheit der Basiswährung ergeben (0.0 für eine nicht verwendete Währung).</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is more than the report can print. An amount must stay below %3.</source>
        <translation>%1 enthält „%2“, das ist mehr, als der Bericht drucken kann. Ein Betrag muss unter %3 bleiben.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which could mean %3 or %4. Write it without the point that groups thousands, or with a comma for decimals.</source>
        <translation>%1 enthält „%2“, was %3 oder %4 bedeuten kann. Schreiben Sie die Zahl ohne Tausenderpunkt oder mit einem Komma für die Dezimalstellen.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number. Use a comma for decimals, with no currency signs or letters: for example %3.</source>
        <translation>%1 enthält „%2“, das ist keine Zahl. Verwenden Sie ein Komma für die Dezimalstellen, ohne Währungszeichen oder Buchstaben: zum Beispiel %3.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>Seite %1 wird gedruckt...</translation>
    </message>
</context>
<context>
    <name>PrintLoop</name>
    <message>
        <source>The printout did not end after %1 pages; printing was stopped.</source>
        <translation>Der Ausdruck endete nicht nach %1 Seiten; das Drucken wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Failed to print page %1.</source>
        <translation>Seite %1 konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The printer %1 is not available. Nothing was printed.</source>
        <translation>Der Drucker %1 ist nicht verfügbar. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The printer %1 could not start the print job.</source>
        <translation>Der Drucker %1 konnte den Druckauftrag nicht beginnen.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the print job (%2).</source>
        <translation>Der Drucker %1 hat den Druckauftrag nicht angenommen (%2).</translation>
    </message>
</context>
<context>
    <name>ReceiptNumberChange</name>
    <message>
        <source>The receipt files %1 carry the old receipt number %2. Rename them to %3?</source>
        <translation>Die Belegdateien %1 tragen die alte Belegnummer %2. In %3 umbenennen?</translation>
    </message>
    <message>
        <source>The receipt files of %1 could not all be renamed in the folder %2 (%3).</source>
        <translation>Die Belegdateien von %1 konnten im Ordner %2 nicht alle umbenannt werden (%3).</translation>
    </message>
    <message>
        <source>The receipt number %1 is already used by %2. The records share its receipt files, which print once, with the first.</source>
        <translation>Die Belegnummer %1 wird schon von %2 verwendet. Die Einträge teilen sich ihre Belegdateien, die einmal gedruckt werden, mit dem ersten.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Please open an existing &quot;KVR&quot; file or use the menus above to begin work on a new file.</source>
        <translation>Bitte öffnen Sie eine vorhandene „KVR“-Datei oder beginnen Sie mit den Menüs oben eine neue Datei.</translation>
    </message>
    <message>
        <source>Kelvora:  </source>
        <translation>Kelvora:  </translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Seite </translation>
    </message>
    <message>
        <source>Receipt #%1 is also the receipt of %2.</source>
        <translation>Beleg Nr. %1 ist auch der Beleg von %2.</translation>
    </message>
    <message>
        <source>Print rec&amp;eipts</source>
        <translation>&amp;Belege drucken</translation>
    </message>
    <message>
        <source>, pages %1 to %2 of %3</source>
        <translation>, Seiten %1 bis %2 von %3</translation>
    </message>
    <message>
        <source>, page %1 of %2</source>
        <translation>, Seite %1 von %2</translation>
    </message>
    <message>
        <source>%1 more page of the receipt file %2 is left out: a receipt prints at most %3 pages.</source>
        <translation>%1 weitere Seite der Belegdatei %2 wird ausgelassen: Ein Beleg druckt höchstens %3 Seiten.</translation>
    </message>
    <message>
        <source>%1 more pages of the receipt file %2 are left out: a receipt prints at most %3 pages.</source>
        <translation>%1 weitere Seiten der Belegdatei %2 werden ausgelassen: Ein Beleg druckt höchstens %3 Seiten.</translation>
    </message>
    <message>
        <source>The receipt file %1 cannot be read%2.</source>
        <translation>Die Belegdatei %1 kann nicht gelesen werden%2.</translation>
    </message>
    <message>
        <source>TRANSPORTATION</source>
        <translation>FAHRTKOSTEN</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Verkehrsmittel</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>Transportation Subtotal: </source>
        <translation>Zwischensumme Fahrtkosten: </translation>
    </message>
    <message>
        <source>HOTEL</source>
        <translation>HOTEL</translation>
    </message>
    <message>
        <source>Hotel Name</source>
        <translation>Hotelname</translation>
    </message>
    <message>
        <source>Hotel City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>No. of Nights @ Price</source>
        <translation>Nächte @ Preis</translation>
    </message>
    <message>
        <source>Hotel Subtotal: </source>
        <translation>Zwischensumme Hotel: </translation>
    </message>
    <message>
        <source>MEALS</source>
        <translation>VERPFLEGUNG</translation>
    </message>
    <message>
        <source>Estab. Name</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Type of Meal</source>
        <translation>Mahlzeit</translation>
    </message>
    <message>
        <source>Meals Subtotal: </source>
        <translation>Zwischensumme Verpflegung: </translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>SONSTIGES</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Other Subtotal: </source>
        <translation>Zwischensumme Sonstiges: </translation>
    </message>
    <message>
        <source>BUSINESS ENTERTAINMENT</source>
        <translation>BEWIRTUNG</translation>
    </message>
    <message>
        <source>Business Entertainment Subtotal: </source>
        <translation>Zwischensumme Bewirtung: </translation>
    </message>
    <message>
        <source>Traveler&apos;s Name: </source>
        <translation>Name des Reisenden: </translation>
    </message>
    <message>
        <source>Base Currency: </source>
        <translation>Basiswährung: </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Receipt #</source>
        <translation>Beleg-Nr.</translation>
    </message>
    <message>
        <source>Trans. Currency</source>
        <translation>Buchungswährung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>TOTAL TRAVEL EXPENSES: </source>
        <translation>REISEKOSTEN GESAMT: </translation>
    </message>
    <message>
        <source>Exchange rates used are:</source>
        <translation>Verwendete Wechselkurse:</translation>
    </message>
    <message>
        <source>Approval: ________________________________</source>
        <translation>Genehmigt: _______________________________</translation>
    </message>
    <message>
        <source>Audit: ___________________________________</source>
        <translation>Geprüft: _________________________________</translation>
    </message>
    <message>
        <source>Signature: _______________________________</source>
        <translation>Unterschrift: ____________________________</translation>
    </message>
    <message>
        <source>Trans</source>
        <translation>Fahrt</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Meals</source>
        <translation>Verpfl.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonst.</translation>
    </message>
    <message>
        <source>Business Ent</source>
        <translation>Bewirtung</translation>
    </message>
</context>
<context>
    <name>StatementCommands</name>
    <message>
        <source>Statements</source>
        <translation>Kontoauszüge</translation>
    </message>
    <message>
        <source>Import Transactions</source>
        <translation>Kontoumsätze importieren</translation>
    </message>
    <message>
        <source>CSV Files, UTF-8</source>
        <translation>CSV-Dateien, UTF-8</translation>
    </message>
    <message>
        <source>CSV Files, Windows-1252</source>
        <translation>CSV-Dateien, Windows-1252</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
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
    <message>
        <source>Read a receipt and open a new record filled from it, with the receipt attached
New Record from Receipt</source>
        <translation>Einen Beleg lesen und eine daraus ausgefüllte neue Buchung mit angehängtem Beleg öffnen
Buchung aus Beleg</translation>
    </message>
</context>
<context>
    <name>kelvora-cli</name>
    <message>
        <source>%1: not valid JSON: %2</source>
        <translation>%1: kein gültiges JSON: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2: give a number from 1</source>
        <translation>%1 %2: Geben Sie eine Zahl ab 1 an</translation>
    </message>
    <message>
        <source>%1: unknown category %2; use transportation, hotel, meals, other or entertainment</source>
        <translation>%1: unbekannte Kategorie %2; verwenden Sie transportation, hotel, meals, other oder entertainment</translation>
    </message>
    <message>
        <source>--map currency=%1: neither a currency code nor one of the trip&apos;s currencies</source>
        <translation>--map currency=%1: weder ein Währungscode noch eine der Währungen der Reise</translation>
    </message>
    <message>
        <source>--map: %1 is not KEY=COLUMN</source>
        <translation>--map: %1 ist nicht SCHLÜSSEL=SPALTE</translation>
    </message>
    <message>
        <source>--map: %1 is given twice</source>
        <translation>--map: %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>--map: unknown key %1; use date, desc, amount, debit, credit, indicator and currency</source>
        <translation>--map: unbekannter Schlüssel %1; verwenden Sie date, desc, amount, debit, credit, indicator und currency</translation>
    </message>
    <message>
        <source>%1: give a category, a colon and its words</source>
        <translation>%1: Geben Sie eine Kategorie, einen Doppelpunkt und ihre Wörter an</translation>
    </message>
    <message>
        <source>%1: other costs have no words; they take what no word files</source>
        <translation>%1: Sonstige Kosten haben keine Wörter; sie nehmen auf, was kein Wort einordnet</translation>
    </message>
    <message>
        <source>--project: unknown project/client %1; use 1 to 5</source>
        <translation>--project: unbekanntes Projekt/unbekannter Kunde %1; verwenden Sie 1 bis 5</translation>
    </message>
    <message>
        <source>--decimal: use point or comma</source>
        <translation>--decimal: verwenden Sie point oder comma</translation>
    </message>
    <message>
        <source>--date-format: use YYYY-MM-DD, DD/MM/YYYY, DD/MM/YY, MM/DD/YYYY or MM/DD/YY</source>
        <translation>--date-format: verwenden Sie YYYY-MM-DD, DD/MM/YYYY, DD/MM/YY, MM/DD/YYYY oder MM/DD/YY</translation>
    </message>
    <message>
        <source>--header: use yes or no</source>
        <translation>--header: verwenden Sie yes oder no</translation>
    </message>
    <message>
        <source>--costs: use positive or negative</source>
        <translation>--costs: verwenden Sie positive oder negative</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: die Datei ist leer</translation>
    </message>
    <message>
        <source>%1: not a text file (it holds NUL bytes); give a CSV statement</source>
        <translation>%1: keine Textdatei (sie enthält NUL-Bytes); geben Sie einen CSV-Auszug an</translation>
    </message>
    <message>
        <source>%1: the file holds only blank lines</source>
        <translation>%1: die Datei enthält nur Leerzeilen</translation>
    </message>
    <message>
        <source>%1: the file names its columns but holds no transactions</source>
        <translation>%1: die Datei benennt ihre Spalten, enthält aber keine Umsätze</translation>
    </message>
    <message>
        <source>%1: is the statement itself; give another OUT</source>
        <translation>%1: ist der Auszug selbst; geben Sie eine andere Datei OUT an</translation>
    </message>
    <message>
        <source>%1: is the trip read; give another OUT, so the trip stays as it is</source>
        <translation>%1: ist die gelesene Reise; geben Sie eine andere Datei OUT an, damit die Reise bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>--all-dates is given twice</source>
        <translation>--all-dates ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 is given twice; give each option once</source>
        <translation>%1 ist zweimal angegeben; geben Sie jede Option einmal an</translation>
    </message>
    <message>
        <source>--encoding: use UTF-8, windows-1252, UTF-16LE or UTF-16BE</source>
        <translation>--encoding: verwenden Sie UTF-8, windows-1252, UTF-16LE oder UTF-16BE</translation>
    </message>
    <message>
        <source>--separator: use &quot;,&quot;, &quot;;&quot;, &quot;|&quot; or tab</source>
        <translation>--separator: verwenden Sie &quot;,&quot;, &quot;;&quot;, &quot;|&quot; oder tab</translation>
    </message>
    <message>
        <source>--first-line %1: the file has no row there</source>
        <translation>--first-line %1: die Datei hat dort keine Zeile</translation>
    </message>
    <message>
        <source>--duplicates: use skip or add</source>
        <translation>--duplicates: verwenden Sie skip oder add</translation>
    </message>
    <message>
        <source>--credits: use skip or add</source>
        <translation>--credits: verwenden Sie skip oder add</translation>
    </message>
    <message>
        <source>--unit: use km or mi</source>
        <translation>--unit: verwenden Sie km oder mi</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: give the day and time as &quot;MM/DD/YY HH:MM&quot;</source>
        <translation>%1 &quot;%2&quot;: Geben Sie Tag und Uhrzeit als &quot;MM/DD/YY HH:MM&quot; an</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: not a day written MM/DD/YY</source>
        <translation>%1 &quot;%2&quot;: kein als MM/DD/YY geschriebener Tag</translation>
    </message>
    <message>
        <source>%1: not a per-diem rate table: %2</source>
        <translation>%1: keine Tagegeld-Tabelle: %2</translation>
    </message>
    <message>
        <source>--country: %1 has no rates for &quot;%2&quot;; it has %3</source>
        <translation>--country: %1 hat keine Sätze für &quot;%2&quot;; sie hat %3</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; read-receipt takes --trip TRIP and --language eng|deu|fra</source>
        <translation>unbekannte Option &quot;%1&quot;; read-receipt nimmt --trip TRIP und --language eng|deu|fra</translation>
    </message>
    <message>
        <source>--trip is given twice</source>
        <translation>--trip ist zweimal angegeben</translation>
    </message>
    <message>
        <source>--language: &quot;%1&quot; is none of eng, deu, fra</source>
        <translation>--language: &quot;%1&quot; ist keines von eng, deu, fra</translation>
    </message>
    <message>
        <source>%1: not a file of euro reference rates: %2</source>
        <translation>%1: keine Datei mit Euro-Referenzkursen: %2</translation>
    </message>
    <message>
        <source>--date &quot;%1&quot;: not a day written MM/DD/YY</source>
        <translation>--date &quot;%1&quot;: kein als MM/DD/YY geschriebener Tag</translation>
    </message>
    <message>
        <source>%1: neither the travel dates nor a record give the trip&apos;s first day; give it with --date MM/DD/YY</source>
        <translation>%1: weder die Reisedaten noch eine Buchung nennen den ersten Tag der Reise; geben Sie ihn mit --date MM/DD/YY an</translation>
    </message>
    <message>
        <source>--by: use --by project</source>
        <translation>--by: verwenden Sie --by project</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no trip files given</source>
        <translation>keine Reisedateien angegeben</translation>
    </message>
    <message>
        <source>the size &quot;%1&quot; is no number of pixels from 1 to %2</source>
        <translation>die Größe &quot;%1&quot; ist keine Pixelzahl von 1 bis %2</translation>
    </message>
    <message>
        <source>%1: is the trip itself; give another file for the picture</source>
        <translation>%1: ist die Reise selbst; geben Sie eine andere Datei für das Bild an</translation>
    </message>
    <message>
        <source>print &quot;ok&quot; when FILE reads as a trip, or where reading failed; warn of receipts that would not print as they should: shared receipt numbers, links out of the receipt folder, files no receipt page can show, files that belong to no record, a missing folder</source>
        <translation>&quot;ok&quot; ausgeben, wenn DATEI sich als Reise lesen lässt, sonst wo das Lesen scheiterte; vor Belegen warnen, die nicht wie vorgesehen gedruckt würden: geteilte Belegnummern, Verknüpfungen aus dem Belegordner hinaus, Dateien, die keine Belegseite zeigen kann, Dateien ohne Buchung, ein fehlender Ordner</translation>
    </message>
    <message>
        <source>print the whole trip as JSON</source>
        <translation>die ganze Reise als JSON ausgeben</translation>
    </message>
    <message>
        <source>write the trip that JSON describes (a missing key takes a new trip&apos;s value)</source>
        <translation>die Reise schreiben, die JSON beschreibt (ein fehlender Schlüssel erhält den Wert einer neuen Reise)</translation>
    </message>
    <message>
        <source>convert every amount and total the trip again</source>
        <translation>jeden Betrag umrechnen und die Reise neu summieren</translation>
    </message>
    <message>
        <source>restate the rates against the base currency, then recalculate</source>
        <translation>die Kurse auf die Basiswährung umstellen, dann neu berechnen</translation>
    </message>
    <message>
        <source>sort each category by date</source>
        <translation>jede Kategorie nach Datum sortieren</translation>
    </message>
    <message>
        <source>print the trip&apos;s transactions as CSV</source>
        <translation>die Buchungen der Reise als CSV ausgeben</translation>
    </message>
    <message>
        <source>add the transactions of a bank or card statement in CSV to the trip, as the Import Transactions dialog does; prints how it read the file (options that read it so again), lists the rows it skipped on standard error. LIST names columns from 1: date=N,desc=N,amount=N,currency=N|CODE, or debit=N,credit=N in place of amount, and indicator=N for a column of D/C marks. Credits are added only with --credits add, rows outside the trip&apos;s dates only with --all-dates</source>
        <translation>die Umsätze eines Konto- oder Kartenauszugs im CSV-Format zur Reise hinzufügen, wie es der Dialog Kontoumsätze importieren tut; gibt aus, wie die Datei gelesen wurde (Optionen, die sie wieder so lesen), und listet übersprungene Zeilen auf der Standardfehlerausgabe. LIST nennt Spalten ab 1: date=N,desc=N,amount=N,currency=N|CODE, oder debit=N,credit=N statt amount, und indicator=N für eine Spalte mit S/H-Kennzeichen. Gutschriften werden nur mit --credits add hinzugefügt, Zeilen außerhalb der Reisedaten nur mit --all-dates</translation>
    </message>
    <message>
        <source>print one CSV line per trip and the totals of each base currency, or with --by project one line per project/client name and base currency; names the files that do not read on standard error and exits with 1 after them</source>
        <translation>eine CSV-Zeile je Reise und die Summen jeder Basiswährung ausgeben, oder mit --by project eine Zeile je Projekt-/Kundenname und Basiswährung; nennt die nicht lesbaren Dateien auf der Standardfehlerausgabe und endet danach mit 1</translation>
    </message>
    <message>
        <source>print the trip&apos;s report (or the listing of project/client N, 1 to 5) into a PDF file, followed by its receipts unless --no-receipts</source>
        <translation>den Bericht der Reise (oder die Aufstellung von Projekt/Kunde N, 1 bis 5) in eine PDF-Datei drucken, gefolgt von ihren Belegen, außer mit --no-receipts</translation>
    </message>
    <message>
        <source>read a receipt (a photo, a scan or a PDF) offline and print what it says as JSON: {&quot;date&quot;, &quot;amount&quot;, &quot;currency&quot;, &quot;merchant&quot;}, null where nothing was found; --trip settles ambiguous dates by the trip&apos;s days and takes its base currency where the receipt names none; LIST is eng, deu or fra joined by + (all three when not given)</source>
        <translation>einen Beleg (ein Foto, einen Scan oder ein PDF) offline lesen und als JSON ausgeben, was er sagt: {&quot;date&quot;, &quot;amount&quot;, &quot;currency&quot;, &quot;merchant&quot;}, null, wo nichts gefunden wurde; --trip entscheidet mehrdeutige Daten nach den Tagen der Reise und nimmt ihre Basiswährung, wo der Beleg keine nennt; LIST ist eng, deu oder fra, verbunden mit + (alle drei, wenn nicht angegeben)</translation>
    </message>
    <message>
        <source>draw the first page of the trip&apos;s report into a PNG picture whose longer side is SIZE pixels, as file managers show trips</source>
        <translation>die erste Seite des Reiseberichts in ein PNG-Bild zeichnen, dessen längere Seite SIZE Pixel misst, wie Dateimanager Reisen zeigen</translation>
    </message>
    <message>
        <source>add a distance driven as a Transport record in the base currency: N kilometres (or miles) at R a unit, rounded to cents</source>
        <translation>eine gefahrene Strecke als Fahrtkosten-Buchung in der Basiswährung hinzufügen: N Kilometer (oder Meilen) zu R je Einheit, auf Cent gerundet</translation>
    </message>
    <message>
        <source>add one Meals record a day of the country&apos;s daily allowance from the rate table FILE, less the meals provided on the comma-separated DATES</source>
        <translation>je Tag eine Verpflegungsbuchung mit dem Tagegeld des Landes aus der Satztabelle FILE hinzufügen, abzüglich der an den durch Kommas getrennten DATES gestellten Mahlzeiten</translation>
    </message>
    <message>
        <source>set the trip&apos;s rates from a file of euro reference rates (the daily or 90-day XML, or the CSV or its zip file) for its first travel day or the date given, restated against the base currency</source>
        <translation>die Kurse der Reise aus einer Datei mit Euro-Referenzkursen setzen (das tägliche oder 90-Tage-XML, oder das CSV oder seine Zip-Datei) für ihren ersten Reisetag oder das angegebene Datum, umgestellt auf die Basiswährung</translation>
    </message>
    <message>
        <source>Usage: kelvora-cli [--ignore-lock] COMMAND ARGUMENTS...
Checks, converts and changes Kelvora trip files (.kvr).

Commands:
</source>
        <translation>Aufruf: kelvora-cli [--ignore-lock] BEFEHL ARGUMENTE...
Prüft, wandelt und ändert Kelvora-Reisedateien (.kvr).

Befehle:
</translation>
    </message>
    <message>
        <source>  --help
      print this list
  -v, --version
      print the version of Kelvora
  --ignore-lock (before the command)
      write a trip even while Kelvora has it open; its window then asks
      before it saves over what was written

A command that writes a trip waits while another kelvora-cli writes it, and
refuses a trip open in Kelvora, naming who has it open.

check exits with 1 when the file does not read. On any error kelvora-cli prints
one line on standard error, exits with 2 and writes no output file.
</source>
        <translation>  --help
      diese Liste ausgeben
  -v, --version
      die Version von Kelvora ausgeben
  --ignore-lock (vor dem Befehl)
      eine Reise auch schreiben, während Kelvora sie geöffnet hat; ihr Fenster
      fragt dann, bevor es über das Geschriebene speichert

Ein Befehl, der eine Reise schreibt, wartet, solange ein anderes kelvora-cli sie
schreibt, und verweigert eine in Kelvora geöffnete Reise unter Nennung dessen,
der sie geöffnet hat.

check endet mit 1, wenn sich die Datei nicht lesen lässt. Bei jedem Fehler gibt
kelvora-cli eine Zeile auf der Standardfehlerausgabe aus, endet mit 2 und
schreibt keine Ausgabedatei.
</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no command given; &quot;kelvora-cli --help&quot; lists them</source>
        <translation>kein Befehl angegeben; &quot;kelvora-cli --help&quot; listet sie auf</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; &quot;kelvora-cli --help&quot; lists them</source>
        <translation>unbekannter Befehl &quot;%1&quot;; &quot;kelvora-cli --help&quot; listet die Befehle auf</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds a character that a trip cannot hold</source>
        <translation>%1: &quot;%2&quot; enthält ein Zeichen, das eine Reise nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>--project: unknown project/client &quot;%1&quot;; use 1 to 5</source>
        <translation>--project: unbekanntes Projekt/unbekannter Kunde &quot;%1&quot;; verwenden Sie 1 bis 5</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;; use letter or a4</source>
        <translation>unbekanntes Papier &quot;%1&quot;; verwenden Sie letter oder a4</translation>
    </message>
    <message>
        <source>unknown project/client &quot;%1&quot;; use 1 to 5</source>
        <translation>unbekanntes Projekt/unbekannter Kunde &quot;%1&quot;; verwenden Sie 1 bis 5</translation>
    </message>
    <message>
        <source>no output file given with --pdf</source>
        <translation>keine Ausgabedatei mit --pdf angegeben</translation>
    </message>
    <message>
        <source>%1: is the trip itself; give another file for the PDF</source>
        <translation>%1: ist die Reise selbst; geben Sie eine andere Datei für das PDF an</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB</source>
        <translation>%1: größer als %2 MiB</translation>
    </message>
    <message>
        <source>%1: open in Kelvora by %2; close it there first, or give --ignore-lock to write it all the same</source>
        <translation>%1: in Kelvora geöffnet von %2; schließen Sie sie dort zuerst oder geben Sie --ignore-lock an, um sie trotzdem zu schreiben</translation>
    </message>
    <message>
        <source>%1: still being written by %2; try again once it is done, or remove %3 if that command runs no more</source>
        <translation>%1: wird noch von %2 geschrieben; versuchen Sie es erneut, wenn das erledigt ist, oder entfernen Sie %3, falls dieser Befehl nicht mehr läuft</translation>
    </message>
    <message>
        <source>--map %1=%2: the table has only %3 column</source>
        <translation>--map %1=%2: die Tabelle hat nur %3 Spalte</translation>
    </message>
    <message>
        <source>--map %1=%2: the table has only %3 columns</source>
        <translation>--map %1=%2: die Tabelle hat nur %3 Spalten</translation>
    </message>
    <message>
        <source>WARNING: </source>
        <translation>WARNUNG: </translation>
    </message>
    <message>
        <source>has %1 pages; a report prints its first %2</source>
        <translation>hat %1 Seiten; ein Bericht druckt die ersten %2</translation>
    </message>
    <message>
        <source>warning: cannot read the receipt folder %1: %2</source>
        <translation>Warnung: Der Belegordner %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>warning: the receipt folder %1 is missing, and records hold receipt numbers</source>
        <translation>Warnung: Der Belegordner %1 fehlt, und Buchungen tragen Belegnummern</translation>
    </message>
    <message>
        <source>warning: the receipt number %1 is held by %2 records:</source>
        <translation>Warnung: Die Belegnummer %1 tragen %2 Buchungen:</translation>
    </message>
    <message>
        <source>warning: the receipt file %1 is a link that leads out of the receipt folder, and is no receipt</source>
        <translation>Warnung: Die Belegdatei %1 ist eine Verknüpfung aus dem Belegordner hinaus und kein Beleg</translation>
    </message>
    <message>
        <source>warning: the receipt file %1 %2</source>
        <translation>Warnung: Die Belegdatei %1 %2</translation>
    </message>
    <message>
        <source>warning: the receipt file %1 belongs to no record&apos;s receipt number</source>
        <translation>Warnung: Die Belegdatei %1 gehört zu keiner Belegnummer einer Buchung</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Records the costs of a business trip and prints its expense report.</source>
        <translation>Erfasst die Kosten einer Geschäftsreise und druckt ihre Reisekostenabrechnung.</translation>
    </message>
    <message>
        <source>Start a Kelvora of its own even while one runs on this display; without it, the running one opens the files and comes to the front.</source>
        <translation>Ein eigenes Kelvora starten, auch wenn auf diesem Bildschirm schon eines läuft; ohne diese Option öffnet das laufende die Dateien und kommt nach vorn.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A trip file to open, as File &gt; Open opens it. Any word that is not one of the options above names a file, and so does every word after --.</source>
        <translation>Eine zu öffnende Reisedatei, wie Datei &gt; Öffnen sie öffnet. Jedes Wort, das keine der obigen Optionen ist, nennt eine Datei, ebenso jedes Wort nach --.</translation>
    </message>
    <message>
        <source>[--] [FILE...]</source>
        <translation>[--] [DATEI...]</translation>
    </message>
</context>
</TS>
