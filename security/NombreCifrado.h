#pragma once
#include <QByteArray>
#include <QString>

// User names are stored scrambled: the 64 bits of the 8 name bytes are transposed. Every bit
// keeps its place within its byte; bit b of stored byte i comes from plain byte (i + b) mod 8,
// so each stored byte gathers one bit from eight different plain bytes.

// Both take and give exactly 8 bytes (shorter input is padded with blanks, longer cut).
QByteArray CifraNombre(const QByteArray& plano);
QByteArray DescifraNombre(const QByteArray& cifrado);

// The name as text (Windows-1252), padded with blanks to 8 characters on both sides.
QByteArray CifraNombreUsuario(const QString& nombre);
QString DescifraNombreUsuario(const QByteArray& cifrado);
