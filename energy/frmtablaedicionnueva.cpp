/*
 * Lets the user tick one stock comment per food of a composition table and type a free comment
 * beside it. The constructor lays out the grid, connects the events and loads the table: one query
 * gives the rows and a second gives the choices to tick. Clicks change only the grid. Accepting
 * takes in the text being typed, refuses a second tick for the same food, and then saves by
 * clearing the table's lines and writing the ticked rows back.
 */
#include "energy/frmtablaedicionnueva.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/numeros.h"
#include "core/database/recordset.h"
#include "core/screens/editorcelda.h"
#include "core/screens/flexgrid.h"
#include "core/shell/dibujos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <limits>

using namespace ModZelt;

namespace {

constexpr int AltoLinea = 255; // twips per wrapped line of a stock comment
// The numbers follow the order of the format string and of the widths in FormaGrilla, where column
// 0 is zero wide. The two Id columns are hidden the same way and hold the keys that loading and
// saving read back from each row.
enum Columna : int {
    cAlimento = 1,
    cElegida = 2,
    cComentario = 3,
    cOtro = 4,
    cIdAlimento = 5,
    cIdComentario = 6
};

// The free comment's editor.
EditorCelda::Reglas ReglasEditor() {
    EditorCelda::Reglas r;
    r.columnas = {cOtro};
    r.columnaLlena = cAlimento;
    return r;
}

std::optional<qint64> Numero(const QString& texto) {
    return LeeEntero(texto, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

// A stored value compared as the grid holds it.
QString TextoClave(const QVariant& v) {
    // The grid cells and the stored choices both pass through here, so equal numbers give equal
    // texts and can be compared as strings. Null gives an empty text, which CargaComentarios takes
    // as no choice.
    return v.isNull() ? QString() : NumeroPlano(v);
}

// The empty text, never Null: a line without a free comment holds ''.
QString Texto(const QString& t) {
    return t.isNull() ? QStringLiteral("") : t;
}

} // namespace

frmTablaEdicionNueva::frmTablaEdicionNueva(QWidget* parent)
    : FormularioLineas({QStringLiteral("frmTablaEdicionNueva"), QStringLiteral(" Seleccionar Comentarios."),
                        11775, 7695, QColor(), 3700, true},
                       ReglasEditor(), parent) {
    // The hidden label only keeps the picture that Marca copies into the cells. It has to exist
    // before Form_Load runs at the end of the constructor, because loading already ticks the
    // stored choices.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Dibujos::Tilde());
    Image1->hide();
    FormaGrilla();
    connect(Flex, &FlexGrid::Click, this, &frmTablaEdicionNueva::Flex_Click);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmTablaEdicionNueva::cmdAceptar_Click);
    Protege([this] { Form_Load(); });
}

// With an empty code or "0" nothing is loaded, and the grid keeps the heading and the one blank
// row that the constructor's FormaGrilla gave it.
void frmTablaEdicionNueva::Form_Load() {
    // The table is the one handed at the load; it stays while the window is open.
    if (!CodigoElegido.isEmpty() && CodigoElegido != QLatin1String("0")) {
        txtCodigo->setText(CodigoElegido);
        CargaComentarios();
    }
}

void frmTablaEdicionNueva::FormaGrilla() {
    Flex->Clear();
    Flex->FixedCols(0);
    Flex->Rows(2);
    Flex->MergeCells(FlexGrid::flexMergeFree);
    Flex->FormatString(QStringLiteral("|<Alimento||<Comentario|<Otro Comentario|IdAlimento|IdRegistro"));
    const int anchos[] = {0, 3650, 300, 3750, 3550, 0, 0};
    for (int c = 0; c < 7; ++c)
        Flex->ColWidth(c, anchos[c]);
    Flex->ColAlignment(cElegida, Qt::AlignHCenter | Qt::AlignVCenter);
    // The food name is repeated on each of its rows; merging this column shows equal neighbouring
    // names as one cell. This relies on the query's order, which keeps a food's rows together.
    Flex->MergeCol(cAlimento, true);
    Flex->RowHeight(1, AltoLinea);
    Flex->Row(1);
}

void frmTablaEdicionNueva::CargaComentarios() {
    // The rows are about to be replaced, so an editor open over one of them is hidden first.
    editor->Oculta();
    const auto tabla = Registro();
    {
        SinDibujo sin({Flex});
        FormaGrilla();
        if (!tabla) return;
        // Each line with every stock comment of its food's group; a food's lines in their
        // order, each line's comments by number.
        const RsPtr rs = AbreRecordset(
            QStringLiteral(
                "SELECT nAlimentos.Descripcion, nComentarios.IdRegistro, nComentarios.Comentario, "
                "nTablaCaloriasDetalles.IdAlimento FROM (nTablaCaloriasDetalles INNER JOIN nAlimentos "
                "ON nTablaCaloriasDetalles.IdAlimento = nAlimentos.IdAlimento) INNER JOIN nComentarios "
                "ON nAlimentos.IdGrupo = nComentarios.IdGrupo WHERE nTablaCaloriasDetalles.IdRegistro = ? "
                "ORDER BY nTablaCaloriasDetalles.IdAlimento, nTablaCaloriasDetalles.Linea, "
                "nComentarios.IdRegistro"),
            {*tabla});
        // One row per record below the heading: 3 records give 4 rows, with record 0 on row 1.
        // With no records the blank row of FormaGrilla stays, and Flex_Click ignores it because
        // its comment is empty.
        if (rs->RecordCount() > 0) Flex->Rows(1 + rs->RecordCount());
        const int nombre = rs->IndiceCampo(QStringLiteral("Descripcion"));
        const int comentario = rs->IndiceCampo(QStringLiteral("Comentario"));
        const int idComentario = rs->IndiceCampo(QStringLiteral("IdRegistro"));
        const int idAlimento = rs->IndiceCampo(QStringLiteral("IdAlimento"));
        for (int i = 0; i < rs->RecordCount(); ++i) {
            const int fila = i + 1;
            const QString texto = rs->ValorEn(i, comentario).toString();
            Flex->TextMatrix(fila, cAlimento, rs->ValorEn(i, nombre).toString());
            Flex->TextMatrix(fila, cComentario, texto);
            Flex->TextMatrix(fila, cIdAlimento, TextoClave(rs->ValorEn(i, idAlimento)));
            Flex->TextMatrix(fila, cIdComentario, TextoClave(rs->ValorEn(i, idComentario)));
            Flex->RowHeight(fila, AltoFila(texto, AltoLinea));
        }
    }
    // The stored choices: the row of each line's food and stock comment, with its free comment.
    const RsPtr lineas = AbreRecordset(QStringLiteral("SELECT IdAlimento, IdComentario, OtroComentario FROM "
                                                      "nTablaCaloriasDetalles WHERE IdRegistro = ?"),
                                       {*tabla});
    // Each stored line is looked up by food and comment number among the grid's rows. A comment
    // number of 0, which GrabaRegistro leaves on foods without a tick, finds no row unless a stock
    // comment has that number.
    for (lineas->MoveFirst(); !lineas->Eof(); lineas->MoveNext()) {
        const QString alimento = TextoClave(lineas->Valor(QStringLiteral("IdAlimento")));
        const QString comentario = TextoClave(lineas->Valor(QStringLiteral("IdComentario")));
        if (alimento.isEmpty() || comentario.isEmpty()) continue;
        for (int f = 1; f < Flex->Rows(); ++f) {
            if (Flex->TextMatrix(f, cIdAlimento) != alimento ||
                Flex->TextMatrix(f, cIdComentario) != comentario)
                continue;
            Marca(f, true);
            Flex->TextMatrix(f, cOtro, lineas->Texto(QStringLiteral("OtroComentario")));
        }
    }
}

bool frmTablaEdicionNueva::Elegida(int fila) const {
    return !Flex->Imagen(fila, cElegida).isNull();
}

// An empty pixmap removes the picture, and Elegida then reads the row as not chosen. The free
// comment in the row is left as it is.
void frmTablaEdicionNueva::Marca(int fila, bool elegida) {
    Flex->EstableceImagen(fila, cElegida, elegida ? Image1->pixmap() : QPixmap());
}

// The click toggles the tick without looking at the food's other rows, so two ticks can stand
// until cmdAceptar_Click checks them. A free comment left on an unticked row is not saved, since
// GrabaRegistro passes over such rows.
void frmTablaEdicionNueva::Flex_Click() {
    Protege([this] {
        const int fila = Flex->Row();
        if (Flex->Col() != cElegida || fila < 1 || fila >= Flex->Rows()) return;
        if (Flex->TextMatrix(fila, cComentario).isEmpty()) return;
        Marca(fila, !Elegida(fila));
    });
}

// Goes down the rows remembering the foods already ticked. With ticks on rows 1, 3 and 4 for foods
// 12, 15 and 12, it returns 4. Rows count from 1 here, so -1 cannot be mistaken for one.
int frmTablaEdicionNueva::SegundaEleccion() const {
    QSet<QString> conEleccion;
    for (int f = 1; f < Flex->Rows(); ++f) {
        if (!Elegida(f)) continue;
        const QString alimento = Flex->TextMatrix(f, cIdAlimento);
        if (conEleccion.contains(alimento)) return f;
        conEleccion.insert(alimento);
    }
    return -1;
}

void frmTablaEdicionNueva::GrabaRegistro() {
    const auto tabla = Registro();
    if (!tabla) return;
    // Unticked rows write nothing below, so a choice the user has removed would stay stored
    // without this reset. It has to come before the loop, or it would erase the new choices.
    Ejecuta(
        QStringLiteral(
            "UPDATE nTablaCaloriasDetalles SET IdComentario = 0, OtroComentario = '' WHERE IdRegistro = ?"),
        {*tabla});
    for (int f = 1; f < Flex->Rows(); ++f) {
        if (!Elegida(f)) continue;
        const auto alimento = Numero(Flex->TextMatrix(f, cIdAlimento));
        const auto comentario = Numero(Flex->TextMatrix(f, cIdComentario));
        // A ticked row whose keys cannot be read as numbers is passed over, and its food stays as
        // the reset left it.
        if (!alimento || !comentario) continue;
        // The free comment is a bound value: stored as typed.
        Ejecuta(QStringLiteral("UPDATE nTablaCaloriasDetalles SET IdComentario = ?, OtroComentario = ? WHERE "
                               "IdRegistro = ? AND IdAlimento = ?"),
                {*comentario, Texto(Flex->TextMatrix(f, cOtro)), *tabla, *alimento});
    }
}

// Confirming the editor comes first because the check and the save read only the grid. Each press
// removes one extra tick and saves nothing: with three ticks on one food, the first press clears
// the second, the next press clears the third, and a further press saves.
void frmTablaEdicionNueva::cmdAceptar_Click() {
    Protege([this] {
        if (editor->Abierto()) editor->Confirma();
        // One stock comment per food: the first second tick goes with its free comment.
        if (const int segunda = SegundaEleccion(); segunda >= 0) {
            if (editor->Abierto() && editor->Fila() == segunda) editor->Oculta();
            Marca(segunda, false);
            Flex->TextMatrix(segunda, cOtro, QString());
            Mensaje(QStringLiteral("Seleccione un comentario por Alimento"), Msg::vbCritical, TituloMensajes);
            return;
        }
        Guarda([this] { GrabaRegistro(); });
        editor->Oculta();
    });
}
