// The form tests drive real widgets with QTest.
#pragma once
#include "cmake/pch/formularios.h"
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
