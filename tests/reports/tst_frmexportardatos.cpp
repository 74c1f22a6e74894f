// The export screen against a central service on the private MariaDB server, over a
// practice database of the run's engine: the gate for professionals, the list with this
// database's dates, the ticks, the run with its files and registry rows, and its failures.
#include "reports/exportacion.h"
#include "reports/frmexportardatos.h"
#include "tests/common/abm_prueba.h"
#include "tests/common/central.h"
#include "tests/reports/datosexportacion.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/platform/programa.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/shell/remoto.h"
#include "reports/archivoexportacion.h"
#include "reports/registrocopias.h"

#include <QApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

#include <sys/stat.h>

using namespace ModZelt;

namespace {

const QString BaseA = QStringLiteral("practica_a");
const QString BaseB = QStringLiteral("practica_b");
const QString Hecho = QStringLiteral("Operación realizada");

QString Hoy() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

QString Archivo(const QString& leyenda, const QDate& dia = QDate::currentDate()) {
    return QDir(ArchivoExportacion::CarpetaCopias())
        .filePath(dia.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') + leyenda +
                  QStringLiteral(".txt"));
}

QString Lee(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

class TestFrmExportarDatos : public QObject, AbmPrueba::Escenario<frmExportarDatos> {
    Q_OBJECT
    std::unique_ptr<ServicioCentral> central;

    FlexGrid* Flex() { return f->Flex; }
    QString Celda(int fila, int columna) { return Flex()->TextMatrix(fila, columna); }
    QStringList Leyendas() {
        QStringList r;
        for (int i = 1; i < Flex()->Rows(); ++i)
            r << Celda(i, frmExportarDatos::ColDatos);
        return r;
    }
    QStringList Fechas() {
        QStringList r;
        for (int i = 1; i < Flex()->Rows(); ++i)
            r << Celda(i, frmExportarDatos::ColFecha);
        return r;
    }
    QList<bool> Marcas() {
        QList<bool> r;
        for (int i = 1; i < Flex()->Rows(); ++i)
            r << f->Marcada(i);
        return r;
    }
    void Clic(int fila) {
        Flex()->scrollTo(Flex()->model()->index(fila - 1, frmExportarDatos::ColDatos));
        const QRect r = Flex()->visualRect(Flex()->model()->index(fila - 1, frmExportarDatos::ColDatos));
        QVERIFY(r.isValid());
        QTest::mouseClick(Flex()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The registry rows of one database: (set, Id).
    QList<std::pair<int, int>> Registro(const QString& base) {
        QList<std::pair<int, int>> r;
        for (const FilaCopia& c : central->Copias())
            if (c.baseDeDatos == base) r.append({c.idBackupTabla, c.id});
        std::sort(r.begin(), r.end());
        return r;
    }
    // A registry row written straight into the central database.
    void Copia(int id, int conjunto, const QString& base, const char* fechaHora) {
        central->Admin(QStringLiteral("INSERT INTO %1.nBackupRegistros (Id, IdUsuario, IdBackupTabla, "
                                      "BaseDeDatos, FechaHora) VALUES (?, 1, ?, ?, ?)")
                           .arg(central->BaseIngresos()),
                       {id, conjunto, base, QString::fromLatin1(fechaHora)});
    }
    void Acepta() { Pulsa("cmdAgregar"); }

  private slots:
    void initTestCase() {
        AbreEntorno();
        central = std::make_unique<ServicioCentral>();
    }
    void cleanupTestCase() {
        CierraCaso();
        entorno.reset();
        central.reset();
    }
    void init() {
        PreparaCaso();
        central->EscribeConfiguracion();
        central->Reinicia();
        central->OfreceConjuntos({{1, "Grupos de Alimentos", "nAlimentosGrupos"},
                                  {2, "Feriados", "Feriados"},
                                  {3, "Sugerencias", "Sugerencias"},
                                  {4, "Alimentos en minúsculas", "nalimentos"},
                                  {5, "Composición de Alimentos", "AlimentosComponentes"}});
        BaseDeDatosWeb = BaseA;
        IpLocal = QStringLiteral("10.0.0.1");
        DatosExportacion::Carga();
        QDir(ArchivoExportacion::CarpetaCopias()).removeRecursively();
    }
    void cleanup() { CierraCaso(); }

    void pantalla() {
        Abre();
        QCOMPARE(f->windowTitle(), QStringLiteral(" Exportar Datos"));
        QCOMPARE(f->size(), QSize(377, 489));
        QCOMPARE(f->Label2->text(), QStringLiteral(" Proceso Inactivo."));
        QVERIFY(f->Label1->text().isEmpty());
        QVERIFY(f->Image2->isVisibleTo(f) && !f->Image3->isVisibleTo(f) && !f->Image1->isVisibleTo(f));
        QCOMPARE(f->cmdAdd->toolTip(), QStringLiteral("Seleccionar Todos"));
        QCOMPARE(f->XpBs2->toolTip(), QStringLiteral("Quitar Selección"));
        QCOMPARE(f->Label3->text(), QStringLiteral(" Seleccionar Todos."));
        QCOMPARE(f->Label4->text(), QStringLiteral(" Quitar Selección."));
        QCOMPARE(f->cmdAgregar->text(), QStringLiteral("&Aceptar"));
        QCOMPARE(f->cmdSalir->text(), QStringLiteral("&Salir"));
        QCOMPARE(Celda(0, frmExportarDatos::ColDatos), QStringLiteral("Datos"));
        QCOMPARE(Celda(0, frmExportarDatos::ColFecha), QStringLiteral("Ult. BackUp"));
        for (int c : {0, 4, 5})
            QCOMPARE(Flex()->ColWidth(c), 0);
        QCOMPARE(Flex()->ColWidth(frmExportarDatos::ColTilde), 300);
        QVERIFY(msg->vistos.isEmpty());
        // The professional's rights of the shipped module catalogue allow the export.
        QVERIFY(f->cmdAgregar->isEnabled());
    }

    void lista() {
        // The dates are this database's: another's export of set 2 does not show.
        Copia(7, 1, BaseA, "2024-03-05 10:20:00");
        Copia(8, 2, BaseB, "2024-03-06 11:00:00");
        Abre();
        QCOMPARE(Leyendas(), (QStringList{"Grupos de Alimentos", "Feriados", "Sugerencias",
                                          "Alimentos en minúsculas", "Composición de Alimentos"}));
        QCOMPARE(Fechas(), (QStringList{"05/03/2024", "", "", "", ""}));
        QCOMPARE(Celda(2, frmExportarDatos::ColClave), QStringLiteral("Feriados"));
        QCOMPARE(Celda(2, frmExportarDatos::ColId), QStringLiteral("2"));
        // Rows striped from the first column.
        QCOMPARE(Flex()->Fondo(2, 0), ColorFranja);
        QCOMPARE(Flex()->Fondo(2, frmExportarDatos::ColDatos), ColorFranja);
    }

    void listaCorta_data() {
        QTest::addColumn<int>("conjuntos");
        QTest::addColumn<int>("filas");
        QTest::newRow("ninguno") << 0 << 1;
        QTest::newRow("uno") << 1 << 2;
        QTest::newRow("dos") << 2 << 2;
    }
    void listaCorta() {
        QFETCH(int, conjuntos);
        QFETCH(int, filas);
        // One set listed keeps the blank row below it; none leaves only a blank row.
        QVector<ServicioCentral::Ofrecido> o{{1, "Grupos de Alimentos", "nAlimentosGrupos"},
                                             {2, "Feriados", "Feriados"}};
        central->OfreceConjuntos(o.mid(0, conjuntos));
        Abre();
        QCOMPARE(Flex()->Rows() - 1, filas);
        // "Seleccionar Todos" ticks the blank row too; the run passes it by.
        f->cmdAdd->click();
        QCOMPARE(Marcas(), QList<bool>(filas, true));
        Acepta();
        QCOMPARE(msg->Textos(), QStringList{Hecho});
        QCOMPARE(Registro(BaseA).size(), conjuntos);
        QCOMPARE(Marcas(), QList<bool>(filas, false));
    }

    void marcas() {
        Abre();
        Clic(2);
        Clic(4);
        QCOMPARE(Marcas(), (QList<bool>{false, true, false, true, false}));
        Clic(2);
        QCOMPARE(Marcas(), (QList<bool>{false, false, false, true, false}));
        f->cmdAdd->click();
        QCOMPARE(Marcas(), QList<bool>(5, true));
        f->XpBs2->click();
        QCOMPARE(Marcas(), QList<bool>(5, false));
        // The tick is the hidden picture, centred.
        Clic(3);
        Flex()->Row(3);
        Flex()->Col(frmExportarDatos::ColTilde);
        QCOMPARE(Flex()->CellPicture().toImage(), frmExportarDatos::Tilde().toImage());
        QCOMPARE(f->Image1->pixmap().toImage(), frmExportarDatos::Tilde().toImage());
    }

    void exporta() {
        Ejecuta(QStringLiteral("DELETE FROM nRecomendacionesDetalles"));
        Copia(7, 3, BaseA, "2024-03-05 10:20:00");
        Copia(9, 1, BaseB, "2024-03-06 11:00:00");
        Abre();
        // What the labels show while a file is written.
        QStringList vistos;
        msg->alVer = [&](const QString&) { vistos << f->Label2->text() << f->Label1->text(); };
        f->cmdAdd->click();
        Acepta();
        QCOMPARE(msg->Textos(), QStringList{Hecho});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbInformation);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QCOMPARE(vistos, (QStringList{" Proceso Inactivo", ""}));
        QCOMPARE(Marcas(), QList<bool>(5, false));
        QVERIFY(f->Image2->isVisibleTo(f) && !f->Image3->isVisibleTo(f));

        // One file per set with rows, under its caption; the empty set and the row that
        // names no key write none.
        QCOMPARE(QDir(ArchivoExportacion::CarpetaCopias()).entryList(QDir::Files),
                 (QStringList{QFileInfo(Archivo("Composición de Alimentos")).fileName(),
                              QFileInfo(Archivo("Feriados")).fileName(),
                              QFileInfo(Archivo("Grupos de Alimentos")).fileName()}));
        QCOMPARE(Lee(Archivo("Grupos de Alimentos")),
                 QStringLiteral("Codigo\tDescripcion\r\n2\tCarnes\r\n1\tLácteos\r\n"));
        QVERIFY(Lee(Archivo("Composición de Alimentos"))
                    .startsWith(QStringLiteral(
                        "Codigo\tDescripcion\tReservado\tEnergía\tProteínas\tSodio `Na`\r\n")));

        // A registry row per set with a key, the empty one too, keeping its Id; none for
        // the row of no key; the other database's row untouched.
        QCOMPARE(Registro(BaseA), (QList<std::pair<int, int>>{{1, 10}, {2, 11}, {3, 7}, {5, 12}}));
        QCOMPARE(Registro(BaseB), (QList<std::pair<int, int>>{{1, 9}}));
        for (const FilaCopia& c : central->Copias())
            if (c.baseDeDatos == BaseA) {
                QCOMPARE(c.idUsuario, 1);
                QCOMPARE(c.fechaHora.date(), QDate::currentDate());
            }
        // The list is read again with the new dates.
        QCOMPARE(Fechas(), (QStringList{Hoy(), Hoy(), Hoy(), "", Hoy()}));
    }

    void segundaVez() {
        Abre();
        Clic(1);
        Acepta();
        const auto antes = Registro(BaseA);
        QCOMPARE(antes.size(), 1);
        // The same day again: the file is written anew, the registry row keeps its Id.
        Ejecuta(QStringLiteral("DELETE FROM nAlimentosGrupos WHERE IdGrupo = 2"));
        Clic(1);
        Acepta();
        QCOMPARE(msg->Textos(), (QStringList{Hecho, Hecho}));
        QCOMPARE(Lee(Archivo("Grupos de Alimentos")),
                 QStringLiteral("Codigo\tDescripcion\r\n1\tLácteos\r\n"));
        QCOMPARE(Registro(BaseA), antes);
        QCOMPARE(central->Copias().size(), 1);
        // A file of another day stays beside it.
        QFile::copy(Archivo("Grupos de Alimentos"), Archivo("Grupos de Alimentos", QDate(2020, 1, 1)));
        Clic(1);
        Acepta();
        QCOMPARE(QDir(ArchivoExportacion::CarpetaCopias()).entryList(QDir::Files).size(), 2);
    }

    void sinMarcas() {
        // No tick: the folder is made, the list read again, and nothing else.
        Abre();
        Copia(7, 2, BaseA, "2024-03-05 10:20:00");
        Acepta();
        QCOMPARE(msg->Textos(), QStringList{Hecho});
        QVERIFY(QDir(ArchivoExportacion::CarpetaCopias()).exists());
        QVERIFY(QDir(ArchivoExportacion::CarpetaCopias()).entryList(QDir::Files).isEmpty());
        QCOMPARE(Fechas(), (QStringList{"", "05/03/2024", "", "", ""}));
    }

    // The files hold patient data: under the usual umask (022) each export file is its
    // owner's only (0600) and so is Copias (0700), whether the folder is missing, was laid
    // out open to all (as a build makes it) or holds an earlier file open to all.
    void soloDelDuenio_data() {
        QTest::addColumn<bool>("carpeta");  // Copias there before, mode 0755
        QTest::addColumn<bool>("anterior"); // today's file there before, mode 0644
        QTest::newRow("carpeta que falta") << false << false;
        QTest::newRow("carpeta abierta a todos") << true << false;
        QTest::newRow("archivo anterior abierto a todos") << true << true;
    }
    void soloDelDuenio() {
        QFETCH(bool, carpeta);
        QFETCH(bool, anterior);
        const QFileDevice::Permissions abierta =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        const QString archivo = Archivo("Grupos de Alimentos");
        if (carpeta) {
            QVERIFY(QDir().mkpath(ArchivoExportacion::CarpetaCopias()));
            QVERIFY(QFile::setPermissions(ArchivoExportacion::CarpetaCopias(), abierta));
        }
        if (anterior) {
            QFile f(archivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("anterior");
            f.close();
            QVERIFY(QFile::setPermissions(archivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        Abre();
        Clic(1);
        const mode_t antes = umask(022);
        Acepta();
        umask(antes);
        QCOMPARE(msg->Textos(), QStringList{Hecho});
        // The owner's bits as this process sees them aside.
        const auto ajenos = [](const QString& ruta) {
            return QFileInfo(ruta).permissions() &
                   ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        };
        QCOMPARE(ajenos(ArchivoExportacion::CarpetaCopias()),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(ajenos(archivo), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(Lee(archivo), QStringLiteral("Codigo\tDescripcion\r\n2\tCarnes\r\n1\tLácteos\r\n"));
        QCOMPARE(QDir(ArchivoExportacion::CarpetaCopias()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(archivo).fileName()});
    }

    void leyendaQueNoEsArchivo_data() {
        QTest::addColumn<QString>("leyenda");
        QTest::newRow("barra") << "../Pacientes";
        QTest::newRow("barra invertida") << "a\\b";
        QTest::newRow("puntos") << "..";
    }
    void leyendaQueNoEsArchivo() {
        QFETCH(QString, leyenda);
        central->OfreceConjuntos({{1, "Feriados", "Feriados"},
                                  {2, leyenda, "nAlimentosGrupos"},
                                  {3, "Sugerencias", "Sugerencias"}});
        Abre();
        f->cmdAdd->click();
        Acepta();
        // The run stops at that set, naming it, and writes nothing outside Copias.
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QVERIFY2(msg->Ultimo().texto.contains(QStringLiteral("nAlimentosGrupos")),
                 qPrintable(msg->Ultimo().texto));
        QCOMPARE(QDir(entorno->Carpeta()).entryList(QDir::Files).filter(QStringLiteral(".txt")),
                 QStringList());
        QCOMPARE(QDir(ArchivoExportacion::CarpetaCopias()).entryList(QDir::Files),
                 QStringList{QFileInfo(Archivo("Feriados")).fileName()});
        QCOMPARE(Registro(BaseA), (QList<std::pair<int, int>>{{1, 1}}));
        // Everything stays as the failure left it.
        QCOMPARE(f->Label2->text(), QStringLiteral(" Exportando Datos:"));
        QCOMPARE(f->Label1->text(), QStringLiteral(" Feriados"));
        QVERIFY(f->Image3->isVisibleTo(f));
        QCOMPARE(Marcas(), (QList<bool>{true, true, true}));
        QCOMPARE(Fechas(), (QStringList{"", "", ""}));
        QVERIFY(!QApplication::overrideCursor());
    }

    void registroFallido() {
        // The registry's delete and insert are one: a refused insert keeps the old row.
        Copia(7, 1, BaseA, "2024-03-05 10:20:00");
        central->AdminDirecto(
            QStringLiteral("CREATE TRIGGER %1.falla BEFORE INSERT ON %1.nBackupRegistros FOR EACH "
                           "ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'fallo forzado'")
                .arg(central->BaseIngresos()));
        Abre();
        Clic(1);
        Acepta();
        central->AdminDirecto(QStringLiteral("DROP TRIGGER %1.falla").arg(central->BaseIngresos()));
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY2(msg->Ultimo().texto.contains(QStringLiteral("fallo forzado")),
                 qPrintable(msg->Ultimo().texto));
        const QVector<FilaCopia> copias = central->Copias();
        QCOMPARE(copias.size(), 1);
        QCOMPARE(copias[0].id, 7);
        QCOMPARE(copias[0].fechaHora, QDateTime(QDate(2024, 3, 5), QTime(10, 20)));
        QVERIFY(f->Marcada(1));
    }

    void sentenciaFallida() {
        // A statement the database refuses ends the run with its text; the sets before it
        // stay exported.
        central->OfreceConjuntos(
            {{1, "Feriados", "Feriados"}, {2, "Grupos de Alimentos", "nAlimentosGrupos"}});
        Ejecuta(QStringLiteral("ALTER TABLE nAlimentosGrupos RENAME TO nAlimentosGruposX"));
        Abre();
        f->cmdAdd->click();
        Acepta();
        Ejecuta(QStringLiteral("ALTER TABLE nAlimentosGruposX RENAME TO nAlimentosGrupos"));
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY2(msg->Ultimo().texto.contains(QStringLiteral("nAlimentosGrupos")),
                 qPrintable(msg->Ultimo().texto));
        QCOMPARE(Registro(BaseA), (QList<std::pair<int, int>>{{1, 1}}));
        QVERIFY(QFile::exists(Archivo("Feriados")));
        QCOMPARE(Marcas(), (QList<bool>{true, true}));
    }

    void noProfesional() {
        // Anyone else is refused before any connection is made.
        CategoriaUsuario = QStringLiteral("Administrativos");
        Abre();
        QCOMPARE(msg->Textos(),
                 QStringList{QStringLiteral("El usuario no posee permisos para esta función.")});
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QCOMPARE(msg->Ultimo().titulo, TituloMensajes);
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("TaveloExportarIngresos")));
        QVERIFY(!f->cmdAgregar->isEnabled());
        QVERIFY(f->isVisible());
        QVERIFY(Leyendas().join(QString()).isEmpty());
        f->cmdAdd->click();
        Acepta();
        QCOMPARE(msg->vistos.size(), 1);
        QVERIFY(central->Copias().isEmpty());
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
    }

    void centralInaccesible() {
        // A central service that does not answer: its description, and no export.
        auto s = Configuracion();
        s->setValue(QLatin1String(ClavePuertoCentral), 1);
        s->sync();
        Abre();
        central->EscribeConfiguracion();
        QCOMPARE(msg->vistos.size(), 1);
        QCOMPARE(msg->Ultimo().estilo, Msg::vbCritical);
        QVERIFY(!msg->Ultimo().texto.isEmpty());
        QVERIFY(!f->cmdAgregar->isEnabled());
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("TaveloExportarIngresos")));
    }

    void derechos_data() {
        QTest::addColumn<QVariant>("guardar");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("permitido") << QVariant(1) << true;
        QTest::newRow("negado") << QVariant(0) << false;
        QTest::newRow("nulo") << QVariant() << false;
    }
    void derechos() {
        QFETCH(QVariant, guardar);
        QFETCH(bool, habilitado);
        AbmPrueba::Derechos(QStringLiteral("frmExportarDatos"), guardar, 1, 1, 1);
        Abre();
        QCOMPARE(f->cmdAgregar->isEnabled(), habilitado);
        QVERIFY(f->cmdAdd->isEnabled() && f->XpBs2->isEnabled() && f->cmdSalir->isEnabled());
    }

    void conjuntosDelServicio() {
        // The central set-up offers the 38 keys in their order, under captions that are
        // file names.
        central->RestableceConjuntos();
        ConexionCentral c(NombreBaseIngresos(), QStringLiteral("prueba-ingresos"));
        const auto ofrecidos = RegistroCopias::LeeConjuntos(c.Base(), BaseA);
        QStringList claves, leyendas;
        for (const auto& o : ofrecidos) {
            claves << o.nombreTabla;
            leyendas << o.tabla;
            QVERIFY2(ArchivoExportacion::NombreValido(o.tabla), qPrintable(o.tabla));
        }
        QStringList esperadas;
        for (const auto& x : Exportacion::Conjuntos())
            esperadas << x.clave;
        QCOMPARE(claves, esperadas);
        QCOMPARE(QSet<QString>(leyendas.begin(), leyendas.end()).size(), 38);
    }

    void cuentaDelConsultorio() {
        if (!Prueba::EnMariaDB()) QSKIP("la cuenta del consultorio vive en MariaDB");
        // Logged in with a practice account, the pivots are made with its own rights.
        LiberaConexion();
        CodigoEdicion = 3;
        ReiniciaRemoto();
        QVERIFY(ChequeaMySQL(central->usuario, central->clave));
        for (const char* clave :
             {"AlimentosComponentes", "nIngestasRecomendadas", "TablaCalculos", "PacientesDetalles"})
            QVERIFY(Exportacion::SentenciaConjunto(QString::fromLatin1(clave)));
        QVERIFY(ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nIngestasAgrupada")).toInt() > 0);
        LiberaConexion();
        CodigoEdicion = 0;
        // The practice database of the run again, for the cases after this one.
        entorno.reset();
        AbreEntorno();
    }

    // The list with two sets ticked, and after the run, every text whole (saved for the
    // documentation when TAVELO_CAPTURAS names a folder).
    void capturas() {
        central->RestableceConjuntos();
        Copia(1, 2, BaseA, "2024-03-05 10:20:00");
        Copia(2, 14, BaseA, "2024-02-28 09:00:00");
        Abre();
        Clic(1);
        Clic(3);
        Clic(14);
        CAPTURA_ENTERA(f, QStringLiteral("exportar-antes"));
        Acepta();
        CAPTURA_ENTERA(f, QStringLiteral("exportar-despues"));
    }
};

QTEST_MAIN(TestFrmExportarDatos)
#include "tst_frmexportardatos.moc"
