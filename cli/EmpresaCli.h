#pragma once
#include "cli/ArgumentosCli.h"

// Opens the company named by the command's options (--directorio DIR) as the GUI would.
// 0 when the company is open; otherwise the exit status to return (2 usage, 3 no company).
int AbreEmpresaCli(const ArgumentosCli& a);
