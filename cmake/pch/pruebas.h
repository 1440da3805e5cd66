// GoogleTest and the temporary directories every test program uses.
#pragma once
#include "cmake/pch/logica.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
