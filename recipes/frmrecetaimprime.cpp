/*
 * Lets the user pick one of two report layouts and prints the recipe open in the recipe editor.
 * Nothing is passed to the dialog: on accepting, CajaEditor finds the editor's window by name and
 * reads its number and name boxes. The number is bound to Consulta, and the recordset goes to
 * ModCrystal with the template chosen. That recordset is RsInforme, which lives outside the
 * dialog, so it is closed before it is opened again and released when printing ends.
 */
#include "recipes/frmrecetaimprime.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/reports/informes.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/formularioabm.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace ModZelt;

namespace {

// Takes twips and converts each measure to pixels, so the figures below are all in twips.
void Coloca(QWidget* w, int x, int y, int ancho, int alto) {
    w->setGeometry(Px(x), Px(y), Px(ancho), Px(alto));
}

// The text of a box of the open recipe editor; empty when it is not open.
QString CajaEditor(int i) {
    QWidget* editor = Ventanas::Busca(QStringLiteral("frmRecetas"));
    if (!editor) return {};
    // Looked up by object name, so index 1 means the child called txtFields_1. A box that is not a
    // QLineEdit, such as a multi-line one, is not found and gives an empty text.
    auto* caja = editor->findChild<QLineEdit*>(QStringLiteral("txtFields_%1").arg(i));
    return caja ? caja->text() : QString();
}

} // namespace

// The joins are inner ones: a recipe without lines gives no rows at all, and a line whose food is
// not in nAlimentos is left out of the report.
QString frmRecetaImprime::Consulta() {
    // IdReceta and Descripcion stand in several tables: each column by its own name.
    return QStringLiteral(
        "SELECT nRecetas.IdReceta AS IdReceta, nRecetas.Descripcion AS Descripcion, nRecetas.IdGrupo AS "
        "IdGrupo, "
        "nRecetas.Porciones AS Porciones, nRecetas.Pais AS Pais, nRecetas.IdUsuario AS IdUsuario, "
        "nRecetas.Preparacion AS Preparacion, nRecetas.TiempoElaboracion AS TiempoElaboracion, "
        "nRecetas.TiempoCoccion AS TiempoCoccion, nRecetasDetalles.IdReceta AS IdRecetaLinea, "
        "nRecetasDetalles.IdAlimento AS IdAlimento, nRecetasDetalles.Cantidad AS Cantidad, "
        "nRecetasDetalles.Hidratos AS Hidratos, nRecetasDetalles.Proteinas AS Proteinas, "
        "nRecetasDetalles.Grasas AS Grasas, nRecetasDetalles.Calorias AS Calorias, "
        "nRecetasDetalles.Linea AS Linea, nRecetasDetalles.Equivalencia AS Equivalencia, "
        "nRecetasDetalles.IdComentario AS IdComentario, nRecetasDetalles.OtroComentario AS OtroComentario, "
        "nRecetasGrupos.Descripcion AS RecetaGrupo, nAlimentos.Descripcion AS Alimento, "
        "nAlimentos.Unidad AS Unidad "
        "FROM ((nRecetas INNER JOIN nRecetasDetalles ON nRecetas.IdReceta = nRecetasDetalles.IdReceta) "
        "INNER JOIN nRecetasGrupos ON nRecetas.IdGrupo = nRecetasGrupos.IdGrupo) "
        "INNER JOIN nAlimentos ON nRecetasDetalles.IdAlimento = nAlimentos.IdAlimento "
        "WHERE nRecetas.IdReceta = ? ORDER BY nRecetasDetalles.IdReceta, nRecetasDetalles.Linea");
}

frmRecetaImprime::frmRecetaImprime(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmRecetaImprime"));
    setWindowTitle(QStringLiteral(" Imprimir Receta"));
    setModal(true);
    setFixedSize(Px(6975), Px(1245));
    PintaFondo(this, Dibujos::ColorVB(0xC0C0C0));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Coloca(Frame1, 120, 120, 5415, 975);
    Label1 = new QLabel(QStringLiteral(" Tipo de Informe:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont negrita(QStringLiteral("MS Sans Serif"));
    negrita.setPointSizeF(8.25);
    negrita.setBold(true);
    Label1->setFont(negrita);
    Coloca(Label1, 240, 360, 1575, 255);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    Opt1 = new QRadioButton(QStringLiteral("Receta con aportes nutricionales"), Frame1);
    Opt1->setObjectName(QStringLiteral("Opt1"));
    Opt2 = new QRadioButton(QStringLiteral("Receta sin aportes nutricionales"), Frame1);
    Opt2->setObjectName(QStringLiteral("Opt2"));
    // Both options get the same font and background; as children of the same frame they exclude
    // each other.
    for (QRadioButton* o : {Opt1, Opt2}) {
        o->setFont(verdana);
        PintaFondo(o, Dibujos::ColorVB(0xE0E0E0));
    }
    Coloca(Opt1, 1920, 240, 3375, 255);
    Coloca(Opt2, 1920, 600, 3375, 255);
    // One option is checked from the start, so testing Opt1 alone is enough to choose the
    // template.
    Opt1->setChecked(true);

    cmdImprimir = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    // Enter prints without the button having to be reached first.
    cmdImprimir->setDefault(true);
    Coloca(cmdImprimir, 5640, 240, 1215, 375);
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    Coloca(cmdCancelar, 5640, 720, 1215, 375);
    CentraEnPantalla(this);

    connect(cmdImprimir, &QPushButton::clicked, this, &frmRecetaImprime::cmdImprimir_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmRecetaImprime::cmdCancelar_Click);
}

void frmRecetaImprime::cmdImprimir_Click() {
    Protege([this] {
        // The editor's number box read as its leading number, 0 without one: no recipe
        // gives an empty report.
        const double valor = FormularioABM::ValorNumerico(CajaEditor(0));
        // The range is tested before the cast, because converting a double that qint64 cannot hold
        // is undefined. The bound of 9e15 lies below 2^53, up to which a double holds whole
        // numbers exactly. A value of 12.7 becomes 12, and an infinite one becomes 0.
        const qint64 receta = std::isfinite(valor) && std::abs(valor) < 9e15 ? qint64(valor) : 0;
        // The name is read from the editor's box, not from the recordset, so an unsaved change of
        // name shows in the title.
        const QString titulo = CajaEditor(1);
        // A recordset left by an earlier report is closed before the variable takes the new one.
        if (RsInforme) RsInforme->Cierra();
        RsInforme = AbreRecordset(Consulta(), {receta});
        // The destructor closes and drops the recordset however the block ends, by an exception
        // from the printing too. It is declared after the opening, so it covers the steps from
        // here on.
        struct Cierra {
            ~Cierra() {
                if (RsInforme) RsInforme->Cierra();
                RsInforme.reset();
            }
        } cierra;
        // Both templates get the same query and columns, so a column removed from Consulta affects
        // the two reports.
        const QString plantilla =
            Opt1->isChecked() ? QStringLiteral("Recetas.rpt") : QStringLiteral("RecetasSinAportes.rpt");
        ModCrystal::ImprimeInforme(RsInforme, ModCrystal::RutaInforme(plantilla), QStringLiteral("Recetas."),
                                   titulo, TituloInformes);
    });
}

void frmRecetaImprime::cmdCancelar_Click() {
    reject();
}
