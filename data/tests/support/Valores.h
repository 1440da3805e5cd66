#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>

// Dates, amounts and texts as the tests write them, shared so that a test program's files can be
// compiled together.

inline Fecha F(int anio, int mes, int dia) {
    return DateAFecha(QDate(anio, mes, dia));
}
// An amount written as the program reads one ("1234.56"); the test's own literal, so always valid.
inline Importe Monto(const char* texto) {
    return *Importe::DeTexto(QString::fromLatin1(texto));
}
// An amount as a grid shows it ("1.234,56"), as a number.
inline double Lector(const QString& mostrado) {
    return QString(mostrado).remove(u'.').replace(u',', u'.').trimmed().toDouble();
}
// Captions written in UTF-8 literals.
inline QStringList Captions(std::initializer_list<const char*> textos) {
    QStringList r;
    for (const char* t : textos)
        r << QString::fromUtf8(t);
    return r;
}
