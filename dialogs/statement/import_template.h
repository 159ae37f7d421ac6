#pragma once

#include "platform/dialog/dialog_template.h"

// The controls of Import Transactions, in dialog units and in Tab order.
DlgTemplate ImportTemplate();
