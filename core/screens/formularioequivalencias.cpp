/*
 * Runs the editor of household measures: one record's lines in a grid, with the texts edited in
 * place or taken from a picker and stored together. The constructor turns the definition into the
 * base window and the editor's rules, and the first activation copies CodigoElegido into txtCodigo
 * and calls CargaLineas. From then on txtCodigo is the record that both the load and the save use,
 * and the grid holds the unsaved texts. A double click and the picker exchange values through the
 * shared CodigoAlimento and EquivalenciaElegida. cmdAceptar_Click hands GrabaRegistro to the
 * base's Guarda, which puts it inside a transaction.
 */
#include "core/screens/formularioequivalencias.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/database/recordset.h"
#include "core/screens/activacion.h"
#include "core/screens/editorcelda.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

using namespace ModZelt;

namespace {

std::optional<qint64> Numero(const QString& texto) {
    return LeeEntero(texto, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

FormularioLineas::Ventana DeLaDefinicion(const DefinicionEquivalencias& d) {
    return {d.nombre, d.titulo, d.ancho, d.alto, d.fondo, d.anchoMedida, d.permisoAlCargar};
}

EditorCelda::Reglas ReglasEditor(const DefinicionEquivalencias& d) {
    EditorCelda::Reglas r;
    r.columnas = {FormularioEquivalencias::ColEquivalencia};
    r.columnaLlena = FormularioEquivalencias::ColNombre;
    r.desplazamiento = d.desplazamiento;
    return r;
}

} // namespace

// The base class and its arguments are built before def_, so both helpers read the definition
// while it is still whole; the move into the member comes after.
FormularioEquivalencias::FormularioEquivalencias(DefinicionEquivalencias definicion, QWidget* parent)
    : FormularioLineas(DeLaDefinicion(definicion), ReglasEditor(definicion), parent),
      def_(std::move(definicion)) {
    txt->setAlignment(Qt::AlignCenter);
    Flex->ColumnaAyuda(ColNombre);
    // The hint under the grid, beside the buttons.
    Label1 = new QLabel(
        QStringLiteral("Hacer doble click sobre la descripción del alimento para ver su equivalencia"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(QFont(QStringLiteral("Arial"), 9));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    QPalette rojo = Label1->palette();
    rojo.setColor(QPalette::WindowText, QColor(0x80, 0, 0)); // &H00000080
    Label1->setPalette(rojo);
    // The label spans from the left margin to just short of the buttons. With a window 7935 twips
    // wide the buttons begin at about 5295, so the label is 5055 wide and ends at 5175, 120 before
    // them.
    Label1->setGeometry(Px(120), Px(YBotones() - 90), Px(XBotones() - 240), Px(555));
    FormaGrilla();
    connect(Flex, &FlexGrid::DblClick, this, &FormularioEquivalencias::Flex_DblClick);
    connect(cmdAceptar, &QPushButton::clicked, this, &FormularioEquivalencias::cmdAceptar_Click);
    // No lines yet: the first activation reads them.
    VigilaActivacion(this, [this] { Protege([this] { Form_Activate(); }); });
}

// Runs at each activation of the window. VuelveDeEquivalencia is used up by the first activation
// that finds it set, so the next one reads the record again.
void FormularioEquivalencias::Form_Activate() {
    if (VuelveDeEquivalencia) {
        // Back from the picker: the grid keeps what it holds, the picked text included.
        VuelveDeEquivalencia = false;
        return;
    }
    // Without a chosen record the grid and txtCodigo stay as they are.
    if (CodigoElegido.isEmpty() || CodigoElegido == QLatin1String("0")) return;
    txtCodigo->setText(CodigoElegido);
    CargaLineas();
}

void FormularioEquivalencias::FormaGrilla() {
    Flex->Clear();
    Flex->FixedCols(0);
    Flex->Rows(2);
    Flex->FormatString(def_.formato);
    // Both loops stop at the shorter of the list and the grid, so a definition may give fewer
    // widths or alignments than there are columns. They run after the format string because Cols()
    // is read here.
    for (int c = 0; c < def_.anchos.size() && c < Flex->Cols(); ++c)
        Flex->ColWidth(c, def_.anchos.at(c));
    for (int c = 0; c < def_.alineaciones.size() && c < Flex->Cols(); ++c)
        Flex->ColAlignment(c, def_.alineaciones.at(c));
    Flex->RowHeight(1, def_.altoLinea);
    Flex->Row(1);
}

void FormularioEquivalencias::CargaLineas() {
    // The rows show the texts as stored, whatever the box held.
    editor->Oculta();
    SinDibujo sin({Flex});
    // The layout is emptied before the record number is checked, so a txtCodigo without a whole
    // number shows one blank row and not the lines of the previous record.
    FormaGrilla();
    const auto registro = Registro();
    if (!registro) return;
    LlenaLineas(AbreRecordset(def_.consulta, {*registro}), def_.columnas, ColNombre, def_.altoLinea);
    Flex->Row(1);
}

// Writes one UPDATE per row, reading the texts from the grid and not from the editor's box; Guarda
// must have confirmed an open editor first. A derived class may replace this step.
void FormularioEquivalencias::GrabaRegistro() {
    const auto registro = Registro();
    if (!registro) return;
    for (int f = Flex->FixedRows(); f < Flex->Rows(); ++f) {
        // The blank row that FormaGrilla leaves is passed over here too, so an empty grid writes
        // nothing.
        if (Flex->TextMatrix(f, def_.columnaGraba).isEmpty()) continue;
        // Table and column names are put into the text because a placeholder can stand for a value
        // but not for a name. They come from the definition, not from the user.
        QString sql =
            QStringLiteral("UPDATE %1 SET Equivalencia = ? WHERE %2 = ?").arg(def_.tabla, def_.campoRegistro);
        // The text goes as typed: a bound value, apostrophes and all; an empty one as '', not Null.
        const QString texto = Flex->TextMatrix(f, ColEquivalencia);
        // The values must follow the order of the question marks: text, record, then the keys.
        // With keys A in column 0 and B in column 4, a row holding 15 and a blank adds "AND A = ?
        // AND B IS NULL" and binds text, record, 15.
        QVariantList valores{texto.isNull() ? QStringLiteral("") : texto, *registro};
        for (const auto& clave : def_.claves) {
            const QString celda = Flex->TextMatrix(f, clave.columna).trimmed();
            // In SQL a comparison with Null is not true for any row, so an empty key needs IS NULL
            // and binds no value.
            if (celda.isEmpty()) {
                sql += QStringLiteral(" AND %1 IS NULL").arg(clave.campo);
                continue;
            }
            // A key that is no whole number stops the save with an error. It leaves through
            // Guarda's transaction, so the rows updated earlier in this loop are not kept either.
            const auto n = Numero(celda);
            if (!n)
                throw ErrorTavelo(QStringLiteral("Valor no válido: %1").arg(celda),
                                  ErrorTavelo::TipoIncompatible);
            sql += QStringLiteral(" AND %1 = ?").arg(clave.campo);
            valores << *n;
        }
        Ejecuta(sql, valores);
    }
}

void FormularioEquivalencias::Flex_DblClick() {
    Protege([this] {
        // The row is kept in a local because the picker runs in between; it is the row written
        // afterwards, and it is checked against Rows() again before that.
        const int fila = Flex->Row();
        if (fila < Flex->FixedRows() || fila >= Flex->Rows()) return;
        const QString celda = Flex->TextMatrix(fila, ColAlimento).trimmed();
        if (celda.isEmpty() && !def_.pickerSinAlimento) return;
        const auto codigo = LeeEntero(celda, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max());
        // A cell that does not read as a 32-bit whole number is passed as food "0", which includes
        // the blank cell let through by pickerSinAlimento.
        CodigoAlimento = codigo ? QString::number(*codigo) : QStringLiteral("0");
        // Cleared before the picker opens, so a text found afterwards was chosen this time and is
        // not left from an earlier row.
        EquivalenciaElegida.clear();
        // The window flags are passed again with the new parent because setParent without them
        // would turn the dialog into a child widget inside this window.
        Ventanas::AbreModal(QStringLiteral("frmAliyEqui"), [this](QWidget* selector) {
            // Over this window, so the window system gives the activation back to it; that
            // activation is the return from the picker.
            selector->setParent(this, selector->windowFlags());
            VuelveDeEquivalencia = true;
        });
        // Nothing accepted leaves the row as it was.
        if (EquivalenciaElegida.isEmpty() || fila >= Flex->Rows()) return;
        // An editor left open on this row would put its old text back over the picked one when
        // Guarda confirms it.
        if (editor->Abierto() && editor->Fila() == fila) editor->Oculta();
        Flex->TextMatrix(fila, ColEquivalencia, EquivalenciaElegida);
    });
}

void FormularioEquivalencias::cmdAceptar_Click() {
    Protege([this] {
        // The editor is hidden after the save, since Guarda first takes the text from its box. If
        // the save throws, the next step is not reached and the editor stays open.
        Guarda([this] { GrabaRegistro(); });
        if (def_.ocultaAlGrabar) editor->Oculta();
    });
}
