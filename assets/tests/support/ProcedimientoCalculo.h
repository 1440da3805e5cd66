#pragma once
#include "data/Parametros.h"
#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

// The asset procedure as the settings form leaves it for the 2007 calculation: procedure dates
// 31/12/2006 to 31/12/2007, and index column 1 at 100 in January 2000 and 200 in December 2007.
// `af` is the AF00101 record to start from; `propios` are the caller's own (position, value) fields.
inline void GrabaProcedimientoCalculo(Conexion& cn, QString af,
                                      std::initializer_list<std::pair<int, const char*>> propios) {
    if (af.isEmpty()) af = QString(kLargoFuncion, u' ');
    PoneCampo(af, 6, 3, QStringLiteral("444"));
    PoneCampo(af, 11, 4, QStringLiteral("1206"));
    for (const auto& [desde, valor] : propios)
        PoneCampo(af, desde, static_cast<int>(qstrlen(valor)), QString::fromLatin1(valor));
    PoneCampo(af, 41, 8, QStringLiteral("31122006"));
    PoneCampo(af, 51, 8, QStringLiteral("31122007"));
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF00101"), af, cn));
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF101200001"), QStringLiteral("100").rightJustified(20), cn));
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF101200712"), QStringLiteral("200").rightJustified(20), cn));
}
