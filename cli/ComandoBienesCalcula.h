#pragma once
#include "cli/ArgumentosCli.h"

// bienes calcula: the depreciation and revaluation run of one track up to a date.
int ComandoBienesCalcula(const ArgumentosCli& a, QTextStream& salida);
