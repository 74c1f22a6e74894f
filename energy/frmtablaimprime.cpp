/*
 * Asks which of two reports to print for one composition table and sends it to the report module.
 * The constructor keeps the table's number as text and sizes the window from its font and
 * captions. Accepting turns that text into a number and then takes one of two paths: the food list
 * runs on a recordset opened here, while the calculation detail hands over its queries. The dialog
 * stays open after either one.
 */
#include "energy/frmtablaimprime.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/numeros.h"
#include "core/reports/informes.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/shell/dibujos.h"
#include "energy/tablacalorias.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>

using namespace ModZelt;

namespace {

const QString TituloSeleccion = QStringLiteral("Selección de Alimentos.");

} // namespace

frmTablaImprime::frmTablaImprime(const QString& registro, QWidget* parent)
    : QDialog(parent), registro_(registro) {
    setObjectName(QStringLiteral("frmTablaImprime"));
    setWindowTitle(QStringLiteral(" Imprimir"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Dibujos::ColorVB(0xC0C0C0));
    setPalette(p);

    // The options in a frame at the left, the buttons at the right; rows as tall as the
    // window's font needs.
    const int fila = std::max(18, QFontMetrics(font()).height() + 4);
    const int m = 6;
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral(" Tipo de Informe:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    Opt1 = new QRadioButton(QStringLiteral("Lista de Alimentos"), Frame1);
    Opt1->setObjectName(QStringLiteral("Opt1"));
    // Radio buttons under the same parent exclude each other, so one of the two is on from the
    // start and cmdImprimir_Click needs to test only this one.
    Opt1->setChecked(true);
    Opt2 = new QRadioButton(QStringLiteral("Detalle de cálculos"), Frame1);
    Opt2->setObjectName(QStringLiteral("Opt2"));
    cmdImprimir = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdImprimir->setDefault(true);
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));

    const int anchoOpcion = std::max({QFontMetrics(negrita).horizontalAdvance(Label1->text()),
                                      Opt1->sizeHint().width(), Opt2->sizeHint().width()}) +
                            24;
    const int anchoBoton =
        std::max({Px(1215), cmdImprimir->sizeHint().width(), cmdCancelar->sizeHint().width()});
    const int altoBoton = std::max(Px(375), cmdImprimir->sizeHint().height());
    const int altoMarco = 4 + 3 * fila + 4;
    // The scaled size is a minimum that wider captions can exceed. With options of 130 pixels and
    // buttons of 81, the contents need 6 + 130 + 12 + 81 + 6 = 235. The frame's width on the next
    // lines takes off three margins: one at its left, one before the buttons and one after them.
    const int ancho = std::max(Px(5535), m + anchoOpcion + 2 * m + anchoBoton + m);
    const int alto = std::max(Px(1215), 2 + altoMarco + m);
    Frame1->setGeometry(m, 2, ancho - 3 * m - anchoBoton, altoMarco);
    Label1->setGeometry(8, 4, anchoOpcion, fila);
    Opt1->setGeometry(20, 4 + fila, anchoOpcion, fila);
    Opt2->setGeometry(20, 4 + 2 * fila, anchoOpcion, fila);
    const int xBoton = ancho - m - anchoBoton;
    // The height left over is shared above, between and below the two buttons. With a height of 81
    // and buttons of 25, the gap is 31 / 3 = 10, which puts them at 10 and 45.
    const int hueco = std::max(4, (alto - 2 * altoBoton) / 3);
    cmdImprimir->setGeometry(xBoton, hueco, anchoBoton, altoBoton);
    cmdCancelar->setGeometry(xBoton, 2 * hueco + altoBoton, anchoBoton, altoBoton);
    // The size is fixed before centring, which needs the final measures.
    setFixedSize(ancho, alto);
    CentraEnPantalla(this);

    connect(cmdImprimir, &QPushButton::clicked, this, &frmTablaImprime::cmdImprimir_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmTablaImprime::cmdCancelar_Click);
}

void frmTablaImprime::cmdImprimir_Click() {
    Protege([this] {
        // The table's number enters both reports as a number; without a table shown
        // there is nothing to print.
        const auto n = LeeEntero(registro_.trimmed(), std::numeric_limits<qint64>::min(),
                                 std::numeric_limits<qint64>::max());
        if (!n) {
            Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
            return;
        }
        if (Opt1->isChecked()) {
            RsInforme = AbreRecordset(TablaCalorias::ConsultaLista(), {*n});
            // RsInforme is shared beyond this function, so it must not stay open after the report.
            // The guard's destructor closes and releases it when the block is left, by the return
            // or by an exception from the report call, and keeps it open while the report reads
            // it.
            struct Cierra {
                ~Cierra() {
                    if (RsInforme) RsInforme->Cierra();
                    RsInforme.reset();
                }
            } cierra;
            ModCrystal::ImprimeInforme(RsInforme,
                                       ModCrystal::RutaInforme(QStringLiteral("AlimentosTabla.rpt")),
                                       TituloSeleccion, TituloSeleccion, TituloInformes);
            return;
        }
        // This report takes queries built from the table's number instead of an open recordset, so
        // there is nothing to close here.
        ModCrystal::ImprimeInformeSubinformes(
            TablaCalorias::ConsultaDetalle(*n), TablaCalorias::ConsultaTotales(*n), QString(),
            ModCrystal::RutaInforme(QStringLiteral("AlimentosTablaDetalles.rpt")), TituloSeleccion,
            TituloSeleccion, TituloInformes);
    });
}

// Printing does not call accept(), so the dialog's result does not tell the caller whether a
// report was made.
void frmTablaImprime::cmdCancelar_Click() {
    reject();
}
