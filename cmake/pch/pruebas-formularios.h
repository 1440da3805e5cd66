// The form tests build real widgets. QTest stays out: it reads each test program's own directories.
#pragma once
#include "cmake/pch/formularios.h"
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
