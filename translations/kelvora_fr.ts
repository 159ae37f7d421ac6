<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
