/*
 * Describes the catalogue of laboratory analyses and builds its screen on top of CatalogoAgrupado.
 * The definition supplies the boxes, queries, delete check and report, and the constructor then
 * adds the "Mostrar" picker, the button for groups and the notes before Dispone places everything.
 * As with the group, the value of "Mostrar" lives in a hidden box: the steps that empty, show and
 * save a record call the base step first and then do the same for cboVer. After a change the list
 * is read again and its position restored.
 */
#include "clinical/frmanalisis.h"

#include "clinical/frmanalisisgrupo.h"

#include "core/base/mensajes.h"
#include "core/base/ventanas.h"
#include "core/screens/escala.h"
#include "core/screens/listacodigos.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace ModZelt;

namespace {

// These values index d.cajas, txtFields and lblLabels alike, so their order must match the list of
// boxes in DefinicionAnalisis. A box inserted in one place only would shift every later field.
enum Caja {
    CajaId,
    CajaDescripcion,
    CajaGrupo,
    CajaOrden,
    CajaReferencia,
    CajaDesde,
    CajaHasta,
    CajaActivo,
    CajaUnidad
};

// The analyses with their group's name; one whose group is gone is not listed.
const char* const ConGrupo =
    "SELECT nAnalisisLaboratorio.*, nAnalisisLaboratorioGrupo.Descripcion AS Grupo FROM nAnalisisLaboratorio "
    "INNER JOIN nAnalisisLaboratorioGrupo ON nAnalisisLaboratorio.IdGrupo = "
    "nAnalisisLaboratorioGrupo.IdGrupo";

DefinicionABM DefinicionAnalisis() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Analisis de Laboratorio");
    d.ancho = 11400;
    d.alto = 8700;
    d.tabla = QStringLiteral("nAnalisisLaboratorio");
    d.campoClave = QStringLiteral("IdAnalisis");
    d.tituloMarco = QStringLiteral("Analisis de Laboratorio");
    d.nombreLista = QStringLiteral("DG1");
    // The rows only reserve the lines the boxes are placed on.
    d.cajas = {CajaABM::De("Codigo :", "IdAnalisis", "N"),
               CajaABM::De("Descripción:", "Descripcion", "C").Fila(1),
               CajaABM::De("Grupo :", "IdGrupo", "C").Fila(2).Oculta(),
               CajaABM::De("Orden:", "Orden", "N").Fila(2),
               CajaABM::De("Valores Normales (1):", "ValorReferencia", "C").Fila(3),
               CajaABM::De("Valor Mínimo:", "Desde", "D").Fila(4).Filtro(FiltroTeclas::Decimales),
               CajaABM::De("Valor Máximo:", "Hasta", "D").Fila(4).Filtro(FiltroTeclas::Decimales),
               CajaABM::De("Mostrar Analisis (3):", "Activo", "C").Fila(5).Oculta(),
               CajaABM::De("Unidad:", "Unidad", "C").Fila(5)};
    // The group's box is hidden, so when it is the first one empty CatalogoAgrupado::V2_Requeridas
    // sends the focus to the picker instead.
    d.requeridas = {CajaId, CajaDescripcion, CajaGrupo};
    d.codigosCoinciden = true;
    d.filtroEnEdicion = true;
    // The group's order counts before the analysis's own: order 9 in a group of order 1 stands
    // above order 1 in a group of order 2. The key settles ties, so equal orders keep a fixed
    // sequence.
    d.consultaLista = QString::fromLatin1(ConGrupo) +
                      QStringLiteral(" ORDER BY nAnalisisLaboratorioGrupo.Orden, nAnalisisLaboratorio.Orden, "
                                     "nAnalisisLaboratorio.IdAnalisis");
    // The join is needed for a single record too, since S3_MuestraRegistro reads the group's name
    // from its Grupo column.
    d.consultaRegistro =
        QString::fromLatin1(ConGrupo) + QStringLiteral(" WHERE nAnalisisLaboratorio.IdAnalisis = ?");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdAnalisis"), 675},
                  {QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 2400},
                  {QStringLiteral("Grupo"), QStringLiteral("Grupo"), 1635},
                  {QStringLiteral("Orden"), QStringLiteral("Orden"), 645},
                  {QStringLiteral("Unidad"), QStringLiteral("Unidad"), 900},
                  {QStringLiteral("V. Normales"), QStringLiteral("ValorReferencia"), 1900},
                  {QStringLiteral("Min."), QStringLiteral("Desde"), 735},
                  {QStringLiteral("Max."), QStringLiteral("Hasta"), 690},
                  {QStringLiteral("Mostrar"), QStringLiteral("Activo"), 780}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar %1?");
    // Laboratory sheets name the analyses of their results.
    d.usos = {{QStringLiteral("nHistoriaLaboratorioDetalle"), QStringLiteral("IdAnalisis")}};
    // Both joined tables have a Descripcion column, so the filter field and the sort columns carry
    // their table's name; a bare name would be ambiguous.
    d.informe = {.consulta = QString::fromLatin1(ConGrupo) +
                             QStringLiteral(" WHERE nAnalisisLaboratorio.IdAnalisis <> 0"),
                 .campoFiltro = QStringLiteral("nAnalisisLaboratorio.Descripcion"),
                 .orden = QStringLiteral("nAnalisisLaboratorio.IdGrupo, nAnalisisLaboratorio.Orden, "
                                         "nAnalisisLaboratorio.IdAnalisis"),
                 .plantilla = QStringLiteral("AnalisisLaboratorio.rpt"),
                 .titulo = QStringLiteral("Listado de Analisis de Laboratorio.")};
    d.redimensiona = true;
    return d;
}

GruposCatalogo GruposAnalisis() {
    // Group 0 is not offered for picking. The name column "Grupo" is the alias set in ConGrupo, so
    // the two must be changed together.
    return {.consulta = QStringLiteral(
                "SELECT IdGrupo, Descripcion FROM nAnalisisLaboratorioGrupo WHERE IdGrupo <> 0 "
                "ORDER BY Descripcion"),
            .columnaClave = QStringLiteral("IdGrupo"),
            .columnaTexto = QStringLiteral("Descripcion"),
            .columnaNombre = QStringLiteral("Grupo"),
            .columnaGrupo = QStringLiteral("IdGrupo"),
            .cajaGrupo = CajaGrupo,
            .cajaOrden = CajaOrden};
}

} // namespace

frmAnalisis::frmAnalisis(QWidget* parent) : CatalogoAgrupado(DefinicionAnalisis(), GruposAnalisis(), parent) {
    cboVer = new ListaCodigos(QStringLiteral("cboVer"), nullptr);
    // The two values are fixed, so this picker needs no query, unlike cboGrupo.
    cboVer->Entradas({QStringLiteral("S"), QStringLiteral("N")});
    cboVer->SoloElegir(true);
    cboVer->Exime(cmdAceptar);
    cboVer->Exime(cmdCancelar);
    cboVer->Lee();
    ReemplazaCaja(CajaActivo, cboVer);

    cmdBuscar = Boton(Frame1, QStringLiteral("cmdBuscar"), QStringLiteral("..."));
    cmdBuscar->setToolTip(QStringLiteral("Nuevo Grupo"));
    connect(cmdBuscar, &QPushButton::clicked, this, &frmAnalisis::cmdBuscar_Click);

    Label2 = new QLabel(QStringLiteral("Valores (2):"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    const char* const notas[] = {
        "(1) Valores normales de referancia que se muestran al usuario al momento de cargar los resultados. "
        "Ej: Menor a 150",
        "(2) Valores minimos y maximos necesarios para que el software muestre si el resultado está dentro "
        "de "
        "los límites normales.",
        "(3) Indica si el tipo de Analisis se muestra en la pantalla donde el usuario carga los resultados."};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(notas[i]), Frame1);
        l->setObjectName(QStringLiteral("lblNota_%1").arg(i + 1));
        l->setWordWrap(true);
        LegibleDeshabilitado(l);
        Notas.append(l);
    }
    // Comes last because it places the pickers, the button and the notes created above.
    Dispone();
}

// The data frame: code; name; group, "Nuevo Grupo" and order; normal values; bounds;
// "Mostrar" and unit; the notes. The list and the filter below it take the rest.
void frmAnalisis::Dispone() {
    // Measures here are twips, and Px turns them into pixels where setGeometry is called directly.
    // With a first row at 300 and 420 for each row, the group's line falls at 300 + 420 + 420 =
    // 1140.
    const int m = 120, fila = 420, etiqueta = 2000;
    const int ancho = static_cast<int>(Twips(Frame1->width())) - 2 * m;
    int y = 300;
    Ubica(lblLabels[CajaId], txtFields[CajaId], m, y, etiqueta, 900);
    y += fila;
    Ubica(lblLabels[CajaDescripcion], txtFields[CajaDescripcion], m, y, etiqueta, 5400);
    y += fila;
    // The result marks the end of the picker, from which the button and the order box are placed.
    // The button takes 4 + 24 = 28 pixels, so the 600 twips before the order label must stay wider
    // than that; at 15 twips to the pixel they are 40.
    int x = Ubica(lblLabels[CajaGrupo], cboGrupo, m, y, etiqueta, 3600);
    cmdBuscar->setGeometry(Px(x) + 4, Px(y), 24, 21);
    Ubica(lblLabels[CajaOrden], txtFields[CajaOrden], x + 600, y, 0, 700);
    y += fila;
    Ubica(lblLabels[CajaReferencia], txtFields[CajaReferencia], m, y, etiqueta, 5400);
    y += fila;
    // A label without a box: only the position after it is used, as the start of the two bounds.
    x = Ubica(Label2, nullptr, m, y, etiqueta, 0);
    x = Ubica(lblLabels[CajaDesde], txtFields[CajaDesde], x, y, 0, 1100);
    Ubica(lblLabels[CajaHasta], txtFields[CajaHasta], x + 300, y, 0, 1100);
    y += fila;
    x = Ubica(lblLabels[CajaActivo], cboVer, m, y, etiqueta, 700);
    Ubica(lblLabels[CajaUnidad], txtFields[CajaUnidad], x + 600, y, 0, 1400);
    y += fila + 60;
    for (QLabel* l : Notas) {
        // The notes wrap, so their height depends on the width given. It comes back in pixels and
        // is turned into twips before it is added to y, or the next note would overlap this one.
        const int alto = l->heightForWidth(Px(ancho));
        l->setGeometry(Px(m), Px(y), Px(ancho), alto);
        y += static_cast<int>(Twips(alto)) + 30;
    }
    QRect marco = Frame1->geometry();
    // The frame's height follows from the rows and the wrapped notes, so a longer note pushes the
    // list down by itself.
    marco.setHeight(Px(y) + 4);
    Frame1->setGeometry(marco);
    const int yLista = marco.bottom() + 8;
    QRect lista = Grilla->geometry();
    // setTop and setBottom each move one edge and leave the other, so the list is resized between
    // the data frame and the filter. MarcoFiltro must already be in its place.
    lista.setTop(yLista);
    lista.setBottom(MarcoFiltro->y() - 6);
    Grilla->setGeometry(lista);
}

void frmAnalisis::cmdBuscar_Click() {
    Protege([] {
        // Without the right to the groups' menu entry the click does nothing.
        if (Permisos::MenuHabilitado(QStringLiteral("MnuGruposLaboratorio")))
            Ventanas::Abre<frmAnalisisGrupo>();
    });
}

// ---- Steps ----

void frmAnalisis::C2_VaciaCodigo() {
    CatalogoAgrupado::C2_VaciaCodigo();
    cboVer->Limpia();
}

void frmAnalisis::S3_MuestraRegistro(const RsPtr& rs) {
    CatalogoAgrupado::S3_MuestraRegistro(rs);
    const QString activo = rs->Texto(QStringLiteral("Activo"));
    // Key and text are the same letter here, so the value is passed as both.
    cboVer->Muestra(activo, activo);
}

void frmAnalisis::A0_CompletaCajas() {
    CatalogoAgrupado::A0_CompletaCajas();
    // An empty order saves 0; any other text goes to the number check.
    const QString orden = Caja(CajaOrden).trimmed();
    PoneCaja(CajaOrden, orden.isEmpty() ? QStringLiteral("0") : orden);
    const QString ver = cboVer->currentText();
    // With nothing picked the analysis is saved as shown on the results screen.
    PoneCaja(CajaActivo, ver.isEmpty() ? QStringLiteral("S") : ver);
}

void frmAnalisis::A3_RefrescaLista() {
    if (!RsLista || !RsLista->Abierto()) return;
    // Taken before the requery, which reads the rows again and may lose the position.
    const int antes = RsLista->Posicion();
    RsLista->Requery();
    const int filas = RsLista->RecordCount();
    // Outside adding, the old position is kept but cut to the last row: deleting the last of 10
    // rows, at position 9, leaves 9 rows and gives min(9, 8) = 8. An empty list gives -1, and no
    // row is selected.
    const int fila = Agregando ? filas - 1 : std::min(antes, filas - 1);
    if (fila >= 0) {
        RsLista->MueveA(fila);
        Grilla->selectRow(fila);
    }
    lbltotal->setText(QString::number(filas));
}

void frmAnalisis::R1_CargaFila() {
    CatalogoAgrupado::R1_CargaFila();
    // Set after the base step, so that the list has the focus whatever that step did with it.
    Grilla->setFocus();
}
