/*
 * Maintains the nPlatoComponentes table through the FormularioABM pattern, which is driven by the
 * definition built here. What the class adds is the colour: its text lives in the hidden Color
 * box, while lblColor only displays it. Any step that changes that box must therefore repaint the
 * label too. The Sistema box carries a mark that decides whether D1_HayRegistro accepts the
 * record.
 */
#include "plates/frmplatoscomponentes.h"

#include "plates/iconos.h"
#include "plates/torta.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/constructores.h"
#include "core/screens/escala.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"

#include <QColorDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace ModZelt;

namespace {

// Positions of the boxes in d.cajas, used as indexes into lblLabels, txtFields and Caja(). They
// must follow the order of that list: kColor = 2 is its third entry. Reordering one without the
// other would read and write the wrong field.
enum { kCodigo = 0, kDescripcion = 1, kColor = 2, kOrden = 3, kSistema = 4 };

DefinicionABM DefinicionComponentes() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Componentes para graficar Platos");
    d.ancho = 8790;
    d.alto = 7365;
    d.tabla = QStringLiteral("nPlatoComponentes");
    d.campoClave = QStringLiteral("Id");
    d.tituloMarco = QStringLiteral("Componente");
    d.nombreLista = QStringLiteral("DG1");
    d.nombreMarcoFiltro = QStringLiteral("Frame3");
    d.etiquetaFiltro = QStringLiteral(" Que el campo Descripción contenga:");
    // Orden is a whole-number column, so a typed order must be a whole number.
    d.cajas = {CajaABM::De("Codigo :", "Id", "N").Fila(1).Ancho(975).Azul().Filtro(FiltroTeclas::Numeros),
               CajaABM::De("Descripción:", "Descripcion", "C").Fila(1).Ancho(4575),
               CajaABM::De("Color :", "Color", "C").Fila(2).Ancho(975).Oculta(),
               CajaABM::De("Orden :", "Orden", "N").Fila(2).Ancho(975).Azul(),
               CajaABM::De("Sistema:", "Sistema", "C").Fila(3).Interna()};
    // Color is required although its box is hidden, so the user supplies it through the colour
    // button.
    d.requeridas = {kCodigo, kDescripcion, kColor};
    // The row with Id 0 is kept out of the list.
    d.consultaLista = QStringLiteral("SELECT * FROM nPlatoComponentes WHERE Id <> 0 ORDER BY Orden");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("Id"), 705},
                  {QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 5805},
                  {QStringLiteral("Orden"), QStringLiteral("Orden"), 1395}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar el componente %1 ?");
    d.titulos.errorBorrado = QStringLiteral("Error");
    d.codigosCoinciden = true;
    d.filtroCodigo = FiltroTeclas::Numeros;
    d.botonesOcultos = {QStringLiteral("cmdImprimir")};
    return d;
}

} // namespace

// The base constructor runs first and builds Frame1 and the boxes from the definition, which the
// label and button need. Dispone comes after both are created because it places them.
frmPlatosComponentes::frmPlatosComponentes(QWidget* parent) : FormularioABM(DefinicionComponentes(), parent) {
    lblColor = new QLabel(Frame1);
    lblColor->setObjectName(QStringLiteral("lblColor"));
    lblColor->setFrameShape(QFrame::Box);
    PintaFondo(lblColor, Qt::white);
    ReemplazaCaja(kColor, lblColor);
    XpBs2 = new QPushButton(Frame1);
    XpBs2->setObjectName(QStringLiteral("XpBs2"));
    XpBs2->setIcon(IconosPlatos::Paleta());
    XpBs2->setToolTip(QStringLiteral("Seleccionar Color .."));
    Dispone();
    connect(XpBs2, &QPushButton::clicked, this, [this] { Protege([this] { XpBs2_Click(); }); });
}

void frmPlatosComponentes::Dispone() {
    // Places in twips as the screen was drawn.
    lblCodigo->setGeometry(Px(360), Px(120), Px(1095), Px(255));
    txtCodigo->setGeometry(Px(1560), Px(120), Px(975), Px(285));
    Frame1->setGeometry(Px(120), Px(480), Px(8535), Px(1335));
    const QColor gris(0xE0, 0xE0, 0xE0);
    // Sistema is left out because its box is internal and has no place on the screen.
    for (int i : {kCodigo, kDescripcion, kColor, kOrden}) {
        PintaFondo(lblLabels[i], gris);
        lblLabels[i]->setAlignment(Qt::AlignCenter);
    }
    Ubica(lblLabels[kCodigo], txtFields[kCodigo], 240, 360, 1140, 975);
    Ubica(lblLabels[kDescripcion], txtFields[kDescripcion], 2520, 360, 1140, 4575);
    Ubica(lblLabels[kOrden], txtFields[kOrden], 240, 840, 1140, 975);
    Ubica(lblLabels[kColor], lblColor, 2520, 840, 1140, 975, 255);
    // The 2 is subtracted after Px, so it raises the button by two pixels, not two twips.
    XpBs2->setGeometry(Px(4800), Px(840) - 2, Px(375), Px(315));
    Grilla->setGeometry(Px(120), Px(1920), Px(8535), Px(3885));
    MarcoFiltro->setGeometry(Px(120), Px(5880), Px(5415), Px(615));
    // The caption is measured in pixels with the font in use, plus 6 to spare, then turned back
    // into twips because Ubica is given twips.
    const int anchoLabel4 = Label4->fontMetrics().horizontalAdvance(Label4->text()) + 6;
    // The filter box takes what the caption leaves between the two margins. With a frame of 361
    // pixels, margins of 8 and a caption of 200, it gets 361 - 16 - 200 = 145 pixels.
    Ubica(Label4, txtfiltro, 120, 240, static_cast<int>(Twips(anchoLabel4)),
          static_cast<int>(Twips(MarcoFiltro->width() - Px(120) * 2 - anchoLabel4)));
    Label1->setGeometry(Px(6120), Px(6120), Label1->fontMetrics().horizontalAdvance(Label1->text()) + 6,
                        Px(255));
    lbltotal->setGeometry(Px(7920), Px(6120), Px(735), Px(255));
    PanelBotones->setGeometry(Px(120), Px(6600), Px(8535), Px(615));
    const struct {
        QPushButton* boton;
        int x;
    } botones[] = {{cmdAgregar, 240},    {cmdAceptar, 1440},  {cmdCancelar, 2640},
                   {cmdModificar, 3840}, {cmdEliminar, 5040}, {cmdSalir, 7440}};
    // The table's x values count from the form's edge, but the buttons sit in a panel that starts
    // at 120. Cancelar at 2640 thus goes to 2520 inside the panel.
    for (const auto& b : botones)
        b.boton->setGeometry(Px(b.x - 120), Px(120), Px(1095), Px(375));
}

// ---- The colour ----

void frmPlatosComponentes::PintaColor(const QString& numero) {
    // Empty text means no colour yet and paints white. Text that LeeColor can't read raises a type
    // error before the label is touched, so the label keeps its former colour.
    QColor color = Qt::white;
    if (!numero.isEmpty()) {
        const auto n = Torta::LeeColor(numero);
        if (!n)
            throw ErrorTavelo(QStringLiteral("No coinciden los tipos: \"%1\" no es un color").arg(numero),
                              ErrorTavelo::TipoIncompatible);
        color = Dibujos::ColorVB(*n);
    }
    PintaFondo(lblColor, color);
}

void frmPlatosComponentes::XpBs2_Click() {
    // The dialog starts on the row's colour; a cancelled dialog keeps it.
    const auto actual = Torta::LeeColor(Caja(kColor));
    // Unlike PintaColor, an empty or unreadable colour raises no error here: the dialog just
    // starts on white, so the user can still choose a new one.
    QColorDialog CommonDialog1(actual ? Dibujos::ColorVB(*actual) : QColor(Qt::white), this);
    CommonDialog1.setObjectName(QStringLiteral("CommonDialog1"));
    CommonDialog1.setOption(QColorDialog::DontUseNativeDialog);
    if (CommonDialog1.exec() != QDialog::Accepted) return;
    // The choice goes into the box first and the label is painted from the box, so what is seen
    // comes from the same text the record holds.
    PoneCaja(kColor, Torta::TextoColor(CommonDialog1.selectedColor()));
    PintaColor(Caja(kColor));
}

// ---- The pattern's steps ----

void frmPlatosComponentes::C1_VaciaCajas() {
    FormularioABM::C1_VaciaCajas();
    // The label isn't a text box, so it is reset separately; otherwise the previous record's
    // colour would stay in view over an empty Color box.
    PintaFondo(lblColor, Qt::white);
}

// The pattern's own check goes first, and its refusal ends the step without the message below.
// After that only an exact "S" in Sistema refuses the record; "N" or an empty box passes.
bool frmPlatosComponentes::D1_HayRegistro() {
    if (!FormularioABM::D1_HayRegistro()) return false;
    if (Caja(kSistema) != QLatin1String("S")) return true;
    Mensaje(QStringLiteral("Componente de Sistema. No puede ser eliminado por el Usuario."),
            Msg::vbExclamation, TituloMensajes);
    return false;
}

void frmPlatosComponentes::A0_CompletaCajas() {
    // Overwrites whatever the box held, so a record completed here does not carry the "S" that
    // D1_HayRegistro refuses.
    PoneCaja(kSistema, QStringLiteral("N"));
}

QString frmPlatosComponentes::G1_SentenciaAlta() {
    // Orden's position is passed separately from the entries, so moving that box in d.cajas
    // affects this INSERT as well.
    return ArmaInsert(NombreTabla, EntradasCajas(0), kOrden);
}

// The base call must come first, since the colour is read from the box it fills. A stored colour
// that can't be read raises PintaColor's error with the boxes already filled.
void frmPlatosComponentes::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABM::S3_MuestraRegistro(rs);
    PintaColor(Caja(kColor));
}
