#include "recipes/frmrecetascomentarios.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/numeros.h"
#include "core/screens/flexgrid.h"

#include <QLineEdit>
#include <QPushButton>

#include <limits>

using namespace ModZelt;

namespace {

constexpr int AltoLinea = 255; // twips per wrapped line of a food's name

EditorCelda::Reglas ReglasEditor() {
    EditorCelda::Reglas r;
    r.columnas = {frmRecetasComentarios::ColComentario};
    r.columnaLlena = frmRecetasComentarios::ColAlimento;
    // A scroll hides the editor; leaving its cell afterwards still writes what was typed.
    r.desplazamiento = EditorCelda::Desplazamiento::OcultaYConserva;
    return r;
}

} // namespace

frmRecetasComentarios::frmRecetasComentarios(QWidget* parent)
    : FormularioLineas({QStringLiteral("frmRecetasComentarios"),
                        QStringLiteral(" Comentarios para Alimentos"), 7950, 7695, QColor(0xE0, 0xE0, 0xE0),
                        3600, false},
                       ReglasEditor(), parent) {
    FormaGrilla();
    connect(cmdAceptar, &QPushButton::clicked, this, &frmRecetasComentarios::cmdAceptar_Click);
    Protege([this] { Form_Load(); });
}

void frmRecetasComentarios::Form_Load() {
    // The recipe is the one handed at the load; it stays while the window is open.
    if (CodigoElegido.isEmpty() || CodigoElegido == QLatin1String("0")) return;
    txtCodigo->setText(CodigoElegido);
    CargaLineas();
}

void frmRecetasComentarios::FormaGrilla() {
    Flex->Clear();
    Flex->FixedCols(0);
    Flex->Rows(2);
    Flex->MergeCells(FlexGrid::flexMergeFree);
    Flex->FormatString(QStringLiteral("|<Alimento|<Comentario|IdAlimento"));
    const int anchos[] = {0, 3650, 3750, 0};
    for (int c = 0; c < 4; ++c) {
        Flex->ColWidth(c, anchos[c]);
        Flex->ColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
    Flex->MergeCol(ColAlimento, true);
    Flex->MergeRow(1, true);
    Flex->RowHeight(1, AltoLinea);
    Flex->Row(1);
}

void frmRecetasComentarios::CargaLineas() {
    editor->Oculta();
    SinDibujo sin({Flex});
    FormaGrilla();
    const auto receta = Registro();
    if (!receta) return;
    // The stored lines in the recipe's order; a line whose food is gone is not shown.
    LlenaLineas(
        AbreRecordset(QStringLiteral("SELECT nRecetasDetalles.IdAlimento, nRecetasDetalles.OtroComentario, "
                                     "nAlimentos.Descripcion FROM nRecetasDetalles INNER JOIN nAlimentos ON "
                                     "nRecetasDetalles.IdAlimento = nAlimentos.IdAlimento WHERE "
                                     "nRecetasDetalles.IdReceta = ? ORDER BY nRecetasDetalles.IdReceta, "
                                     "nRecetasDetalles.Linea"),
                      {*receta}),
        {QString(), QStringLiteral("Descripcion"), QStringLiteral("OtroComentario"),
         QStringLiteral("IdAlimento")},
        ColAlimento, AltoLinea);
    Flex->Row(1);
}

void frmRecetasComentarios::GrabaRegistro() {
    const auto receta = Registro();
    if (!receta) return;
    for (int f = Flex->FixedRows(); f < Flex->Rows(); ++f) {
        const auto alimento =
            LeeEntero(Flex->TextMatrix(f, ColIdAlimento).trimmed(), std::numeric_limits<qint64>::min(),
                      std::numeric_limits<qint64>::max());
        if (!alimento) continue; // the placeholder of a recipe without lines
        // The comment goes as typed, a bound value; an empty one as '', never Null.
        const QString texto = Flex->TextMatrix(f, ColComentario);
        Ejecuta(QStringLiteral(
                    "UPDATE nRecetasDetalles SET OtroComentario = ? WHERE IdReceta = ? AND IdAlimento = ?"),
                {texto.isNull() ? QStringLiteral("") : texto, *receta, *alimento});
    }
}

void frmRecetasComentarios::cmdAceptar_Click() {
    Protege([this] {
        Guarda([this] { GrabaRegistro(); });
        editor->Oculta();
    });
}
