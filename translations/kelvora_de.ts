<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Transactions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ro&amp;w View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;orting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by &amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by &amp;Project/Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Kelvora...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Names/Rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Meals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bus. Entertain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Mi&amp;leage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Per &amp;Diem...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Receipts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;onts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Screen Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Printer Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Kelvora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Kelvora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled
Kvr
KVR
.KVR Files (*.kvr)
.kvr
KvrType
KvrType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled
Kvr



KvrType
KvrType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List or select the Project/Client to sort and display those transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvora Windows Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter transportation transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter hotel transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter meals transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter other transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter names and exchange rates for this trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to choose screen font.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to choose printer fonts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter business entertainment expenses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays dialog boxes for data entry and a report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays entries as a scrolling list of rows for editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort transactions by date within each category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort transactions by Project/Client after selecting which Project/Client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach, open and remove the receipts of this trip&apos;s transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim a distance driven at a rate per kilometre or mile
Add Mileage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claim the daily allowance of a journey, less the meals provided
Add Per Diem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the transactions of a bank or card statement (CSV) to the trip
Import Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the trip&apos;s transactions into a CSV file for a spreadsheet
Export as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another window for the active document
New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange icons at the bottom of the window
Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows so they overlap
Cascade Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles
Tile Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Help topics
Help Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display instructions about how to use help
Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows
Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display help for current task or command
Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next window
Next Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch back to the previous window
Previous Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active window
Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
