#pragma once

class QPrinter;

// The program's one printer, chosen in File > Print Setup and used by every
// print and preview run.
QPrinter& AppPrinter();
