<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Kelvora</source>
        <translation>À propos de Kelvora</translation>
    </message>
    <message>
        <source>Kelvora Version %1</source>
        <translation>Kelvora version %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>Édition %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Kelvora developers</source>
        <translation>Copyright © 2026 les développeurs de Kelvora</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;License...</source>
        <translation>&amp;Licence...</translation>
    </message>
</context>
<context>
    <name>CCategoryWordsDlg</name>
    <message>
        <source>Category Words</source>
        <translation>Mots des catégories</translation>
    </message>
    <message>
        <source>A statement line goes to the first category that has a word of its</source>
        <translation>Une ligne du relevé va dans la première catégorie qui a un mot de sa</translation>
    </message>
    <message>
        <source>description; &quot;taxi*&quot; stands for every word that begins with taxi. Lines</source>
        <translation>description ; « taxi* » vaut pour tout mot qui commence par taxi. Les lignes</translation>
    </message>
    <message>
        <source>that no word matches are other costs. Separate the words by commas or lines.</source>
        <translation>sans mot reconnu vont dans Autres. Séparez les mots par des virgules ou des lignes.</translation>
    </message>
    <message>
        <source>&amp;Transport</source>
        <translation>&amp;Transport</translation>
    </message>
    <message>
        <source>&amp;Hotel</source>
        <translation>&amp;Hôtel</translation>
    </message>
    <message>
        <source>&amp;Meals</source>
        <translation>&amp;Repas</translation>
    </message>
    <message>
        <source>&amp;Bus. Entertain.</source>
        <translation>Re&amp;présentation</translation>
    </message>
    <message>
        <source>De&amp;faults</source>
        <translation>Par &amp;défaut</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez entrer un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Veuillez entrer au plus %1 caractères.</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>This box now holds &quot;%1&quot;: characters that a trip cannot hold became their nearest letters, or &quot;?&quot; where no letter is near.</source>
        <translation>Cette zone contient maintenant « %1 » : les caractères qu&apos;un déplacement ne peut pas contenir sont devenus les lettres les plus proches, ou « ? » là où aucune lettre n&apos;est proche.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CDocManager</name>
    <message>
        <source>Open &amp;Read-Only</source>
        <translation>Ouvrir en &amp;lecture seule</translation>
    </message>
    <message>
        <source>Open &amp;Anyway</source>
        <translation>Ouvrir &amp;quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Reload it (your changes are lost)</source>
        <translation>&amp;Recharger (vos modifications sont perdues)</translation>
    </message>
    <message>
        <source>Save &amp;over it</source>
        <translation>Enregistrer &amp;par-dessus</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source> (read-only)</source>
        <translation> (lecture seule)</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kelvora Help</source>
        <translation>Aide de Kelvora</translation>
    </message>
</context>
<context>
    <name>CImportDlg</name>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Vertical bar</source>
        <translation>Barre verticale</translation>
    </message>
    <message>
        <source>Point: 1,234.50</source>
        <translation>Point : 1,234.50</translation>
    </message>
    <message>
        <source>Comma: 1.234,50</source>
        <translation>Virgule : 1.234,50</translation>
    </message>
    <message>
        <source>positive (card)</source>
        <translation>positifs (carte)</translation>
    </message>
    <message>
        <source>negative (bank)</source>
        <translation>négatifs (banque)</translation>
    </message>
    <message>
        <source>UTF-16 (little-endian)</source>
        <translation>UTF-16 (petit-boutiste)</translation>
    </message>
    <message>
        <source>UTF-16 (big-endian)</source>
        <translation>UTF-16 (gros-boutiste)</translation>
    </message>
    <message>
        <source>Import Transactions</source>
        <translation>Importer des opérations</translation>
    </message>
    <message>
        <source>Statement:</source>
        <translation>Relevé :</translation>
    </message>
    <message>
        <source>&amp;Encoding</source>
        <translation>Coda&amp;ge</translation>
    </message>
    <message>
        <source>Se&amp;parator</source>
        <translation>Sé&amp;parateur</translation>
    </message>
    <message>
        <source>First row &amp;names the columns</source>
        <translation>En-têtes en &amp;1re ligne</translation>
    </message>
    <message>
        <source>The &amp;file&apos;s first rows:</source>
        <translation>Prem&amp;ières lignes du fichier :</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>&amp;Date column</source>
        <translation>Colonne &amp;date</translation>
    </message>
    <message>
        <source>Date f&amp;ormat</source>
        <translation>Form&amp;at de date</translation>
    </message>
    <message>
        <source>&amp;Amount column</source>
        <translation>Colonne &amp;montant</translation>
    </message>
    <message>
        <source>Decimal separa&amp;tor</source>
        <translation>&amp;Séparateur décimal</translation>
    </message>
    <message>
        <source>Costs a&amp;re</source>
        <translation>&amp;Frais</translation>
    </message>
    <message>
        <source>De&amp;bit column</source>
        <translation>Colonne dé&amp;bit</translation>
    </message>
    <message>
        <source>Cred&amp;it column</source>
        <translation>Colo&amp;nne crédit</translation>
    </message>
    <message>
        <source>Pro&amp;ject/client</source>
        <translation>Pro&amp;jet/client</translation>
    </message>
    <message>
        <source>C&amp;urrency column</source>
        <translation>Colonne de&amp;vise</translation>
    </message>
    <message>
        <source>Currenc&amp;y of all rows</source>
        <translation>D&amp;evise commune</translation>
    </message>
    <message>
        <source>Category of all rows</source>
        <translation>Catégorie de toutes les lignes</translation>
    </message>
    <message>
        <source>Tick a&amp;ll</source>
        <translation>Coc&amp;her tout</translation>
    </message>
    <message>
        <source>Tic&amp;k none</source>
        <translation>Coche&amp;r rien</translation>
    </message>
    <message>
        <source>Rows that &amp;cannot be read, left out:</source>
        <translation>Lignes illisibles, écartées (&amp;k) :</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Choose: day or month first?</source>
        <translation>Choisir : jour ou mois d&apos;abord ?</translation>
    </message>
    <message>
        <source>Year, month, day</source>
        <translation>Année, mois, jour</translation>
    </message>
    <message>
        <source>Day first: 05/04 is 5 April</source>
        <translation>Jour d&apos;abord : 05/04 est le 5 avril</translation>
    </message>
    <message>
        <source>Month first: 04/05 is 5 April</source>
        <translation>Mois d&apos;abord : 04/05 est le 5 avril</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hôtel</translation>
    </message>
    <message>
        <source>Meals</source>
        <translation>Repas</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Bus. Entertain.</source>
        <translation>Représentation</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>Reading the statement</source>
        <translation>Lecture du relevé</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Colonne %1 : %2</translation>
    </message>
    <message>
        <source>(one currency for all rows)</source>
        <translation>(une devise pour toutes les lignes)</translation>
    </message>
    <message>
        <source>No transaction will be added.</source>
        <translation>Aucune opération ne sera ajoutée.</translation>
    </message>
    <message numerus="yes">
        <source>%n transaction will be added to the trip.</source>
        <translation>
            <numerusform>%n opération sera ajoutée au déplacement.</numerusform>
            <numerusform>%n opérations seront ajoutées au déplacement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transactions will be added to the trip.</source>
        <translation>
            <numerusform>%n opération sera ajoutée au déplacement.</numerusform>
            <numerusform>%n opérations seront ajoutées au déplacement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row is already in the trip and left out.</source>
        <translation>
            <numerusform>%n ligne figure déjà dans le déplacement et est écartée.</numerusform>
            <numerusform>%n lignes figurent déjà dans le déplacement et sont écartées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows are already in the trip and left out.</source>
        <translation>
            <numerusform>%n ligne figure déjà dans le déplacement et est écartée.</numerusform>
            <numerusform>%n lignes figurent déjà dans le déplacement et sont écartées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n credit is listed unticked.</source>
        <translation>
            <numerusform>%n crédit est listé non coché.</numerusform>
            <numerusform>%n crédits sont listés non cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n credits are listed unticked.</source>
        <translation>
            <numerusform>%n crédit est listé non coché.</numerusform>
            <numerusform>%n crédits sont listés non cochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row lies outside the trip&apos;s dates, unticked.</source>
        <translation>
            <numerusform>%n ligne tombe hors des dates du déplacement, non cochée.</numerusform>
            <numerusform>%n lignes tombent hors des dates du déplacement, non cochées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows lie outside the trip&apos;s dates, unticked.</source>
        <translation>
            <numerusform>%n ligne tombe hors des dates du déplacement, non cochée.</numerusform>
            <numerusform>%n lignes tombent hors des dates du déplacement, non cochées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row cannot be read.</source>
        <translation>
            <numerusform>%n ligne est illisible.</numerusform>
            <numerusform>%n lignes sont illisibles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows cannot be read.</source>
        <translation>
            <numerusform>%n ligne est illisible.</numerusform>
            <numerusform>%n lignes sont illisibles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte of the file are not UTF-8 and read as &quot;�&quot;.</source>
        <translation>
            <numerusform>%n octet du fichier n&apos;est pas en UTF-8 et se lit « � ».</numerusform>
            <numerusform>%n octets du fichier ne sont pas en UTF-8 et se lisent « � ».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes of the file are not UTF-8 and read as &quot;�&quot;.</source>
        <translation>
            <numerusform>%n octet du fichier n&apos;est pas en UTF-8 et se lit « � ».</numerusform>
            <numerusform>%n octets du fichier ne sont pas en UTF-8 et se lisent « � ».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character that a trip cannot hold became the nearest letter or &quot;?&quot;.</source>
        <translation>
            <numerusform>%n caractère qu&apos;un déplacement ne peut pas contenir est devenu la lettre la plus proche ou « ? ».</numerusform>
            <numerusform>%n caractères qu&apos;un déplacement ne peut pas contenir sont devenus la lettre la plus proche ou « ? ».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters that a trip cannot hold became the nearest letter or &quot;?&quot;.</source>
        <translation>
            <numerusform>%n caractère qu&apos;un déplacement ne peut pas contenir est devenu la lettre la plus proche ou « ? ».</numerusform>
            <numerusform>%n caractères qu&apos;un déplacement ne peut pas contenir sont devenus la lettre la plus proche ou « ? ».</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter the rate of %1 with Data &gt; Names/Rates.</source>
        <translation>Saisissez le taux de %1 dans Données &gt; Noms/Taux.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>Positive amounts: %1, %2 in all; negative: %3, %4.</source>
        <translation>Montants positifs : %1, %2 en tout ; négatifs : %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n row</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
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
        <translation>Tableau à la &amp;ligne</translation>
    </message>
    <message>
        <source>Description colu&amp;mn</source>
        <translation>C&amp;olonne description</translation>
    </message>
    <message>
        <source>One cate&amp;gory for all rows:</source>
        <translation>&amp;Une seule catégorie :</translation>
    </message>
    <message>
        <source>Category by words in t&amp;he description</source>
        <translation>&amp;Catégorie selon le libellé</translation>
    </message>
    <message>
        <source>&amp;Words...</source>
        <translation>Mo&amp;ts...</translation>
    </message>
    <message>
        <source>Transactions (untick a row to lea&amp;ve it out, Shift+click for a range; double-click a category to change it):</source>
        <translation>Opérations (décoche&amp;z une ligne pour l&apos;écarter, Maj+clic pour une plage ; double-cliquez une catégorie pour la changer) :</translation>
    </message>
</context>
<context>
    <name>CImportRecordsModel</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>already in the trip: tick to add it again</source>
        <translation>déjà dans le déplacement : cochez pour l&apos;ajouter à nouveau</translation>
    </message>
    <message>
        <source>credit: tick to add it as a negative cost</source>
        <translation>crédit : cochez pour l&apos;ajouter comme frais négatif</translation>
    </message>
    <message>
        <source>outside the trip&apos;s dates</source>
        <translation>hors des dates du déplacement</translation>
    </message>
    <message>
        <source>description cut to %1 characters</source>
        <translation>description tronquée à %1 caractères</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>CKelvoraDoc</name>
    <message>
        <source>Have you entered exchange rates for all transaction currencies?</source>
        <translation>Avez-vous saisi les taux de change de toutes les devises des opérations ?</translation>
    </message>
    <message>
        <source>The BASE CURRENCY must be one of the ten on the list!</source>
        <translation>La DEVISE DE BASE doit être l&apos;une des dix de la liste !</translation>
    </message>
    <message>
        <source>The BASE CURRENCY has no rate yet: enter its rate first!</source>
        <translation>La DEVISE DE BASE n&apos;a pas encore de taux : saisissez d&apos;abord son taux !</translation>
    </message>
    <message>
        <source>The trip was read again from its file: the changes made before can no longer be undone.</source>
        <translation>Le déplacement a été relu depuis son fichier : les modifications faites avant ne peuvent plus être annulées.</translation>
    </message>
</context>
<context>
    <name>CKelvoraTripHost</name>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
</context>
<context>
    <name>CKelvoraView</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Screen Fonts</source>
        <translation>Police d&apos;écran</translation>
    </message>
    <message>
        <source>Printer Fonts</source>
        <translation>Police d&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>CLicenceDlg</name>
    <message>
        <source>Kelvora License</source>
        <translation>Licence de Kelvora</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Licence MIT</translation>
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
        <translation>Le choix n&apos;a pas pu être enregistré dans le fichier de paramètres.</translation>
    </message>
    <message>
        <source>Kelvora shows its texts in English from its next start.</source>
        <translation>Kelvora affichera ses textes en anglais dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>Kelvora shows its texts in the desktop&apos;s language from its next start.</source>
        <translation>Kelvora affichera ses textes dans la langue du bureau dès son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Projects/Clients</source>
        <translation>Projets/clients</translation>
    </message>
</context>
<context>
    <name>CMileageDlg</name>
    <message>
        <source>Add Mileage</source>
        <translation>Ajouter des frais kilométriques</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>(mm/dd/yy)</source>
        <translation>(mm/jj/aa)</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>D&amp;e</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;À</translation>
    </message>
    <message>
        <source>D&amp;istance</source>
        <translation>D&amp;istance</translation>
    </message>
    <message>
        <source>&amp;Unit</source>
        <translation>&amp;Unité</translation>
    </message>
    <message>
        <source>&amp;Named rate</source>
        <translation>&amp;Taux nommé</translation>
    </message>
    <message>
        <source>R&amp;ates...</source>
        <translation>T&amp;aux...</translation>
    </message>
    <message>
        <source>&amp;Rate per unit</source>
        <translation>Taux pa&amp;r unité</translation>
    </message>
    <message>
        <source>(in the base currency)</source>
        <translation>(dans la devise de base)</translation>
    </message>
    <message>
        <source>Pro&amp;j/Client #</source>
        <translation>Pro&amp;jet/client</translation>
    </message>
    <message>
        <source>Amount: %1</source>
        <translation>Montant : %1</translation>
    </message>
    <message>
        <source>(in %1)</source>
        <translation>(en %1)</translation>
    </message>
</context>
<context>
    <name>CMileageRatesDlg</name>
    <message>
        <source>Mileage Rates</source>
        <translation>Taux kilométriques</translation>
    </message>
    <message>
        <source>&amp;Rates, one a line: a name, the rate and /km or /mi</source>
        <translation>&amp;Taux, un par ligne : un nom, le taux et /km ou /mi</translation>
    </message>
    <message>
        <source>(as in Car 0.30 /km)</source>
        <translation>(comme Voiture 0.30 /km)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a rate: write a name, the rate per unit and /km or /mi, as in Car 0.30 /km.</source>
        <translation>« %1 » n&apos;est pas un taux : écrivez un nom, le taux par unité et /km ou /mi, comme Voiture 0.30 /km.</translation>
    </message>
</context>
<context>
    <name>CPerDiemDlg</name>
    <message>
        <source>Add Per Diem</source>
        <translation>Ajouter des indemnités journalières</translation>
    </message>
    <message>
        <source>Rate &amp;table</source>
        <translation>&amp;Barème</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>P&amp;arcourir...</translation>
    </message>
    <message>
        <source>&amp;Country</source>
        <translation>Pa&amp;ys</translation>
    </message>
    <message>
        <source>&amp;Departure</source>
        <translation>Dé&amp;part</translation>
    </message>
    <message>
        <source>(mm/dd/yy hh:mm)</source>
        <translation>(mm/jj/aa hh:mm)</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>R&amp;etour</translation>
    </message>
    <message>
        <source>Brea&amp;kfast</source>
        <translation>Petit-déjeu&amp;ner</translation>
    </message>
    <message>
        <source>The days a meal was provided, as mm/dd/yy separated by commas:</source>
        <translation>Les jours où un repas était fourni, en mm/jj/aa séparés par des virgules :</translation>
    </message>
    <message>
        <source>&amp;Lunch</source>
        <translation>Déje&amp;uner</translation>
    </message>
    <message>
        <source>Di&amp;nner</source>
        <translation>Dîne&amp;r</translation>
    </message>
    <message>
        <source>%1 is not a per-diem rate table: %2.</source>
        <translation>%1 n&apos;est pas un barème d&apos;indemnités journalières : %2.</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Per-Diem Rate Table</source>
        <translation>Barème d&apos;indemnités journalières</translation>
    </message>
    <message>
        <source>Choose a rate table and a country.</source>
        <translation>Choisissez un barème et un pays.</translation>
    </message>
    <message>
        <source>Write the departure as mm/dd/yy hh:mm, as in 03/02/26 08:00.</source>
        <translation>Écrivez le départ en mm/jj/aa hh:mm, comme 03/02/26 08:00.</translation>
    </message>
    <message>
        <source>Write the return as mm/dd/yy hh:mm, as in 03/04/26 18:30.</source>
        <translation>Écrivez le retour en mm/jj/aa hh:mm, comme 03/04/26 18:30.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day: write the days as mm/dd/yy, separated by commas.</source>
        <translation>« %1 » n&apos;est pas un jour : écrivez les jours en mm/jj/aa, séparés par des virgules.</translation>
    </message>
</context>
<context>
    <name>CPrintPreview</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Deux pages</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Une page</translation>
    </message>
    <message>
        <source>Pages %1-%2</source>
        <translation>Pages %1 à %2</translation>
    </message>
</context>
<context>
    <name>CPrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source> (default printer)</source>
        <translation> (imprimante par défaut)</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>P&amp;ortrait</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Imprimante :</translation>
    </message>
    <message>
        <source>Paper &amp;size:</source>
        <translation>&amp;Format du papier :</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation :</translation>
    </message>
</context>
<context>
    <name>CProjectView</name>
    <message>
        <source>Project/client listing</source>
        <translation>Liste par projet/client</translation>
    </message>
</context>
<context>
    <name>CProjectsDlg</name>
    <message>
        <source>Projects/Clients</source>
        <translation>Projets/clients</translation>
    </message>
    <message>
        <source>Project/Client #&amp;1</source>
        <translation>Projet/client n° &amp;1</translation>
    </message>
    <message>
        <source>Project/Client #&amp;2</source>
        <translation>Projet/client n° &amp;2</translation>
    </message>
    <message>
        <source>Project/Client #&amp;3</source>
        <translation>Projet/client n° &amp;3</translation>
    </message>
    <message>
        <source>Project/Client #&amp;4</source>
        <translation>Projet/client n° &amp;4</translation>
    </message>
    <message>
        <source>Project/Client #&amp;5</source>
        <translation>Projet/client n° &amp;5</translation>
    </message>
    <message>
        <source>Project/client %1</source>
        <translation>Projet/client %1</translation>
    </message>
</context>
<context>
    <name>CRatesDlg</name>
    <message>
        <source>Currency %1</source>
        <translation>Devise %1</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <translation>Taux %1</translation>
    </message>
    <message>
        <source>Names/Rates</source>
        <translation>Noms/Taux</translation>
    </message>
    <message>
        <source>&amp;Organization/Department</source>
        <translation>&amp;Organisation/service</translation>
    </message>
    <message>
        <source>Tra&amp;veler&apos;s Name</source>
        <translation>&amp;Nom du voyageur</translation>
    </message>
    <message>
        <source>Travel Dat&amp;es</source>
        <translation>&amp;Période</translation>
    </message>
    <message>
        <source>&amp;Base Currency</source>
        <translation>Devise de &amp;base</translation>
    </message>
    <message>
        <source>Currency Names</source>
        <translation>Devises</translation>
    </message>
    <message>
        <source>Rates (xx.xxxx)</source>
        <translation>Taux (xx.xxxx)</translation>
    </message>
    <message>
        <source>Reference &amp;Rates...</source>
        <translation>&amp;Taux de référence...</translation>
    </message>
    <message>
        <source>Choose the base currency, in one of the ten rows too, first: the reference rates are restated against it.</source>
        <translation>Choisissez d&apos;abord la devise de base, aussi dans l&apos;une des dix lignes : les taux de référence sont recalculés par rapport à elle.</translation>
    </message>
    <message>
        <source>%1 The rates are as they were.</source>
        <translation>%1 Les taux restent tels qu&apos;ils étaient.</translation>
    </message>
    <message>
        <source>The rates of %1 are set for %2.</source>
        <translation>Les taux du %1 sont fixés pour %2.</translation>
    </message>
    <message>
        <source>The file has no rate for %1: those rates are as they were.</source>
        <translation>Le fichier n&apos;a pas de taux pour %1 : ces taux restent tels qu&apos;ils étaient.</translation>
    </message>
    <message>
        <source>OK keeps them.</source>
        <translation>OK les conserve.</translation>
    </message>
    <message>
        <source>The rate box beside &quot;%1&quot;</source>
        <translation>La zone de taux à côté de « %1 »</translation>
    </message>
    <message>
        <source>The rate box in row %1 of the left column</source>
        <translation>La zone de taux de la ligne %1 de la colonne de gauche</translation>
    </message>
    <message>
        <source>The rate box in row %1 of the right column</source>
        <translation>La zone de taux de la ligne %1 de la colonne de droite</translation>
    </message>
    <message>
        <source>The base currency &quot;%1&quot; has no rate yet. Enter its rate in the box beside it before choosing it as the base currency.</source>
        <translation>La devise de base « %1 » n&apos;a pas encore de taux. Saisissez son taux dans la zone à côté avant de la choisir comme devise de base.</translation>
    </message>
</context>
<context>
    <name>CReceiptNumberDlg</name>
    <message>
        <source>Receipt Number</source>
        <translation>Numéro de justificatif</translation>
    </message>
    <message>
        <source>The receipt is filed under the</source>
        <translation>Le justificatif est classé sous le numéro</translation>
    </message>
    <message>
        <source>transaction&apos;s receipt number, which</source>
        <translation>de justificatif de l&apos;opération, qui est</translation>
    </message>
    <message>
        <source>is stored with the transaction too.</source>
        <translation>aussi enregistré avec l&apos;opération.</translation>
    </message>
    <message>
        <source>Receipt &amp;#:</source>
        <translation>&amp;N° :</translation>
    </message>
    <message>
        <source>A receipt number names the receipt&apos;s file: it cannot be blank, begin with &quot;.&quot;, hold a &quot;/&quot; or a line break, or be too long for a file name.</source>
        <translation>Un numéro de justificatif nomme le fichier du justificatif : il ne peut pas être vide, commencer par « . », contenir « / » ou un saut de ligne, ni être trop long pour un nom de fichier.</translation>
    </message>
</context>
<context>
    <name>CReceiptsDlg</name>
    <message>
        <source>The receipt file %1 could not be removed from the folder %2 (%3).</source>
        <translation>Le fichier justificatif %1 n’a pas pu être retiré du dossier %2 (%3).</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translation>Justificatifs</translation>
    </message>
    <message>
        <source>&amp;Transactions and their receipt files:</source>
        <translation>&amp;Opérations et leurs fichiers justificatifs :</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Receipt #</source>
        <translation>N° justif.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>&amp;Attach...</source>
        <translation>&amp;Joindre...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ou&amp;vrir</translation>
    </message>
    <message>
        <source>&amp;Give to...</source>
        <translation>&amp;Attribuer...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The desktop could not show %1 (%2).</source>
        <translation>Le bureau n&apos;a pas pu afficher %1 (%2).</translation>
    </message>
    <message>
        <source>Receipt number %1 is held by %2: its files print once, with the first.</source>
        <translation>Le numéro de justificatif %1 est porté par %2 : ses fichiers s&apos;impriment une fois, avec le premier.</translation>
    </message>
    <message>
        <source>%1 leads out of the receipt folder: it is no receipt and is never printed, copied or opened.</source>
        <translation>%1 mène hors du dossier des justificatifs : ce n&apos;est pas un justificatif, il n&apos;est jamais imprimé, copié ni ouvert.</translation>
    </message>
    <message>
        <source>Attach Receipt</source>
        <translation>Joindre un justificatif</translation>
    </message>
    <message>
        <source>Files that belong to no transaction</source>
        <translation>Fichiers qui n&apos;appartiennent à aucune opération</translation>
    </message>
    <message>
        <source>Links that lead out of the receipt folder (not receipts)</source>
        <translation>Liens qui mènent hors du dossier des justificatifs (pas des justificatifs)</translation>
    </message>
    <message>
        <source>Receipts are kept in a folder beside the trip file: save the trip to attach them.</source>
        <translation>Les justificatifs sont rangés dans un dossier à côté du fichier du déplacement : enregistrez le déplacement pour les joindre.</translation>
    </message>
    <message>
        <source>Receipts are kept in %1</source>
        <translation>Les justificatifs sont rangés dans %1</translation>
    </message>
    <message>
        <source>Receipts are kept in %1 (it cannot be read: %2)</source>
        <translation>Les justificatifs sont rangés dans %1 (illisible : %2)</translation>
    </message>
    <message>
        <source>Kelvora looked for the receipts in %1, which is missing: a trip renamed or moved outside Kelvora leaves its receipts in the folder it had before.</source>
        <translation>Kelvora a cherché les justificatifs dans %1, qui manque : un déplacement renommé ou déplacé hors de Kelvora laisse ses justificatifs dans son ancien dossier.</translation>
    </message>
    <message>
        <source>The receipts of a trip are kept in a folder beside its file. Save the trip now?</source>
        <translation>Les justificatifs d&apos;un déplacement sont rangés dans un dossier à côté de son fichier. Enregistrer le déplacement maintenant ?</translation>
    </message>
    <message>
        <source>The file %1 is not a picture or PDF file that Kelvora can print.</source>
        <translation>Le fichier %1 n&apos;est pas une image ou un PDF que Kelvora peut imprimer.</translation>
    </message>
    <message>
        <source>The receipt could not be copied into the folder %1 (%2).</source>
        <translation>Le justificatif n&apos;a pas pu être copié dans le dossier %1 (%2).</translation>
    </message>
    <message>
        <source>%1 leads out of the receipt folder: Kelvora does not open it.</source>
        <translation>%1 mène hors du dossier des justificatifs : Kelvora ne l&apos;ouvre pas.</translation>
    </message>
    <message>
        <source>Kelvora opens only the pictures and PDF files it can print: %1 %2.</source>
        <translation>Kelvora n&apos;ouvre que les images et les PDF qu&apos;il peut imprimer : %1 %2.</translation>
    </message>
    <message>
        <source>No program could be found to show %1.</source>
        <translation>Aucun programme n&apos;a été trouvé pour afficher %1.</translation>
    </message>
    <message>
        <source>Remove the receipt file %1?</source>
        <translation>Retirer le fichier justificatif %1 ?</translation>
    </message>
    <message>
        <source>The file %1 could not be renamed to receipt number %2 (%3).</source>
        <translation>Le fichier %1 n&apos;a pas pu être renommé au numéro de justificatif %2 (%3).</translation>
    </message>
    <message>
        <source>N&amp;ew record from receipt...</source>
        <translation>Saisir un justi&amp;ficatif...</translation>
    </message>
</context>
<context>
    <name>CRecordEditorDlg</name>
    <message>
        <source>Business Entertainment</source>
        <translation>Représentation</translation>
    </message>
    <message>
        <source>D&amp;ate</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>(mm/dd/yy)</source>
        <translation>(mm/jj/aa)</translation>
    </message>
    <message>
        <source>Trans &amp;Currency</source>
        <translation>De&amp;vise</translation>
    </message>
    <message>
        <source>Amo&amp;unt</source>
        <translation>&amp;Montant</translation>
    </message>
    <message>
        <source>(no commas)</source>
        <translation>(ex. : 18,90)</translation>
    </message>
    <message>
        <source>Pro&amp;j/Client #</source>
        <translation>Pro&amp;jet/client</translation>
    </message>
    <message>
        <source>&amp;Receipt #</source>
        <translation>Justi&amp;f. n°</translation>
    </message>
    <message>
        <source>D&amp;escription</source>
        <translation>Des&amp;cription</translation>
    </message>
    <message>
        <source>(90 characters)</source>
        <translation>(90 caractères)</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hôtel</translation>
    </message>
    <message>
        <source>&amp;Hotel Name</source>
        <translation>Nom de l&apos;&amp;hôtel</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Lieu</translation>
    </message>
    <message>
        <source>No. of Ni&amp;ghts</source>
        <translation>Nb de n&amp;uits</translation>
    </message>
    <message>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <source>Price per Night</source>
        <translation>Prix par nuit</translation>
    </message>
    <message>
        <source>Meals</source>
        <translation>Repas</translation>
    </message>
    <message>
        <source>&amp;Estab Name</source>
        <translation>Ét&amp;ablissement</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>T&amp;ype</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>The Amount box</source>
        <translation>La zone Montant</translation>
    </message>
    <message>
        <source>The Amount box holds &quot;%1&quot;, which makes more than the report can print in the base currency. An amount must stay below %2 there too.</source>
        <translation>La zone Montant contient « %1 », ce qui donne dans la devise de base plus que le rapport ne peut imprimer. Un montant doit aussi y rester inférieur à %2.</translation>
    </message>
    <message>
        <source>Save %1 record %2</source>
        <translation>Enregistrer l&apos;entrée %1 %2</translation>
    </message>
    <message>
        <source>New %1 record %2</source>
        <translation>Nouvelle entrée %1 %2</translation>
    </message>
    <message>
        <source>Insert %1 record %2</source>
        <translation>Insérer l&apos;entrée %1 %2</translation>
    </message>
    <message>
        <source>Delete %1 record %2</source>
        <translation>Supprimer l&apos;entrée %1 %2</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Supp&amp;rimer</translation>
    </message>
    <message>
        <source>D&amp;one</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>No. o&amp;f Records:</source>
        <translation>Nom&amp;bre d&apos;entrées :</translation>
    </message>
    <message>
        <source>This is the first record!</source>
        <translation>C&apos;est la première entrée !</translation>
    </message>
    <message>
        <source>This is the last record!</source>
        <translation>C&apos;est la dernière entrée !</translation>
    </message>
    <message>
        <source>Save changes to this record?</source>
        <translation>Enregistrer les modifications de cette entrée ?</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insérer</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Mod&amp;e</source>
        <translation>M&amp;oyen</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>Dép&amp;art</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>Arrivé&amp;e</translation>
    </message>
    <message>
        <source>&amp;Insert </source>
        <translation>&amp;Insérer</translation>
    </message>
</context>
<context>
    <name>CReferenceRatesDlg</name>
    <message>
        <source>Reference Rates</source>
        <translation>Taux de référence</translation>
    </message>
    <message>
        <source>Rates for the &amp;day</source>
        <translation>Taux du &amp;jour</translation>
    </message>
    <message>
        <source>(mm/dd/yy)</source>
        <translation>(mm/jj/aa)</translation>
    </message>
    <message>
        <source>The euro foreign exchange reference rates set every rate of the trip</source>
        <translation>Les taux de change de référence de l&apos;euro fixent chaque taux du</translation>
    </message>
    <message>
        <source>whose currency they have, restated against the base currency.</source>
        <translation>déplacement dont ils ont la devise, recalculés sur la devise de base.</translation>
    </message>
    <message>
        <source>From the daily or 90-day XML file, or the CSV or its zip file:</source>
        <translation>Du fichier XML (jour ou 90 jours), du CSV ou du zip :</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>&amp;Fichier...</translation>
    </message>
    <message>
        <source>Or the day&apos;s rates, downloaded from</source>
        <translation>Ou les taux du jour, téléchargés depuis</translation>
    </message>
    <message>
        <source>(nothing about the trip is sent):</source>
        <translation>(rien du déplacement n&apos;est envoyé) :</translation>
    </message>
    <message>
        <source>Do&amp;wnload</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <source>Write the day the rates are for as mm/dd/yy, as in 03/02/26: usually the trip&apos;s first day.</source>
        <translation>Écrivez le jour des taux en mm/jj/aa, comme 03/02/26 : en général le premier jour du déplacement.</translation>
    </message>
    <message>
        <source>%1 holds no euro reference rates: %2. The rates are as they were.</source>
        <translation>%1 ne contient pas de taux de référence de l&apos;euro : %2. Les taux restent tels qu&apos;ils étaient.</translation>
    </message>
    <message>
        <source>The rates could not be downloaded from %1: %2. The rates are as they were.</source>
        <translation>Les taux n&apos;ont pas pu être téléchargés depuis %1 : %2. Les taux restent tels qu&apos;ils étaient.</translation>
    </message>
    <message>
        <source>The downloaded file</source>
        <translation>Le fichier téléchargé</translation>
    </message>
</context>
<context>
    <name>CRowView</name>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
</context>
<context>
    <name>CSplashDlg</name>
    <message>
        <source>Kelvora Accounting</source>
        <translation>Kelvora Notes de frais</translation>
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
        <translation>Barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>CTripCommands</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Names/Rates</source>
        <translation>Noms/Taux</translation>
    </message>
    <message>
        <source>Sort by Date</source>
        <translation>Trier par date</translation>
    </message>
</context>
<context>
    <name>CTripUndoStack</name>
    <message>
        <source>&quot;%1&quot; was left as it is: the trip has changed since in a way its undo steps do not record.</source>
        <translation>« %1 » est resté tel quel : le déplacement a changé depuis d&apos;une façon que ses étapes d&apos;annulation n&apos;enregistrent pas.</translation>
    </message>
</context>
<context>
    <name>ClaimCommands</name>
    <message>
        <source>Add Mileage</source>
        <translation>Ajouter des frais kilométriques</translation>
    </message>
    <message>
        <source>Add Per Diem</source>
        <translation>Ajouter des indemnités journalières</translation>
    </message>
    <message>
        <source>%1: nothing was added.</source>
        <translation>%1 : rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>The allowance is in %1, which the trip did not list: %1 now stands among its currencies with the rate 0.0. Enter its rate in Names/Rates, and the allowance is converted.</source>
        <translation>L&apos;indemnité est en %1, que le déplacement ne listait pas : %1 figure maintenant parmi ses devises avec le taux 0.0. Saisissez son taux dans Noms/Taux, et l&apos;indemnité est convertie.</translation>
    </message>
</context>
<context>
    <name>DesktopFiles</name>
    <message>
        <source>the desktop&apos;s opener ended with status %1</source>
        <translation>le programme d&apos;ouverture du bureau s&apos;est terminé avec le code %1</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
Ce fichier est introuvable.
Vérifiez que le chemin et le nom du fichier sont corrects.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is opened by someone else.</source>
        <translation>Impossible de lire %1 : le fichier est ouvert par quelqu&apos;un d&apos;autre.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>Failed to open document.
%1 is a folder, not a file.</source>
        <translation>Impossible d&apos;ouvrir le document.
%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Failed to open document.
%1 is not a file but a device, a pipe or a socket.</source>
        <translation>Impossible d&apos;ouvrir le document.
%1 n&apos;est pas un fichier mais un périphérique, un tube ou un socket.</translation>
    </message>
    <message>
        <source>Failed to open document.
%1 is too large to be a trip file.</source>
        <translation>Impossible d&apos;ouvrir le document.
%1 est trop grand pour être un fichier de déplacement.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible d&apos;ouvrir le document.</translation>
    </message>
    <message>
        <source>Failed to open document.
%1</source>
        <translation>Impossible d&apos;ouvrir le document.
%1</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <translation>Le disque de destination est plein.</translation>
    </message>
    <message>
        <source>Unable to write to the folder %1, it is read-only or you may not write there.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1 : il est en lecture seule ou vous n&apos;avez pas le droit d&apos;y écrire.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <translation>Impossible d&apos;écrire %1 : le fichier est en lecture seule ou ouvert par quelqu&apos;un d&apos;autre.</translation>
    </message>
    <message>
        <source>Failed to save document.
The folder %1 does not exist any more.</source>
        <translation>Impossible d&apos;enregistrer le document.
Le dossier %1 n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Failed to save document.
%1 is not a file: a folder or a device has that name.</source>
        <translation>Impossible d&apos;enregistrer le document.
%1 n&apos;est pas un fichier : un dossier ou un périphérique porte ce nom.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossible d&apos;enregistrer le document.</translation>
    </message>
    <message>
        <source>Failed to save document.
%1</source>
        <translation>Impossible d&apos;enregistrer le document.
%1</translation>
    </message>
    <message>
        <source>Save the trip under another name?</source>
        <translation>Enregistrer le déplacement sous un autre nom ?</translation>
    </message>
    <message>
        <source>%1
This is the document&apos;s own file.
Please choose another file name.</source>
        <translation>%1
C&apos;est le fichier du document lui-même.
Veuillez choisir un autre nom de fichier.</translation>
    </message>
    <message>
        <source>Save Changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>%1
is open for editing by %2.

Open it read-only, open it anyway (a save then asks before it writes over a change made there), or cancel?</source>
        <translation>%1
est ouvert en modification par %2.

L&apos;ouvrir en lecture seule, l&apos;ouvrir quand même (l&apos;enregistrement demandera alors avant d&apos;écraser une modification faite là-bas) ou annuler ?</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is open for editing by %2.
Please choose another file name, or close it there first.</source>
        <translation>Impossible d&apos;écrire %1 : le fichier est ouvert en modification par %2.
Veuillez choisir un autre nom de fichier, ou le fermer d&apos;abord là-bas.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is open in the window %2.
Please choose another file name, or close that window first.</source>
        <translation>Impossible d&apos;écrire %1 : le fichier est ouvert dans la fenêtre %2.
Veuillez choisir un autre nom de fichier, ou fermer d&apos;abord cette fenêtre.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 a été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>%1 was moved or deleted by another program: no file is at
%2
Save makes it there again.</source>
        <translation>%1 a été déplacé ou supprimé par un autre programme : aucun fichier ne se trouve à
%2
L&apos;enregistrement l&apos;y recrée.</translation>
    </message>
    <message>
        <source>%1 was opened read-only, because somebody else has it open for editing.

Save the trip under another name?</source>
        <translation>%1 a été ouvert en lecture seule, car quelqu&apos;un d&apos;autre l&apos;a ouvert en modification.

Enregistrer le déplacement sous un autre nom ?</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>Unexpected file format.</source>
        <translation>Format de fichier inattendu.</translation>
    </message>
    <message>
        <source>The trip holds too many records to be saved (at most 16373 in all).</source>
        <translation>Le déplacement contient trop d&apos;opérations pour être enregistré (16373 au plus en tout).</translation>
    </message>
    <message>
        <source>A text of the trip is too long to be saved (at most 65534 characters).</source>
        <translation>Un texte du déplacement est trop long pour être enregistré (65534 caractères au plus).</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier inexistant</translation>
    </message>
    <message>
        <source>access denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>too large to be a trip file</source>
        <translation>trop grand pour être un fichier de déplacement</translation>
    </message>
    <message>
        <source>%1 (byte offset %2)</source>
        <translation>%1 (position d&apos;octet %2)</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>read-only or access denied</source>
        <translation>lecture seule ou accès refusé</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>impossible de remplacer le fichier : %1</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>the trip is too large to be saved</source>
        <translation>le déplacement est trop grand pour être enregistré</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Cannot find the help file kelvora.html. Kelvora looked for it in:</source>
        <translation>Le fichier d&apos;aide kelvora.html est introuvable. Kelvora l&apos;a cherché dans :</translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>is a PDF file without pages</source>
        <translation>est un fichier PDF sans pages</translation>
    </message>
    <message>
        <source>is a PDF file protected by a password</source>
        <translation>est un fichier PDF protégé par un mot de passe</translation>
    </message>
    <message>
        <source>is a PDF file protected in a way Kelvora cannot read</source>
        <translation>est un fichier PDF protégé d&apos;une façon que Kelvora ne sait pas lire</translation>
    </message>
    <message>
        <source>cannot be read as a PDF file</source>
        <translation>ne peut pas être lu comme fichier PDF</translation>
    </message>
    <message>
        <source>cannot be read as a picture</source>
        <translation>ne peut pas être lu comme image</translation>
    </message>
    <message>
        <source>is a picture too large to show (%1 x %2 pixels)</source>
        <translation>est une image trop grande pour être affichée (%1 x %2 pixels)</translation>
    </message>
    <message>
        <source>cannot be read as a picture (%1)</source>
        <translation>ne peut pas être lu comme image (%1)</translation>
    </message>
    <message>
        <source>is not a picture or PDF file</source>
        <translation>n&apos;est ni une image ni un fichier PDF</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import Transactions...</source>
        <translation>&amp;Importer des opérations...</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Im&amp;primer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Rétablir	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;&amp;état</translation>
    </message>
    <message>
        <source>&amp;Report View</source>
        <translation>Vue &amp;rapport</translation>
    </message>
    <message>
        <source>Ro&amp;w View</source>
        <translation>Vue en &amp;lignes</translation>
    </message>
    <message>
        <source>S&amp;orting...</source>
        <translation>&amp;Trier...</translation>
    </message>
    <message>
        <source>by &amp;Date</source>
        <translation>par &amp;date</translation>
    </message>
    <message>
        <source>by &amp;Project/Client</source>
        <translation>par &amp;projet/client</translation>
    </message>
    <message>
        <source>&amp;About Kelvora...</source>
        <translation>À &amp;propos de Kelvora...</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>D&amp;onnées</translation>
    </message>
    <message>
        <source>&amp;Names/Rates</source>
        <translation>&amp;Noms/Taux</translation>
    </message>
    <message>
        <source>&amp;Transport</source>
        <translation>&amp;Transport</translation>
    </message>
    <message>
        <source>&amp;Hotel</source>
        <translation>&amp;Hôtel</translation>
    </message>
    <message>
        <source>&amp;Meals</source>
        <translation>&amp;Repas</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Autres</translation>
    </message>
    <message>
        <source>&amp;Bus. Entertain.</source>
        <translation>Re&amp;présentation</translation>
    </message>
    <message>
        <source>Add Mi&amp;leage...</source>
        <translation>Ajouter des frais &amp;kilométriques...</translation>
    </message>
    <message>
        <source>Add Per &amp;Diem...</source>
        <translation>Ajouter des &amp;indemnités journalières...</translation>
    </message>
    <message>
        <source>&amp;Receipts...</source>
        <translation>&amp;Justificatifs...</translation>
    </message>
    <message>
        <source>F&amp;onts</source>
        <translation>&amp;Polices</translation>
    </message>
    <message>
        <source>&amp;Screen Fonts</source>
        <translation>Police d&apos;é&amp;cran</translation>
    </message>
    <message>
        <source>&amp;Printer Fonts</source>
        <translation>Police d&apos;im&amp;primante</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Réorganiser les icônes</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>P&amp;rint Setup</source>
        <translation>&amp;Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>&amp;About Kelvora</source>
        <translation>À &amp;propos de Kelvora</translation>
    </message>
    <message>
        <source>Always &amp;English</source>
        <translation>Toujours en &amp;anglais</translation>
    </message>
    <message>
        <source>N&amp;ew record from receipt...</source>
        <translation>Saisir un justi&amp;ficatif...</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>The date must be a day written mm/dd/yy, such as 03/14/26.</source>
        <translation>La date doit être un jour écrit mm/dd/yy, par exemple 03/14/26.</translation>
    </message>
    <message>
        <source>From holds at most 20 characters.</source>
        <translation>De contient au plus 20 caractères.</translation>
    </message>
    <message>
        <source>The amount is larger than an amount box holds.</source>
        <translation>Le montant est plus grand que ce que contient une zone de montant.</translation>
    </message>
    <message>
        <source>The trip has no base currency yet: choose it in Names/Rates, since mileage is claimed in it.</source>
        <translation>Le déplacement n&apos;a pas encore de devise de base : choisissez-la dans Noms/Taux, car les frais kilométriques sont déclarés dans cette devise.</translation>
    </message>
    <message>
        <source>no country below the heading row</source>
        <translation>aucun pays sous la ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>The return must come after the departure.</source>
        <translation>Le retour doit suivre le départ.</translation>
    </message>
    <message>
        <source>A journey of more than a year is more than one trip.</source>
        <translation>Un voyage de plus d&apos;un an est plus qu&apos;un déplacement.</translation>
    </message>
    <message>
        <source>neither the XML nor the CSV file of the euro reference rates</source>
        <translation>ni le fichier XML ni le fichier CSV des taux de référence de l&apos;euro</translation>
    </message>
    <message>
        <source>no CSV or XML file in the zip file</source>
        <translation>aucun fichier CSV ou XML dans le fichier zip</translation>
    </message>
    <message>
        <source>the file in the zip file is larger than any file of rates</source>
        <translation>le fichier contenu dans le fichier zip est plus grand que tout fichier de taux</translation>
    </message>
    <message>
        <source>no day of rates in the file</source>
        <translation>aucun jour de taux dans le fichier</translation>
    </message>
    <message>
        <source>The trip has no base currency yet: choose it in Names/Rates first.</source>
        <translation>Le déplacement n&apos;a pas encore de devise de base : choisissez-la d&apos;abord dans Noms/Taux.</translation>
    </message>
    <message>
        <source>Choose the column that holds the dates.</source>
        <translation>Choisissez la colonne qui contient les dates.</translation>
    </message>
    <message>
        <source>Choose the column that holds the amounts.</source>
        <translation>Choisissez la colonne qui contient les montants.</translation>
    </message>
    <message>
        <source>Choose one amount column or a debit and a credit column, not both.</source>
        <translation>Choisissez une colonne de montant ou une colonne de débit et une de crédit, pas les deux.</translation>
    </message>
    <message>
        <source>Choose the column that holds the currencies, or one currency for all rows.</source>
        <translation>Choisissez la colonne qui contient les devises, ou une devise pour toutes les lignes.</translation>
    </message>
    <message>
        <source>Choose the date format: the dates read day first and month first alike.</source>
        <translation>Choisissez le format de date : les dates se lisent aussi bien jour d&apos;abord que mois d&apos;abord.</translation>
    </message>
    <message>
        <source>Choose whether the costs are the positive or the negative amounts.</source>
        <translation>Choisissez si les frais sont les montants positifs ou négatifs.</translation>
    </message>
</context>
<context>
    <name>NumberCheck</name>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number. Use a point for decimals, with no commas, currency signs or letters: for example %3.</source>
        <translation>%1 contient « %2 », qui n&apos;est pas un nombre. Utilisez un point pour les décimales, sans virgules, symboles monétaires ni lettres : par exemple %3.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is below zero. A rate is a positive number: how many units of its currency make one unit of the base currency (0.0 for a currency not in use).</source>
        <translation>%1 contient « %2 », qui est inférieur à zéro. Un taux est un nombre positif : combien d&apos;unités de sa devise font une unité de la devise de base (0.0 pour une devise inutilisée).</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is more than the report can print. An amount must stay below %3.</source>
        <translation>%1 contient « %2 », ce qui dépasse ce que le rapport peut imprimer. Un montant doit rester inférieur à %3.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which could mean %3 or %4. Write it without the point that groups thousands, or with a comma for decimals.</source>
        <translation>%1 contient « %2 », ce qui peut signifier %3 ou %4. Écrivez le nombre sans le point des milliers, ou avec une virgule pour les décimales.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number. Use a comma for decimals, with no currency signs or letters: for example %3.</source>
        <translation>%1 contient « %2 », ce qui n’est pas un nombre. Utilisez une virgule pour les décimales, sans symbole monétaire ni lettres : par exemple %3.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>Impression de la page %1...</translation>
    </message>
</context>
<context>
    <name>PrintLoop</name>
    <message>
        <source>The printout did not end after %1 pages; printing was stopped.</source>
        <translation>L&apos;impression ne s&apos;est pas terminée après %1 pages ; elle a été arrêtée.</translation>
    </message>
    <message>
        <source>Failed to print page %1.</source>
        <translation>Impossible d&apos;imprimer la page %1.</translation>
    </message>
    <message>
        <source>The printer %1 is not available. Nothing was printed.</source>
        <translation>L&apos;imprimante %1 n&apos;est pas disponible. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The printer %1 could not start the print job.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas pu commencer le travail d&apos;impression.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the print job (%2).</source>
        <translation>L&apos;imprimante %1 n&apos;a pas accepté le travail d&apos;impression (%2).</translation>
    </message>
</context>
<context>
    <name>ReceiptNumberChange</name>
    <message>
        <source>The receipt files %1 carry the old receipt number %2. Rename them to %3?</source>
        <translation>Les fichiers justificatifs %1 portent l&apos;ancien numéro %2. Les renommer en %3 ?</translation>
    </message>
    <message>
        <source>The receipt files of %1 could not all be renamed in the folder %2 (%3).</source>
        <translation>Les fichiers justificatifs de %1 n&apos;ont pas tous pu être renommés dans le dossier %2 (%3).</translation>
    </message>
    <message>
        <source>The receipt number %1 is already used by %2. The records share its receipt files, which print once, with the first.</source>
        <translation>Le numéro de justificatif %1 est déjà utilisé par %2. Les entrées partagent ses fichiers justificatifs, qui s&apos;impriment une fois, avec la première.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Please open an existing &quot;KVR&quot; file or use the menus above to begin work on a new file.</source>
        <translation>Veuillez ouvrir un fichier « KVR » existant ou utiliser les menus ci-dessus pour commencer un nouveau fichier.</translation>
    </message>
    <message>
        <source>Kelvora:  </source>
        <translation>Kelvora :  </translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Page </translation>
    </message>
    <message>
        <source>Receipt #%1 is also the receipt of %2.</source>
        <translation>Le justificatif n° %1 est aussi celui de %2.</translation>
    </message>
    <message>
        <source>Print rec&amp;eipts</source>
        <translation>Imprimer les &amp;justificatifs</translation>
    </message>
    <message>
        <source>, pages %1 to %2 of %3</source>
        <translation>, pages %1 à %2 sur %3</translation>
    </message>
    <message>
        <source>, page %1 of %2</source>
        <translation>, page %1 sur %2</translation>
    </message>
    <message>
        <source>%1 more page of the receipt file %2 is left out: a receipt prints at most %3 pages.</source>
        <translation>%1 page de plus du fichier justificatif %2 est omise : un justificatif s&apos;imprime sur %3 pages au plus.</translation>
    </message>
    <message>
        <source>%1 more pages of the receipt file %2 are left out: a receipt prints at most %3 pages.</source>
        <translation>%1 pages de plus du fichier justificatif %2 sont omises : un justificatif s&apos;imprime sur %3 pages au plus.</translation>
    </message>
    <message>
        <source>The receipt file %1 cannot be read%2.</source>
        <translation>Le fichier justificatif %1 ne peut pas être lu%2.</translation>
    </message>
    <message>
        <source>TRANSPORTATION</source>
        <translation>TRANSPORT</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Transportation Subtotal: </source>
        <translation>Sous-total transport : </translation>
    </message>
    <message>
        <source>HOTEL</source>
        <translation>HÔTEL</translation>
    </message>
    <message>
        <source>Hotel Name</source>
        <translation>Nom de l&apos;hôtel</translation>
    </message>
    <message>
        <source>Hotel City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>No. of Nights @ Price</source>
        <translation>Nuits @ prix</translation>
    </message>
    <message>
        <source>Hotel Subtotal: </source>
        <translation>Sous-total hôtel : </translation>
    </message>
    <message>
        <source>MEALS</source>
        <translation>REPAS</translation>
    </message>
    <message>
        <source>Estab. Name</source>
        <translation>Établissement</translation>
    </message>
    <message>
        <source>Type of Meal</source>
        <translation>Type de repas</translation>
    </message>
    <message>
        <source>Meals Subtotal: </source>
        <translation>Sous-total repas : </translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>AUTRES</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Other Subtotal: </source>
        <translation>Sous-total autres : </translation>
    </message>
    <message>
        <source>BUSINESS ENTERTAINMENT</source>
        <translation>FRAIS DE REPRÉSENTATION</translation>
    </message>
    <message>
        <source>Business Entertainment Subtotal: </source>
        <translation>Sous-total représentation : </translation>
    </message>
    <message>
        <source>Traveler&apos;s Name: </source>
        <translation>Nom du voyageur : </translation>
    </message>
    <message>
        <source>Base Currency: </source>
        <translation>Devise de base : </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Receipt #</source>
        <translation>N° justificatif</translation>
    </message>
    <message>
        <source>Trans. Currency</source>
        <translation>Devise de l&apos;opération</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>TOTAL TRAVEL EXPENSES: </source>
        <translation>TOTAL DES FRAIS DE DÉPLACEMENT : </translation>
    </message>
    <message>
        <source>Exchange rates used are:</source>
        <translation>Taux de change utilisés :</translation>
    </message>
    <message>
        <source>Approval: ________________________________</source>
        <translation>Approbation : _____________________________</translation>
    </message>
    <message>
        <source>Audit: ___________________________________</source>
        <translation>Vérification : ____________________________</translation>
    </message>
    <message>
        <source>Signature: _______________________________</source>
        <translation>Signature : ______________________________</translation>
    </message>
    <message>
        <source>Trans</source>
        <translation>Transp.</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hôtel</translation>
    </message>
    <message>
        <source>Meals</source>
        <translation>Repas</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Business Ent</source>
        <translation>Représ.</translation>
    </message>
</context>
<context>
    <name>StatementCommands</name>
    <message>
        <source>Statements</source>
        <translation>Relevés</translation>
    </message>
    <message>
        <source>Import Transactions</source>
        <translation>Importer des opérations</translation>
    </message>
    <message>
        <source>CSV Files, UTF-8</source>
        <translation>Fichiers CSV, UTF-8</translation>
    </message>
    <message>
        <source>CSV Files, Windows-1252</source>
        <translation>Fichiers CSV, Windows-1252</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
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
        <translation>Sans titre
Kvr
KVR
Fichiers KVR (*.kvr)
.kvr
KvrType
KvrType</translation>
    </message>
    <message>
        <source>Untitled
Kvr



KvrType
KvrType</source>
        <translation>Sans titre
Kvr



KvrType
KvrType</translation>
    </message>
    <message>
        <source>List or select the Project/Client to sort and display those transactions.</source>
        <translation>Lister ou choisir le projet/client dont les opérations sont triées et affichées.</translation>
    </message>
    <message>
        <source>Kelvora Windows Application</source>
        <translation>Application Kelvora</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Pour obtenir de l&apos;aide, appuyez sur F1</translation>
    </message>
    <message>
        <source>Enter transportation transactions</source>
        <translation>Saisir les frais de transport</translation>
    </message>
    <message>
        <source>Enter hotel transactions</source>
        <translation>Saisir les frais d&apos;hôtel</translation>
    </message>
    <message>
        <source>Enter meals transactions</source>
        <translation>Saisir les frais de repas</translation>
    </message>
    <message>
        <source>Enter other transactions</source>
        <translation>Saisir les autres frais</translation>
    </message>
    <message>
        <source>Enter names and exchange rates for this trip</source>
        <translation>Saisir les noms et les taux de change de ce déplacement</translation>
    </message>
    <message>
        <source>Click to choose screen font.</source>
        <translation>Cliquez pour choisir la police d&apos;écran.</translation>
    </message>
    <message>
        <source>Click to choose printer fonts.</source>
        <translation>Cliquez pour choisir les polices d&apos;imprimante.</translation>
    </message>
    <message>
        <source>Enter business entertainment expenses.</source>
        <translation>Saisir les frais de représentation.</translation>
    </message>
    <message>
        <source>Displays dialog boxes for data entry and a report.</source>
        <translation>Affiche des boîtes de dialogue de saisie et un rapport.</translation>
    </message>
    <message>
        <source>Displays entries as a scrolling list of rows for editing.</source>
        <translation>Affiche les entrées dans une liste de lignes à modifier.</translation>
    </message>
    <message>
        <source>Sort transactions by date within each category.</source>
        <translation>Trier les opérations par date dans chaque catégorie.</translation>
    </message>
    <message>
        <source>Sort transactions by Project/Client after selecting which Project/Client.</source>
        <translation>Trier les opérations par projet/client après avoir choisi le projet/client.</translation>
    </message>
    <message>
        <source>Attach, open and remove the receipts of this trip&apos;s transactions.</source>
        <translation>Joindre, ouvrir et retirer les justificatifs des opérations de ce déplacement.</translation>
    </message>
    <message>
        <source>Claim a distance driven at a rate per kilometre or mile
Add Mileage</source>
        <translation>Déclarer une distance parcourue à un taux par kilomètre ou par mile
Ajouter des frais kilométriques</translation>
    </message>
    <message>
        <source>Claim the daily allowance of a journey, less the meals provided
Add Per Diem</source>
        <translation>Déclarer les indemnités journalières d&apos;un voyage, moins les repas fournis
Ajouter des indemnités journalières</translation>
    </message>
    <message>
        <source>Add the transactions of a bank or card statement (CSV) to the trip
Import Transactions</source>
        <translation>Ajouter au déplacement les opérations d&apos;un relevé bancaire ou de carte (CSV)
Importer des opérations</translation>
    </message>
    <message>
        <source>Write the trip&apos;s transactions into a CSV file for a spreadsheet
Export as CSV</source>
        <translation>Écrire les opérations du déplacement dans un fichier CSV pour un tableur
Exporter en CSV</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crée un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvre un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Ferme le document actif
Fermer</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistre le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistre le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Modifie l&apos;imprimante et les options d&apos;impression
Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprime le document actif
Imprimer</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Affiche des pages entières
Aperçu avant impression</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvre ce document</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copie la sélection dans le Presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Coupe la sélection et la place dans le Presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insère le contenu du Presse-papiers
Coller</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annule la dernière action
Annuler</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rétablit l&apos;action annulée
Rétablir</translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation>Ouvre une autre fenêtre pour le document actif
Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation>Réorganise les icônes en bas de la fenêtre
Réorganiser les icônes</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation>Dispose les fenêtres en cascade
Fenêtres en cascade</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation>Dispose les fenêtres en mosaïque
Fenêtres en mosaïque</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Affiche les informations sur le programme, le numéro de version et le copyright
À propos de</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitte l&apos;application ; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>List Help topics
Help Index</source>
        <translation>Liste les rubriques d&apos;aide
Index de l&apos;aide</translation>
    </message>
    <message>
        <source>Display instructions about how to use help
Help</source>
        <translation>Explique comment utiliser l&apos;aide
Aide</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation>Affiche l&apos;aide sur les boutons, menus et fenêtres cliqués
Aide</translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation>Affiche l&apos;aide sur la tâche ou la commande en cours
Aide</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passe au volet suivant
Volet suivant</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Revient au volet précédent
Volet précédent</translation>
    </message>
    <message>
        <source>Switch to the next window
Next Window</source>
        <translation>Passe à la fenêtre suivante
Fenêtre suivante</translation>
    </message>
    <message>
        <source>Switch back to the previous window
Previous Window</source>
        <translation>Revient à la fenêtre précédente
Fenêtre précédente</translation>
    </message>
    <message>
        <source>Close the active window
Close Window</source>
        <translation>Ferme la fenêtre active
Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Affiche ou masque la barre d&apos;outils
Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Affiche ou masque la barre d&apos;état
Barre d&apos;état</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DEFIL</translation>
    </message>
    <message>
        <source>Show Kelvora in English from its next start, whatever the desktop&apos;s language</source>
        <translation>Afficher Kelvora en anglais dès son prochain démarrage, quelle que soit la langue du bureau</translation>
    </message>
    <message>
        <source>Read a receipt and open a new record filled from it, with the receipt attached
New Record from Receipt</source>
        <translation>Lire un justificatif et ouvrir une nouvelle opération remplie d&apos;après lui, avec le justificatif joint
Opération depuis un justificatif</translation>
    </message>
</context>
<context>
    <name>kelvora-cli</name>
    <message>
        <source>%1: not valid JSON: %2</source>
        <translation>%1 : JSON non valide : %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 %2: give a number from 1</source>
        <translation>%1 %2 : donnez un nombre à partir de 1</translation>
    </message>
    <message>
        <source>%1: unknown category %2; use transportation, hotel, meals, other or entertainment</source>
        <translation>%1 : catégorie %2 inconnue ; utilisez transportation, hotel, meals, other ou entertainment</translation>
    </message>
    <message>
        <source>--map currency=%1: neither a currency code nor one of the trip&apos;s currencies</source>
        <translation>--map currency=%1 : ni un code de devise ni l&apos;une des devises du déplacement</translation>
    </message>
    <message>
        <source>--map: %1 is not KEY=COLUMN</source>
        <translation>--map : %1 n&apos;est pas CLÉ=COLONNE</translation>
    </message>
    <message>
        <source>--map: %1 is given twice</source>
        <translation>--map : %1 est donné deux fois</translation>
    </message>
    <message>
        <source>--map: unknown key %1; use date, desc, amount, debit, credit, indicator and currency</source>
        <translation>--map : clé %1 inconnue ; utilisez date, desc, amount, debit, credit, indicator et currency</translation>
    </message>
    <message>
        <source>%1: give a category, a colon and its words</source>
        <translation>%1 : donnez une catégorie, deux-points et ses mots</translation>
    </message>
    <message>
        <source>%1: other costs have no words; they take what no word files</source>
        <translation>%1 : les autres frais n&apos;ont pas de mots ; ils reçoivent ce qu&apos;aucun mot ne classe</translation>
    </message>
    <message>
        <source>--project: unknown project/client %1; use 1 to 5</source>
        <translation>--project : projet/client %1 inconnu ; utilisez 1 à 5</translation>
    </message>
    <message>
        <source>--decimal: use point or comma</source>
        <translation>--decimal : utilisez point ou comma</translation>
    </message>
    <message>
        <source>--date-format: use YYYY-MM-DD, DD/MM/YYYY, DD/MM/YY, MM/DD/YYYY or MM/DD/YY</source>
        <translation>--date-format : utilisez YYYY-MM-DD, DD/MM/YYYY, DD/MM/YY, MM/DD/YYYY ou MM/DD/YY</translation>
    </message>
    <message>
        <source>--header: use yes or no</source>
        <translation>--header : utilisez yes ou no</translation>
    </message>
    <message>
        <source>--costs: use positive or negative</source>
        <translation>--costs : utilisez positive ou negative</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option %1 inconnue</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1 : le fichier est vide</translation>
    </message>
    <message>
        <source>%1: not a text file (it holds NUL bytes); give a CSV statement</source>
        <translation>%1 : pas un fichier texte (il contient des octets NUL) ; donnez un relevé CSV</translation>
    </message>
    <message>
        <source>%1: the file holds only blank lines</source>
        <translation>%1 : le fichier ne contient que des lignes vides</translation>
    </message>
    <message>
        <source>%1: the file names its columns but holds no transactions</source>
        <translation>%1 : le fichier nomme ses colonnes mais ne contient aucune opération</translation>
    </message>
    <message>
        <source>%1: is the statement itself; give another OUT</source>
        <translation>%1 : est le relevé lui-même ; donnez un autre fichier OUT</translation>
    </message>
    <message>
        <source>%1: is the trip read; give another OUT, so the trip stays as it is</source>
        <translation>%1 : est le déplacement lu ; donnez un autre fichier OUT, pour que le déplacement reste tel qu&apos;il est</translation>
    </message>
    <message>
        <source>--all-dates is given twice</source>
        <translation>--all-dates est donné deux fois</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 is given twice; give each option once</source>
        <translation>%1 est donné deux fois ; donnez chaque option une fois</translation>
    </message>
    <message>
        <source>--encoding: use UTF-8, windows-1252, UTF-16LE or UTF-16BE</source>
        <translation>--encoding : utilisez UTF-8, windows-1252, UTF-16LE ou UTF-16BE</translation>
    </message>
    <message>
        <source>--separator: use &quot;,&quot;, &quot;;&quot;, &quot;|&quot; or tab</source>
        <translation>--separator : utilisez &quot;,&quot;, &quot;;&quot;, &quot;|&quot; ou tab</translation>
    </message>
    <message>
        <source>--first-line %1: the file has no row there</source>
        <translation>--first-line %1 : le fichier n&apos;a pas de ligne à cet endroit</translation>
    </message>
    <message>
        <source>--duplicates: use skip or add</source>
        <translation>--duplicates : utilisez skip ou add</translation>
    </message>
    <message>
        <source>--credits: use skip or add</source>
        <translation>--credits : utilisez skip ou add</translation>
    </message>
    <message>
        <source>--unit: use km or mi</source>
        <translation>--unit : utilisez km ou mi</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: give the day and time as &quot;MM/DD/YY HH:MM&quot;</source>
        <translation>%1 &quot;%2&quot; : donnez le jour et l&apos;heure sous la forme &quot;MM/DD/YY HH:MM&quot;</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: not a day written MM/DD/YY</source>
        <translation>%1 &quot;%2&quot; : pas un jour écrit MM/DD/YY</translation>
    </message>
    <message>
        <source>%1: not a per-diem rate table: %2</source>
        <translation>%1 : pas un barème d&apos;indemnités journalières : %2</translation>
    </message>
    <message>
        <source>--country: %1 has no rates for &quot;%2&quot;; it has %3</source>
        <translation>--country : %1 n&apos;a pas de taux pour &quot;%2&quot; ; il a %3</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; read-receipt takes --trip TRIP and --language eng|deu|fra</source>
        <translation>option &quot;%1&quot; inconnue ; read-receipt accepte --trip TRIP et --language eng|deu|fra</translation>
    </message>
    <message>
        <source>--trip is given twice</source>
        <translation>--trip est donné deux fois</translation>
    </message>
    <message>
        <source>--language: &quot;%1&quot; is none of eng, deu, fra</source>
        <translation>--language : &quot;%1&quot; n&apos;est aucun de eng, deu, fra</translation>
    </message>
    <message>
        <source>%1: not a file of euro reference rates: %2</source>
        <translation>%1 : pas un fichier de taux de référence de l&apos;euro : %2</translation>
    </message>
    <message>
        <source>--date &quot;%1&quot;: not a day written MM/DD/YY</source>
        <translation>--date &quot;%1&quot; : pas un jour écrit MM/DD/YY</translation>
    </message>
    <message>
        <source>%1: neither the travel dates nor a record give the trip&apos;s first day; give it with --date MM/DD/YY</source>
        <translation>%1 : ni les dates du voyage ni une opération ne donnent le premier jour du déplacement ; donnez-le avec --date MM/DD/YY</translation>
    </message>
    <message>
        <source>--by: use --by project</source>
        <translation>--by : utilisez --by project</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option &quot;%1&quot; inconnue</translation>
    </message>
    <message>
        <source>no trip files given</source>
        <translation>aucun fichier de déplacement donné</translation>
    </message>
    <message>
        <source>the size &quot;%1&quot; is no number of pixels from 1 to %2</source>
        <translation>la taille &quot;%1&quot; n&apos;est pas un nombre de pixels de 1 à %2</translation>
    </message>
    <message>
        <source>%1: is the trip itself; give another file for the picture</source>
        <translation>%1 : est le déplacement lui-même ; donnez un autre fichier pour l&apos;image</translation>
    </message>
    <message>
        <source>print &quot;ok&quot; when FILE reads as a trip, or where reading failed; warn of receipts that would not print as they should: shared receipt numbers, links out of the receipt folder, files no receipt page can show, files that belong to no record, a missing folder</source>
        <translation>afficher &quot;ok&quot; quand FILE se lit comme un déplacement, sinon où la lecture a échoué ; avertir des justificatifs qui ne s&apos;imprimeraient pas comme il faut : numéros de justificatif partagés, liens hors du dossier des justificatifs, fichiers qu&apos;aucune page de justificatif ne peut montrer, fichiers sans opération, dossier manquant</translation>
    </message>
    <message>
        <source>print the whole trip as JSON</source>
        <translation>afficher tout le déplacement en JSON</translation>
    </message>
    <message>
        <source>write the trip that JSON describes (a missing key takes a new trip&apos;s value)</source>
        <translation>écrire le déplacement que JSON décrit (une clé absente prend la valeur d&apos;un nouveau déplacement)</translation>
    </message>
    <message>
        <source>convert every amount and total the trip again</source>
        <translation>convertir chaque montant et refaire les totaux du déplacement</translation>
    </message>
    <message>
        <source>restate the rates against the base currency, then recalculate</source>
        <translation>réexprimer les taux par rapport à la devise de base, puis recalculer</translation>
    </message>
    <message>
        <source>sort each category by date</source>
        <translation>trier chaque catégorie par date</translation>
    </message>
    <message>
        <source>print the trip&apos;s transactions as CSV</source>
        <translation>afficher les opérations du déplacement en CSV</translation>
    </message>
    <message>
        <source>add the transactions of a bank or card statement in CSV to the trip, as the Import Transactions dialog does; prints how it read the file (options that read it so again), lists the rows it skipped on standard error. LIST names columns from 1: date=N,desc=N,amount=N,currency=N|CODE, or debit=N,credit=N in place of amount, and indicator=N for a column of D/C marks. Credits are added only with --credits add, rows outside the trip&apos;s dates only with --all-dates</source>
        <translation>ajouter au déplacement les opérations d&apos;un relevé bancaire ou de carte au format CSV, comme le fait la boîte Importer des opérations ; affiche comment le fichier a été lu (les options qui le relisent ainsi) et liste les lignes ignorées sur la sortie d&apos;erreur. LIST nomme des colonnes à partir de 1 : date=N,desc=N,amount=N,currency=N|CODE, ou debit=N,credit=N au lieu de amount, et indicator=N pour une colonne de marques D/C. Les crédits ne sont ajoutés qu&apos;avec --credits add, les lignes hors des dates du déplacement qu&apos;avec --all-dates</translation>
    </message>
    <message>
        <source>print one CSV line per trip and the totals of each base currency, or with --by project one line per project/client name and base currency; names the files that do not read on standard error and exits with 1 after them</source>
        <translation>afficher une ligne CSV par déplacement et les totaux de chaque devise de base, ou avec --by project une ligne par nom de projet/client et devise de base ; nomme les fichiers illisibles sur la sortie d&apos;erreur et se termine ensuite avec 1</translation>
    </message>
    <message>
        <source>print the trip&apos;s report (or the listing of project/client N, 1 to 5) into a PDF file, followed by its receipts unless --no-receipts</source>
        <translation>imprimer le rapport du déplacement (ou la liste du projet/client N, 1 à 5) dans un fichier PDF, suivi de ses justificatifs sauf avec --no-receipts</translation>
    </message>
    <message>
        <source>read a receipt (a photo, a scan or a PDF) offline and print what it says as JSON: {&quot;date&quot;, &quot;amount&quot;, &quot;currency&quot;, &quot;merchant&quot;}, null where nothing was found; --trip settles ambiguous dates by the trip&apos;s days and takes its base currency where the receipt names none; LIST is eng, deu or fra joined by + (all three when not given)</source>
        <translation>lire un justificatif (une photo, un scan ou un PDF) hors ligne et afficher ce qu&apos;il dit en JSON : {&quot;date&quot;, &quot;amount&quot;, &quot;currency&quot;, &quot;merchant&quot;}, null là où rien n&apos;a été trouvé ; --trip tranche les dates ambiguës d&apos;après les jours du déplacement et prend sa devise de base quand le justificatif n&apos;en nomme aucune ; LIST vaut eng, deu ou fra reliés par + (les trois si rien n&apos;est donné)</translation>
    </message>
    <message>
        <source>draw the first page of the trip&apos;s report into a PNG picture whose longer side is SIZE pixels, as file managers show trips</source>
        <translation>dessiner la première page du rapport du déplacement dans une image PNG dont le grand côté mesure SIZE pixels, comme les gestionnaires de fichiers montrent les déplacements</translation>
    </message>
    <message>
        <source>add a distance driven as a Transport record in the base currency: N kilometres (or miles) at R a unit, rounded to cents</source>
        <translation>ajouter une distance parcourue comme opération de transport dans la devise de base : N kilomètres (ou miles) à R l&apos;unité, arrondi au centime</translation>
    </message>
    <message>
        <source>add one Meals record a day of the country&apos;s daily allowance from the rate table FILE, less the meals provided on the comma-separated DATES</source>
        <translation>ajouter une opération de repas par jour avec l&apos;indemnité journalière du pays tirée du barème FILE, moins les repas fournis aux DATES séparées par des virgules</translation>
    </message>
    <message>
        <source>set the trip&apos;s rates from a file of euro reference rates (the daily or 90-day XML, or the CSV or its zip file) for its first travel day or the date given, restated against the base currency</source>
        <translation>fixer les taux du déplacement à partir d&apos;un fichier de taux de référence de l&apos;euro (le XML quotidien ou sur 90 jours, ou le CSV ou son fichier zip) pour son premier jour de voyage ou la date donnée, réexprimés par rapport à la devise de base</translation>
    </message>
    <message>
        <source>Usage: kelvora-cli [--ignore-lock] COMMAND ARGUMENTS...
Checks, converts and changes Kelvora trip files (.kvr).

Commands:
</source>
        <translation>Usage : kelvora-cli [--ignore-lock] COMMANDE ARGUMENTS...
Vérifie, convertit et modifie les fichiers de déplacement de Kelvora (.kvr).

Commandes :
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
      afficher cette liste
  -v, --version
      afficher la version de Kelvora
  --ignore-lock (avant la commande)
      écrire un déplacement même quand Kelvora l&apos;a ouvert ; sa fenêtre demande
      alors avant d&apos;enregistrer par-dessus ce qui a été écrit

Une commande qui écrit un déplacement attend tant qu&apos;un autre kelvora-cli
l&apos;écrit, et refuse un déplacement ouvert dans Kelvora en nommant qui l&apos;a ouvert.

check se termine avec 1 quand le fichier ne se lit pas. À toute erreur,
kelvora-cli affiche une ligne sur la sortie d&apos;erreur, se termine avec 2 et
n&apos;écrit aucun fichier de sortie.
</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>no command given; &quot;kelvora-cli --help&quot; lists them</source>
        <translation>aucune commande donnée ; &quot;kelvora-cli --help&quot; les liste</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; &quot;kelvora-cli --help&quot; lists them</source>
        <translation>commande &quot;%1&quot; inconnue ; &quot;kelvora-cli --help&quot; liste les commandes</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>usage :</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; holds a character that a trip cannot hold</source>
        <translation>%1 : &quot;%2&quot; contient un caractère qu&apos;un déplacement ne peut pas contenir</translation>
    </message>
    <message>
        <source>--project: unknown project/client &quot;%1&quot;; use 1 to 5</source>
        <translation>--project : projet/client &quot;%1&quot; inconnu ; utilisez 1 à 5</translation>
    </message>
    <message>
        <source>unknown paper &quot;%1&quot;; use letter or a4</source>
        <translation>papier &quot;%1&quot; inconnu ; utilisez letter ou a4</translation>
    </message>
    <message>
        <source>unknown project/client &quot;%1&quot;; use 1 to 5</source>
        <translation>projet/client &quot;%1&quot; inconnu ; utilisez 1 à 5</translation>
    </message>
    <message>
        <source>no output file given with --pdf</source>
        <translation>aucun fichier de sortie donné avec --pdf</translation>
    </message>
    <message>
        <source>%1: is the trip itself; give another file for the PDF</source>
        <translation>%1 : est le déplacement lui-même ; donnez un autre fichier pour le PDF</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB</source>
        <translation>%1 : plus grand que %2 Mio</translation>
    </message>
    <message>
        <source>%1: open in Kelvora by %2; close it there first, or give --ignore-lock to write it all the same</source>
        <translation>%1 : ouvert dans Kelvora par %2 ; fermez-le d&apos;abord là-bas, ou donnez --ignore-lock pour l&apos;écrire quand même</translation>
    </message>
    <message>
        <source>%1: still being written by %2; try again once it is done, or remove %3 if that command runs no more</source>
        <translation>%1 : encore en cours d&apos;écriture par %2 ; réessayez une fois terminé, ou supprimez %3 si cette commande ne tourne plus</translation>
    </message>
    <message>
        <source>--map %1=%2: the table has only %3 column</source>
        <translation>--map %1=%2 : le tableau n&apos;a que %3 colonne</translation>
    </message>
    <message>
        <source>--map %1=%2: the table has only %3 columns</source>
        <translation>--map %1=%2 : le tableau n&apos;a que %3 colonnes</translation>
    </message>
    <message>
        <source>WARNING: </source>
        <translation>AVERTISSEMENT : </translation>
    </message>
    <message>
        <source>has %1 pages; a report prints its first %2</source>
        <translation>a %1 pages ; un rapport imprime les %2 premières</translation>
    </message>
    <message>
        <source>warning: cannot read the receipt folder %1: %2</source>
        <translation>avertissement : impossible de lire le dossier des justificatifs %1 : %2</translation>
    </message>
    <message>
        <source>warning: the receipt folder %1 is missing, and records hold receipt numbers</source>
        <translation>avertissement : le dossier des justificatifs %1 manque, et des opérations portent des numéros de justificatif</translation>
    </message>
    <message>
        <source>warning: the receipt number %1 is held by %2 records:</source>
        <translation>avertissement : le numéro de justificatif %1 est porté par %2 opérations :</translation>
    </message>
    <message>
        <source>warning: the receipt file %1 is a link that leads out of the receipt folder, and is no receipt</source>
        <translation>avertissement : le fichier justificatif %1 est un lien qui sort du dossier des justificatifs, et n&apos;est pas un justificatif</translation>
    </message>
    <message>
        <source>warning: the receipt file %1 %2</source>
        <translation>avertissement : le fichier justificatif %1 %2</translation>
    </message>
    <message>
        <source>warning: the receipt file %1 belongs to no record&apos;s receipt number</source>
        <translation>avertissement : le fichier justificatif %1 n&apos;appartient au numéro de justificatif d&apos;aucune opération</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Records the costs of a business trip and prints its expense report.</source>
        <translation>Enregistre les frais d&apos;un déplacement professionnel et imprime sa note de frais.</translation>
    </message>
    <message>
        <source>Start a Kelvora of its own even while one runs on this display; without it, the running one opens the files and comes to the front.</source>
        <translation>Démarrer un Kelvora à part même si un autre tourne sur cet écran ; sans cette option, celui qui tourne ouvre les fichiers et passe au premier plan.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>A trip file to open, as File &gt; Open opens it. Any word that is not one of the options above names a file, and so does every word after --.</source>
        <translation>Un fichier de déplacement à ouvrir, comme Fichier &gt; Ouvrir l&apos;ouvre. Tout mot qui n&apos;est pas l&apos;une des options ci-dessus désigne un fichier, de même que chaque mot après --.</translation>
    </message>
    <message>
        <source>[--] [FILE...]</source>
        <translation>[--] [FICHIER...]</translation>
    </message>
</context>
</TS>
