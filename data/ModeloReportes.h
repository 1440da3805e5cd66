#pragma once
#include "data/ModeloParametros.h"
#include <vector>

// The two reports a new company starts with, over the model chart of accounts: "BG", a condensed
// balance sheet of current balances, and "ER", the income statement month by month in twelve
// columns, January to December. TABLASC rows "CGRE1" + code + row and sequence.
std::vector<FilaParametro> ReportesModelo();
