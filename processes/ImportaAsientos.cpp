/*
 * Imports the entries of an interchange file into the books or budget tables of the family that
 * the requested type names. Importacion::Ejecuta runs the passes in order: Revisa reads every
 * record to check its format and notes the invalid entries and the version-3 header records,
 * Controla (version 6 only) makes sure the named masters and voucher codes exist and asks about
 * entries that already exist, and Importa writes headers and lines inside one unit of work and
 * then reports the unbalanced entries. Maestros caches master lookups across the passes, and
 * Olvida empties that cache whenever a unit starts again. Records the import cannot take go to the
 * rejected-records file.
 */
#include "processes/ImportaAsientos.h"
#include "accounts/RutinasCCostos.h"
#include "accounts/RutinasCuentas.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "entries/ABMAsiento.h"
#include "entries/FamiliaAsiento.h"
#include "entries/Numeracion.h"
#include "entries/Saldos.h"
#include "entries/UnidadAsiento.h"
#include "processes/RegistroIntercambio.h"
#include <QFile>
#include <QHash>
#include <QSet>

namespace {

// The code given to a blank account, cost centre or business area, so that such a line still names
// a master that AseguraMaestro can find or create.
const QString kSinCodigo = QStringLiteral("XQJ");

// Identifies an entry of the file by its date key and trimmed number, joined by '|'; the header
// and every line of one entry share this key.
QString ClaveEntrada(const RegistroAsiento& r) {
    return FechaClave(r.FECHA) + u'|' + r.ASIENTO.trimmed();
}

// A line is usable only when its side is exactly "D" or "H"; a header-only record always passes.
bool LineaValida(const RegistroLeido& l) {
    return l.soloCabecera || l.r.DH == u"D" || l.r.DH == u"H";
}

// The file read record by record; the last record must be whole.
class ArchivoIntercambio {
public:
    // The record length depends on the format; when LargoRegistro gives zero or less, Abre fails
    // and nothing is read.
    ArchivoIntercambio(const QString& ruta, char formato) : archivo_(ruta), largo_(LargoRegistro(formato)) {}
    bool Abre() { return largo_ > 0 && archivo_.open(QIODevice::ReadOnly); }
    // Registros rounds down, so a trailing partial record is never read: with 200-byte records, a
    // 1050-byte file gives 5 records, Completo is false and Resto is 50.
    bool Completo() const { return archivo_.size() % largo_ == 0; }
    qint64 Registros() const { return archivo_.size() / largo_; }
    qint64 Resto() const { return archivo_.size() % largo_; }
    // Every pass reads sequentially from here, so each of Revisa, Controla and Importa starts with
    // a rewind.
    void Rebobina() { archivo_.seek(0); }
    QByteArray Siguiente() { return archivo_.read(largo_); }

private:
    QFile archivo_;
    int largo_;
};

// The masters the lines name: looked up once, created when missing.
class Maestros {
public:
    // Holds references to the caller's connection, family and policy, which must outlive this
    // object.
    Maestros(Conexion& cn, const FamiliaAsiento& f, const PoliticaImportacion& p) : cn_(cn), f_(f), p_(p) {}

    // GENCCOSTO and GENANEGOC of an existing account.
    std::optional<std::pair<bool, bool>> Cuenta(const QString& numero) {
        // A cached account answers without a database read.
        const auto it = cuentas_.constFind(numero);
        if (it != cuentas_.cend()) return *it;
        Recordset rs;
        // Operation "R" reads the account; a failed read is taken as a missing account and is not
        // cached, so it is looked up again next time.
        RegistroCuenta r = OperacionCuenta(QStringLiteral("R"), numero);
        if (!ABMCuenta(rs, r, TipoCuentas(), cn_)) return std::nullopt;
        // Each flag is true only when its trimmed field is "S".
        const std::pair<bool, bool> gen{rs.Texto(QStringLiteral("GENCCOSTO")).trimmed() == u"S",
                                        rs.Texto(QStringLiteral("GENANEGOC")).trimmed() == u"S"};
        cuentas_.insert(numero, gen);
        return gen;
    }

    // Creates an imputable local-currency account whose GENCCOSTO and GENANEGOC follow whether the
    // line carries a cost centre and a business area, so later lines of that account must name
    // them too.
    bool CreaCuenta(const QString& numero, const RegistroAsiento& linea) {
        RegistroCuenta r = OperacionCuenta(QStringLiteral("I"), numero);
        r.NOMCUENTA = p_.nombreCuentaCreada;
        r.CODAJUSTE = QStringLiteral("NO");
        r.IMPUTABLE = QStringLiteral("S");
        r.GENCCOSTO = linea.CCOSTO.trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("S");
        r.GENANEGOC = linea.ANEGOC.trimmed().isEmpty() ? QStringLiteral("N") : QStringLiteral("S");
        r.CODMONEDA = QStringLiteral("L");
        r.COTIZTRAS = QStringLiteral("1");
        r.IMPUTABLEO = QStringLiteral("S");
        r.FECALTA = r.FECMODI = Ahora();
        r.USUARIO = r.USRMODI = UsuarioSello();
        Recordset rs;
        if (!ABMCuenta(rs, r, TipoCuentas(), cn_)) return false;
        // The cache entry lets AseguraMaestros read the new account's flags right after it is
        // created.
        cuentas_.insert(numero, {r.GENCCOSTO == u"S", r.GENANEGOC == u"S"});
        ++altas;
        return true;
    }

    // `menu` "CC" cost centres, "AN" business areas.
    bool ExisteCodigo(const QString& menu, const QString& codigo) {
        // "CC" selects the cost-centre cache; any other menu selects the business areas.
        QSet<QString>& conocidos = menu == u"CC" ? ccostos_ : anegocios_;
        if (conocidos.contains(codigo)) return true;
        Recordset rs;
        RegistroCCosto r = OperacionCCosto(QStringLiteral("R"), codigo);
        if (!ABMCCosto(rs, r, menu, cn_)) return false;
        conocidos.insert(codigo);
        return true;
    }

    // Creates an imputable code for the menu, with the other flags set to "N", and caches it only
    // when the write succeeds.
    bool CreaCodigo(const QString& menu, const QString& codigo) {
        RegistroCCosto r = OperacionCCosto(QStringLiteral("I"), codigo);
        r.IMPUTABLE = QStringLiteral("S");
        r.IMPUTABLEO = r.CONTCTA = r.CONTCTP = QStringLiteral("N");
        r.FECALTA = r.FECMODI = Ahora();
        r.USUARIO = r.USRMODI = UsuarioSello();
        Recordset rs;
        if (!ABMCCosto(rs, r, menu, cn_)) return false;
        (menu == u"CC" ? ccostos_ : anegocios_).insert(codigo);
        return true;
    }

    // What a unit rolled back is no longer there: a repeated unit looks every master up again.
    void Olvida() {
        cuentas_.clear();
        ccostos_.clear();
        anegocios_.clear();
    }

    // Accounts created so far; Importa sets it back to its value from before the unit whenever
    // that unit starts again.
    int altas = 0;

private:
    // The account type passed to ABMCuenta: "AS" when the family keeps its accounts in "CUENTAS",
    // "AP" otherwise.
    QString TipoCuentas() const {
        return f_.cuentas == u"CUENTAS" ? QStringLiteral("AS") : QStringLiteral("AP");
    }

    Conexion& cn_;
    const FamiliaAsiento& f_;
    const PoliticaImportacion& p_;
    QHash<QString, std::pair<bool, bool>> cuentas_;
    QSet<QString> ccostos_, anegocios_;
};

// One kind of master the lines name, with its question and failure texts.
struct ClaseMaestro {
    QString menu; // "" accounts, "CC", "AN"
    // Prefix of the question text; it ends with a space so that the code can follow it.
    QString nombre;
    QString pregunta;
    QString falla;
};

// The empty menu sends ExisteMaestro and AseguraMaestro down the account path.
const ClaseMaestro kCuentas{{},
                            QStringLiteral("Cuenta "),
                            QStringLiteral("Desea agregar las Cuentas Inexistentes?"),
                            QStringLiteral("No se pudo Agregar la Cuenta.")};
const ClaseMaestro kCCostos{QStringLiteral("CC"), QStringLiteral("C. Costo "),
                            QStringLiteral("Desea agregar los C. Costo Inexistentes?"),
                            QStringLiteral("No se pudo Agregar el C. Costo.")};
const ClaseMaestro kANegocios{QStringLiteral("AN"), QStringLiteral("A. Negocio "),
                              QStringLiteral("Desea agregar las A. Negocio Inexistentes?"),
                              QStringLiteral("No se pudo Agregar el A. Negocio.")};

class Importacion {
public:
    // The VELK variant changes how records are read (velk_ goes to every LeeRegistroIntercambio
    // call); the file is only opened later, by Ejecuta.
    Importacion(Conexion& cn, const FamiliaAsiento& f, const PedidoImportacion& p, ResultadoImportacion& res)
        : cn_(cn), f_(f), p_(p), pol_(p.politica), res_(res), maestros_(cn, f, p.politica),
          port_(Sesion().Port()), velk_(Sesion().Parametros.CodigoVariante.trimmed() == u"VELK"),
          archivo_(p.archivo, p.formato) {}

    // Every refusal before Importa marks the result as interrupted; Importa marks it itself when
    // its unit fails.
    bool Ejecuta() {
        if (p_.formato == '2') {
            port_.Mensaje(
                QStringLiteral("El Formato Versión DOS NO interpreta correctamente los importes de los "
                               "asientos.\nEjecute el programa CNVAST3.EXE para convertir el archivo a "
                               "importar a Formato Versión 3 y realice luego la Importación."),
                Icono::Exclamacion, pol_.titulo);
            return Interrumpe();
        }
        if (!archivo_.Abre()) {
            port_.Mensaje(QStringLiteral("No se pudo abrir el archivo ") + p_.archivo, Icono::Error,
                          pol_.titulo);
            return Interrumpe();
        }
        if (!Revisa()) return FormatoNoCoincide();
        // Only version 6 has a control pass; masters it creates stay even when the person later
        // declines to go on.
        if (p_.formato == '6' && !Controla()) return Interrumpe();
        if (!Importa()) return false;
        // The unbalanced-entries message is shown only after an import that ran to its end.
        InformaDesbalanceados();
        return true;
    }

private:
    // Returns false so that callers can end a step with `return Interrumpe();`.
    bool Interrumpe() {
        res_.interrumpido = true;
        return false;
    }

    // The message names the record and what is wrong with it, so a long file can be mended.
    bool FormatoNoCoincide() {
        // registroMalo_ counts from 1; motivo_ comes from LeeRegistroIntercambio or from the
        // length check in Revisa.
        port_.Mensaje(QStringLiteral("El Formato No Coincide") + pol_.finMensaje +
                          QStringLiteral("\nRegistro %1: ").arg(registroMalo_) + motivo_,
                      Icono::Informacion, pol_.titulo);
        return Interrumpe();
    }

    std::optional<RegistroLeido> Lee(const QByteArray& registro, qint64 indice) {
        std::optional<RegistroLeido> l = LeeRegistroIntercambio(registro, p_.formato, velk_, &motivo_);
        // The index counts from 0, while the message names records from 1.
        if (!l) registroMalo_ = indice + 1;
        return l;
    }

    // A null pointer means the run cannot be stopped from outside.
    bool Detenido() const { return p_.interrumpir && *p_.interrumpir; }

    bool FueraDeFecha(Fecha f) const {
        // The second window applies only when periodoHasta is set: a date inside desde..hasta but
        // before periodoDesde is still passed over.
        if (f < pol_.desde || f > pol_.hasta) return true;
        return pol_.periodoHasta != 0 && (f < pol_.periodoDesde || f > pol_.periodoHasta);
    }

    // Every record must be of the format before anything is written; an entry with a line whose
    // side is neither "D" nor "H" is rejected whole.
    bool Revisa() {
        // Stops at the first unreadable record; invalid entries are only noted here, and
        // NumeroDado gives them no number, so each of their records is rejected.
        archivo_.Rebobina();
        for (qint64 i = 0; i < archivo_.Registros(); ++i) {
            const std::optional<RegistroLeido> l = Lee(archivo_.Siguiente(), i);
            if (!l) return false;
            if (!LineaValida(*l)) entradasInvalidas_.insert(ClaveEntrada(l->r));
            // Used only for version 3, to tell whether an entry's header must be built from its
            // first line.
            if (l->soloCabecera) conCabecera_.insert(ClaveEntrada(l->r));
        }
        // The short tail is checked only after every whole record has read well, and it is named
        // as record Registros()+1.
        if (archivo_.Completo()) return true;
        registroMalo_ = archivo_.Registros() + 1;
        motivo_ =
            QStringLiteral("largo %1 en lugar de %2").arg(archivo_.Resto()).arg(LargoRegistro(p_.formato));
        return false;
    }

    // Accounts are checked through Cuenta, which also caches their flags; cost centres and
    // business areas through ExisteCodigo.
    bool ExisteMaestro(const ClaseMaestro& c, const QString& codigo) {
        return c.menu.isEmpty() ? maestros_.Cuenta(codigo).has_value()
                                : maestros_.ExisteCodigo(c.menu, codigo);
    }

    // The master a line names exists, or is created: after the question when `pregunta` (the
    // answer holds for the rest of the run), silently otherwise. False ends the import.
    // Another workstation may be creating the same master: the creation is a unit of its own (or
    // part of the import's), repeated when the other one's commits first, and then found.
    bool AseguraMaestro(const ClaseMaestro& c, const QString& codigo, const RegistroAsiento& r, bool pregunta,
                        bool& aceptado) {
        // A master that is already known or found needs neither a question nor a unit.
        if (ExisteMaestro(c, codigo)) return true;
        // aceptado is the run's flag for this kind of master (siCuentas_ and the others), so one
        // yes covers every later code of that kind; a no ends the import.
        if (pregunta && !aceptado) {
            if (!port_.Pregunta(c.nombre + codigo + QStringLiteral(" No Existe. \n") + c.pregunta,
                                pol_.titulo, false))
                return false;
            aceptado = true;
        }
        // Inside the unit the cache is emptied and the master looked up again, so an attempt
        // repeated after a rollback rereads it, and a master committed meanwhile by another
        // workstation is found rather than created twice.
        const bool creado = UnidadDeTrabajo(cn_, SinTransaccion::Sigue, [&] {
            const AltaDeMaestro alta(cn_);
            maestros_.Olvida();
            if (ExisteMaestro(c, codigo)) return true;
            return c.menu.isEmpty() ? maestros_.CreaCuenta(codigo, r) : maestros_.CreaCodigo(c.menu, codigo);
        });
        // A collision is the unit's to repeat and to tell.
        if (!creado && !cn_.conflicto) port_.Mensaje(c.falla, Icono::Informacion, pol_.tituloControl);
        return creado;
    }

    bool AseguraMaestros(RegistroAsiento& r, bool pregunta) {
        // The code is written back into the line, so the line is posted with the trimmed code, or
        // with kSinCodigo when it is blank.
        r.CUENTA = r.CUENTA.trimmed().isEmpty() ? kSinCodigo : r.CUENTA.trimmed();
        if (!AseguraMaestro(kCuentas, r.CUENTA, r, pregunta, siCuentas_)) return false;
        // AseguraMaestro has just returned true, so the account was found or created, and its
        // flags come from the cache.
        const std::pair<bool, bool> gen = *maestros_.Cuenta(r.CUENTA);
        const auto codigo = [](const QString& c) { return c.trimmed().isEmpty() ? kSinCodigo : c.trimmed(); };
        // A cost centre is required when the account generates one or the line names one; for
        // example, an account with GENCCOSTO "S" and a blank CCOSTO makes sure that kSinCodigo
        // exists as a cost centre.
        if ((gen.first || !r.CCOSTO.trimmed().isEmpty()) &&
            !AseguraMaestro(kCCostos, codigo(r.CCOSTO), r, pregunta, siCCostos_))
            return false;
        if ((gen.second || !r.ANEGOC.trimmed().isEmpty()) &&
            !AseguraMaestro(kANegocios, codigo(r.ANEGOC), r, pregunta, siANegocios_))
            return false;
        return true;
    }

    // Each code is checked once per run, even when its creation was declined; a no only skips that
    // code, and the next missing code asks again.
    void ControlaComprobante(const QString& codigo) {
        const QString c = codigo.trimmed();
        if (c.isEmpty() || comprobantesVistos_.contains(c)) return;
        comprobantesVistos_.insert(c);
        // leftJustified pads a short code to two characters without cutting a longer one, so "F"
        // gives the key "CG011F ".
        const QString clave = QStringLiteral("CG011") + c.leftJustified(2);
        if (!LeeTabla(clave, cn_).trimmed().isEmpty()) return;
        if (!siComprobantes_) {
            if (!port_.Pregunta(QStringLiteral("Cód.Comprobante ") + c + QStringLiteral(" No Existe. \n") +
                                    QStringLiteral("Desea agregar los Cód.Comprobantes Inexistentes?"),
                                pol_.titulo, false))
                return;
            siComprobantes_ = true;
        }
        // The unit's result is ignored: a voucher code that could not be created does not stop the
        // control pass. The new row is a fixed default padded to 100 characters.
        UnidadDeTrabajo(cn_, SinTransaccion::Sigue, [&] {
            const AltaDeMaestro alta(cn_);
            if (!LeeTabla(clave, cn_).trimmed().isEmpty()) return true;
            return GrabaClave(
                clave, (QString(25, u' ') + QStringLiteral("     N  NNNNNNNNN")).leftJustified(100), cn_);
        });
    }

    // Version 6 only: the masters and voucher codes the file names, and the entries that exist.
    bool Controla() {
        // Revisa has already checked the format, so this pass reads as version 6 without a reason
        // and skips unreadable records and records out of the date windows.
        archivo_.Rebobina();
        QString anterior;
        for (qint64 i = 0; i < archivo_.Registros(); ++i) {
            std::optional<RegistroLeido> l = LeeRegistroIntercambio(archivo_.Siguiente(), '6', velk_);
            if (!l || FueraDeFecha(l->r.FECHA)) continue;
            RegistroAsiento& r = l->r;
            // The accounts created so far are counted even when the run ends here, because those
            // creations stay.
            if (!AseguraMaestros(r, true)) {
                res_.altaCuentas = maestros_.altas;
                return false;
            }
            const QString clave = ClaveEntrada(r);
            // The existence question is asked once for each run of consecutive records of one
            // entry, and only without renumbering. Going on leaves the existing entry to the
            // import pass, where NumeroDado gives it no number and its records are rejected.
            if (!p_.renumera && clave != anterior) {
                Recordset rs;
                if (ExisteAsiento(cn_, r.FECHA, r.ASIENTO, f_.cabecera, rs) &&
                    !port_.Pregunta(QStringLiteral("Asiento ") + FechaClave(r.FECHA) + u' ' +
                                        r.ASIENTO.trimmed() +
                                        QStringLiteral(" Ya Existe.\nContinua Importación?"),
                                    pol_.titulo, false))
                    return false;
            }
            anterior = clave;
            if (pol_.creaComprobantes) {
                ControlaComprobante(r.CODIGO);
                ControlaComprobante(r.CODIGOC);
            }
            // The stop request is checked after each record.
            if (Detenido()) return false;
        }
        res_.altaCuentas = maestros_.altas;
        return true;
    }

    // The file is opened, and truncated, at the first rejection of each attempt. anulados is
    // counted before the write; failing to open the file or a short write ends the unit.
    bool Rechaza(const QByteArray& registro) {
        if (!rechazos_.isOpen()) {
            rechazos_.setFileName(ArchivoRechazos(Sesion().DirectorioEmpresa));
            if (!rechazos_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                port_.Mensaje(QStringLiteral("No se pudo crear el archivo ") + rechazos_.fileName(),
                              Icono::Error, pol_.titulo);
                return false;
            }
        }
        ++res_.anulados;
        return rechazos_.write(registro) == registro.size();
    }

    // The file's user stamps are kept only when the policy allows it and they are not blank; dates
    // of zero become now.
    void Sellos(QString& usuario, Fecha& alta, QString& usrModi, Fecha& modi, Fecha ahora) const {
        if (!pol_.usuariosDelArchivo || usuario.trimmed().isEmpty()) usuario = UsuarioSello();
        if (!pol_.usuariosDelArchivo || usrModi.trimmed().isEmpty()) usrModi = UsuarioSello();
        if (alta == 0) alta = ahora;
        if (modi == 0) modi = ahora;
    }

    // A header built from a version-3 line: its voucher fields come from the line's, REVERSION is
    // "N", and the movement date is the entry date.
    static RegistroAsiento CabeceraDeLinea(const RegistroAsiento& r) {
        RegistroAsiento h = r;
        h.CODIGOC = r.CODIGO;
        h.CASAC = r.CASA;
        h.NUMEROC = r.NUMERO;
        h.REVERSION = QStringLiteral("N");
        h.FECHAMOVC = r.FECHA;
        return h;
    }

    // The entries whose lines do not add up stay in the result, with one message listing them.
    void InformaDesbalanceados() {
        // Each entry holds the sum of its lines' IMPSLOCAL as PreparaImportes set it; an entry
        // whose sum is zero is balanced and is dropped.
        std::erase_if(res_.desbalanceados,
                      [](const AsientoDesbalanceado& a) { return a.diferencia.EsCero(); });
        if (res_.desbalanceados.empty()) return;
        QString texto = QStringLiteral("Asientos Desbalanceados: %1").arg(res_.desbalanceados.size());
        for (const AsientoDesbalanceado& a : res_.desbalanceados)
            texto += u'\n' + FechaDiaMesAnio(a.fecha) + u' ' + a.asiento + QStringLiteral(" Diferencia ") +
                     a.diferencia.Texto(2);
        port_.Mensaje(texto, Icono::Exclamacion, pol_.titulo);
    }

    // The header is taken by value, so the record the caller passed is left as it was; the audit
    // key is the date key followed by the given number.
    bool GrabaCabecera(RegistroAsiento h, const QString& numero) {
        h.ASIENTO = numero;
        if (!pol_.origen.isEmpty()) h.ORIGEN = pol_.origen;
        Sellos(h.USUARIOC, h.FECALTAC, h.USRMODIC, h.FECMODIC, Ahora());
        Recordset rs;
        if (!ABMCabeceraAsiento(cn_, rs, QStringLiteral("I"), h, f_.cabecera)) return false;
        Audita(cn_, p_.menu, QStringLiteral("N"), FechaClave(h.FECHA) + numero, {}, f_.cabecera);
        return true;
    }

    // Masters are ensured without a question: version 6 already asked in Controla, and other
    // formats create them silently.
    bool GrabaRenglon(RegistroAsiento r, const QString& numero, Contabilizacion& contabilizacion) {
        r.ASIENTO = numero;
        if (!AseguraMaestros(r, false)) return false;
        r.CCOSTO = r.CCOSTO.trimmed();
        r.ANEGOC = r.ANEGOC.trimmed();
        if (r.FAJUSTE == 0) r.FAJUSTE = r.FECHA;
        // Tax amounts are cleared for families that are not books and for lines without a
        // subledger.
        if (!f_.libros || r.SUBDIARIO.trimmed().isEmpty()) {
            for (Importe* i : {&r.NETOGRAVADO, &r.NOGRAVADO, &r.IMPINTERNO, &r.IVA, &r.IVANOINS, &r.PRECIVA,
                               &r.PERCIBTOS, &r.RETIVA})
                *i = Importe();
            r.FECEMISION = 0;
            r.TASAIVA = 0;
        }
        // Families that are not books keep no book fields at all.
        if (!f_.libros) {
            r.SUBDIARIO.clear();
            r.LETRA.clear();
            r.FECHAMOV = 0;
            r.IMPORTE = Importe();
        }
        Sellos(r.USUARIO, r.FECALTA, r.USRMODI, r.FECMODI, Ahora());
        // PreparaImportes must run before IMPSLOCAL is added to the entry's sum below.
        PreparaImportes(r);
        const QString entrada = FechaClave(r.FECHA) + u'|' + numero;
        // The entry's first line opens its slot in desbalanceados and later lines add to it; the
        // key uses the given number, so renumbered entries are tracked by their new number.
        const auto suma = indiceSumas_.constFind(entrada);
        if (suma == indiceSumas_.cend()) {
            indiceSumas_.insert(entrada, res_.desbalanceados.size());
            res_.desbalanceados.push_back({f_.tipo, r.FECHA, numero, r.IMPSLOCAL});
        } else {
            res_.desbalanceados[*suma].diferencia += r.IMPSLOCAL;
        }
        Recordset rs;
        if (!ABMRenglonAsiento(cn_, rs, QStringLiteral("I"), r, f_.renglones)) return false;
        // Postings are collected here and applied once, by Contabilizacion::Aplica, at the end of
        // the unit.
        contabilizacion.Agrega(QStringLiteral("A"), r.DH, r.IMPLOCAL, r.IMPEXTR, r.CUENTA, r.CCOSTO, f_.tipo);
        Audita(cn_, p_.menu, QStringLiteral("N"), FechaClave(r.FECHA) + numero + r.RNG.trimmed(), {},
               f_.renglones);
        ++res_.agregados;
        return true;
    }

    // The number an entry of the file gets: empty when the entry is rejected.
    std::optional<QString> NumeroDado(const RegistroLeido& l) {
        const RegistroAsiento& r = l.r;
        const QString clave = ClaveEntrada(r);
        const auto it = mapa_.constFind(clave);
        // Every record of an entry gets the same answer, including the empty number of a rejected
        // entry.
        if (it != mapa_.cend()) return *it;
        QString numero;
        // aceptadas_ counts accepted entries. Once it reaches the cap (with a cap of 20000, at the
        // 20001st entry), each new entry either ends the run or, after a yes, gets an empty number
        // and is rejected; the question is asked again for every such entry.
        if (aceptadas_ >= p_.topeAsientos) {
            const QString tope = QStringLiteral("Asiento ") + FechaClave(r.FECHA) + u' ' +
                                 r.ASIENTO.trimmed() + QStringLiteral(" Supera Tope");
            if (!p_.preguntaTope) {
                res_.superaTope = true;
                port_.Mensaje(tope + QStringLiteral(" de %1 Asientos").arg(p_.topeAsientos),
                              Icono::Exclamacion, pol_.titulo);
                return std::nullopt;
            }
            if (!port_.Pregunta(tope + QStringLiteral("\nContinua Importación?"), pol_.titulo, false))
                return std::nullopt;
        } else if (!entradasInvalidas_.contains(clave)) {
            Recordset rs;
            if (p_.renumera) {
                // No number means the numbering could not be had: the unit ends (and is repeated
                // when another workstation held it), never a rejected entry.
                numero = ProximoNumero(cn_, r.FECHA, r.ASIENTO, f_.cabecera);
                if (numero.isEmpty()) return std::nullopt;
            } else if (!ExisteAsiento(cn_, r.FECHA, r.ASIENTO, f_.cabecera, rs))
                numero = r.ASIENTO.trimmed();
        }
        // The number is stored before the header is written; a failed header ends the unit, so the
        // stored number never outlives it.
        mapa_.insert(clave, numero);
        if (numero.isEmpty()) return numero;
        ++aceptadas_;
        ++res_.movtosLeidos;
        ++res_.movtos;
        // For formats other than 3, the header is written here from the entry's first record.
        if (p_.formato != '3' && !GrabaCabecera(r, numero)) return std::nullopt;
        // A version-3 entry without its "0000" record: its header comes from its first line.
        if (p_.formato == '3' && !conCabecera_.contains(clave) && !GrabaCabecera(CabeceraDeLinea(r), numero))
            return std::nullopt;
        return numero;
    }

    // One unit with SinTransaccion::Rechaza; the lambda resets every piece of per-attempt state,
    // because a repeated attempt starts from the first record again.
    bool Importa() {
        const int altasPrevias = maestros_.altas;
        const bool ok = UnidadDeTrabajo(cn_, SinTransaccion::Rechaza, [&] {
            // A unit repeated after a conflict starts over: what it created was rolled back.
            maestros_.Olvida();
            // Accounts created in a rolled-back attempt are no longer counted.
            maestros_.altas = altasPrevias;
            mapa_.clear();
            renglones_.clear();
            cabeceras_.clear();
            indiceSumas_.clear();
            aceptadas_ = 0;
            // The accounts counted by Controla survive the reset of the result.
            const int altas = res_.altaCuentas;
            res_ = {};
            res_.altaCuentas = altas;
            // Closing the file makes Rechaza reopen and truncate it, so a repeated attempt does
            // not keep the rejections of the last one.
            if (rechazos_.isOpen()) rechazos_.close();
            Contabilizacion contabilizacion;
            archivo_.Rebobina();
            for (qint64 i = 0; i < archivo_.Registros(); ++i) {
                const QByteArray registro = archivo_.Siguiente();
                const std::optional<RegistroLeido> l = Lee(registro, i);
                if (!l) {
                    FormatoNoCoincide();
                    return false;
                }
                if (FueraDeFecha(l->r.FECHA)) {
                    ++res_.fueraDeFecha;
                    continue;
                }
                const std::optional<QString> numero = NumeroDado(*l);
                // An empty optional means the cap was refused, no number could be had or a header
                // failed, and each of these ends the unit.
                if (!numero) return Interrumpe();
                if (numero->isEmpty()) {
                    if (!Rechaza(registro)) return false;
                    continue;
                }
                if (l->soloCabecera) {
                    // One header per entry: a repeated header record is rejected.
                    if (cabeceras_.contains(ClaveEntrada(l->r))) {
                        if (!Rechaza(registro)) return false;
                        continue;
                    }
                    cabeceras_.insert(ClaveEntrada(l->r));
                    if (!GrabaCabecera(l->r, *numero)) return false;
                } else {
                    // The line key is date, given number and line number; a repeated line is
                    // rejected on its own, without its entry.
                    const QString renglon =
                        FechaClave(l->r.FECHA) + u'|' + *numero + u'|' + l->r.RNG.trimmed();
                    if (renglones_.contains(renglon)) {
                        if (!Rechaza(registro)) return false;
                        continue;
                    }
                    renglones_.insert(renglon);
                    if (!GrabaRenglon(l->r, *numero, contabilizacion)) return Interrumpe();
                }
                // Events are let through on records 0, 256, 512 and so on, so that a stop request
                // can arrive.
                if (i % 256 == 0) port_.DejaPasarEventos();
                if (Detenido()) return Interrumpe();
            }
            // Adds only the accounts created in this attempt to the count carried over from
            // Controla.
            res_.altaCuentas += maestros_.altas - altas;
            // The postings are applied and the rejected-records file flushed inside the unit, so a
            // failure of either rolls back everything.
            return contabilizacion.Aplica(cn_) && (!rechazos_.isOpen() || rechazos_.flush());
        });
        // The file is closed whatever the unit's result.
        if (rechazos_.isOpen()) rechazos_.close();
        if (!ok) res_.interrumpido = true;
        return ok;
    }

    Conexion& cn_;
    const FamiliaAsiento& f_;
    const PedidoImportacion& p_;
    const PoliticaImportacion& pol_;
    ResultadoImportacion& res_;
    Maestros maestros_;
    Interaccion& port_;
    const bool velk_;
    ArchivoIntercambio archivo_;
    QFile rechazos_;
    QSet<QString> entradasInvalidas_;
    QSet<QString> comprobantesVistos_;
    QHash<QString, QString> mapa_;
    QSet<QString> renglones_;
    QSet<QString> conCabecera_; // version-3 entries with a header record
    QSet<QString> cabeceras_;   // version-3 header records written
    QHash<QString, size_t> indiceSumas_;
    qint64 registroMalo_ = 0;
    QString motivo_;
    int aceptadas_ = 0;
    bool siCuentas_ = false, siCCostos_ = false, siANegocios_ = false, siComprobantes_ = false;
};

} // namespace

// Nothing is put between the two parts, so the directory must already end with its separator.
QString ArchivoRechazos(const QString& directorioEmpresa) {
    return directorioEmpresa + QStringLiteral("QMTRECH.DAT");
}

// For example, 3 gives "3 registros rechazados en " followed by the rejected-records path.
QString AvisoRechazos(int anulados, const QString& directorioEmpresa) {
    return QStringLiteral("%1 registros rechazados en ").arg(anulados) + ArchivoRechazos(directorioEmpresa);
}

bool ImportaAsientos(Conexion& cn, const PedidoImportacion& pedido, ResultadoImportacion& resultado) {
    // The result is cleared first, so a caller's earlier counts never carry over into this run.
    resultado = {};
    QString tipo = pedido.tipo;
    // The "QUIV" variant takes the books' entries into the pending tables, unposted.
    if (tipo == u"AS" && Sesion().Parametros.CodigoVariante.trimmed() == u"QUIV") tipo = QStringLiteral("AT");
    const FamiliaAsiento* f = FamiliaDeTipo(tipo);
    // An unknown type returns false without a message and without marking the result as
    // interrupted.
    if (!f) return false;
    return Importacion(cn, *f, pedido, resultado).Ejecuta();
}
