#pragma once
#include <QString>
#include <QStringList>

// The SQL console's last statements of a user: 20 rows by position, kept in the settings
// section "Consultas Sql\<User>" ("Consultas Sql" with nobody logged in) as "Sentencia1" to
// "Sentencia20", with the editor's text in "Ultima". Action texts ("@@") are never stored.
class HistorialSQL {
public:
    static constexpr int kFilas = 20;

    explicit HistorialSQL(const QString& usuario);
    const QString& Seccion() const { return seccion_; }

    // Reads the rows and "Ultima", trimmed.
    void Lee();
    // Stores the rows and `ultima` that may be stored; the values of the others are removed.
    void Graba(const QString& ultima) const;

    // GuardoSQL: the text (trimmed) into the first blank row, or, with none blank, every row one
    // place down (the last one lost) and the text first. False when the text is blank or a row
    // already holds it (letter case ignored).
    bool Guarda(const QString& texto);
    // Blanks row `fila` (0-based); the others keep their places.
    void Elimina(int fila);

    const QStringList& Filas() const { return filas_; }
    QString Ultima() const { return ultima_; }

private:
    QString seccion_;
    QStringList filas_;
    QString ultima_;
};
