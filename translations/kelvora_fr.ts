<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This box now holds &quot;%1&quot;: characters that a trip cannot hold became their nearest letters, or &quot;?&quot; where no letter is near.</source>
        <translation>Cette case contient maintenant « %1 » : les caractères qu&apos;un voyage ne peut pas contenir sont devenus la lettre la plus proche, ou « ? » là où aucune lettre n&apos;est proche.</translation>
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
        <translation>Page pr&amp;écédente</translation>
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
        <translation>Pages %1-%2</translation>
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
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>I&amp;mprimante :</translation>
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
        <source>Receipt Number %1</source>
        <translation>Numéro de justificatif %1</translation>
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
        <source>The receipt file %1 could not be removed from the folder %2 (%3).</source>
        <translation>Le fichier justificatif %1 n&apos;a pas pu être retiré du dossier %2 (%3).</translation>
    </message>
    <message>
        <source>The file %1 could not be renamed to receipt number %2 (%3).</source>
        <translation>Le fichier %1 n&apos;a pas pu être renommé au numéro de justificatif %2 (%3).</translation>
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
        <translation>l&apos;ouverture par le bureau s&apos;est terminée avec le code %1</translation>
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
Veuillez vérifier que le chemin et le nom du fichier sont corrects.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is opened by someone else.</source>
        <translation>Impossible de lire %1, le fichier est ouvert par quelqu&apos;un d&apos;autre.</translation>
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
%1 est trop grand pour être un fichier de voyage.</translation>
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
        <translation>Impossible d&apos;écrire dans le dossier %1, il est en lecture seule ou vous n&apos;avez pas le droit d&apos;y écrire.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <translation>Impossible d&apos;écrire %1, le fichier est en lecture seule ou ouvert par quelqu&apos;un d&apos;autre.</translation>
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
        <translation>Enregistrer le voyage sous un autre nom ?</translation>
    </message>
    <message>
        <source>%1
This is the document&apos;s own file.
Please choose another file name.</source>
        <translation>%1
C&apos;est le fichier même du document.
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
est ouvert pour modification par %2.

L&apos;ouvrir en lecture seule, l&apos;ouvrir quand même (l&apos;enregistrement demande alors avant d&apos;écraser une modification faite là-bas), ou annuler ?</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is open for editing by %2.
Please choose another file name, or close it there first.</source>
        <translation>Impossible d&apos;écrire %1, le fichier est ouvert pour modification par %2.
Veuillez choisir un autre nom de fichier, ou d&apos;abord le fermer là-bas.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is open in the window %2.
Please choose another file name, or close that window first.</source>
        <translation>Impossible d&apos;écrire %1, le fichier est ouvert dans la fenêtre %2.
Veuillez choisir un autre nom de fichier, ou d&apos;abord fermer cette fenêtre.</translation>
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
        <translation>%1 a été ouvert en lecture seule, parce que quelqu&apos;un d&apos;autre l&apos;a ouvert pour modification.

Enregistrer le voyage sous un autre nom ?</translation>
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
        <translation>L&apos;imprimante %1 n&apos;a pas pu démarrer la tâche d&apos;impression.</translation>
    </message>
    <message>
        <source>The printer %1 did not accept the print job (%2).</source>
        <translation>L&apos;imprimante %1 n&apos;a pas accepté la tâche d&apos;impression (%2).</translation>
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
</context>
</TS>
