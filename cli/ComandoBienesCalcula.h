#pragma once
#include "cli/ArgumentosCli.h"

// bienes calcula: the depreciation and revaluation run of one track up to a date, from the
// track's last closing unless told otherwise.
int ComandoBienesCalcula(const ArgumentosCli& a, QTextStream& salida);
