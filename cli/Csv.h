#pragma once
// The CSV records live with the data layer, which the translation files share.
#include "data/Csv.h"
