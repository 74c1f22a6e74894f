/*
 * Lets the user type a percentage for each plate slice, draws the pie and legend from them and
 * saves the pie as a bitmap. The first showing runs Carga, which fills the grid from the
 * catalogue; the cell editor writes percentages into it and CalculaTotal follows with the sum.
 * Drawing goes from the grid through Filas and Torta::Sectores into the two images, of which the
 * labels show copies. Saving writes imagen_ as last drawn, so percentages typed since then reach
 * the file only after another drawing.
 */
#include "plates/frmgraficarimagen.h"

#include "plates/dibujotorta.h"
#include "plates/frmplatoscomponentes.h"
#include "plates/iconos.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/base/ventanas.h"
#include "core/database/recordset.h"
#include "core/platform/programa.h"
#include "core/screens/activacion.h"
#include "core/screens/editorcelda.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ModZelt;

namespace {

// Twips the description column has beyond its drawn 2700.
constexpr int kMas = 450;

// The order is shared with the heading text, the width list and the cell list in CargaComponentes;
// a column moved here must move there too. kMuestra shows the colour as a background, kColor keeps
// its stored text.
enum Columna { kId = 0, kDescripcion, kPorcentaje, kMuestra, kIdPlatoIngesta, kIdIngesta, kColor };

QFont Tahoma() {
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

} // namespace

frmGraficarImagen::frmGraficarImagen(QWidget* parent)
    : QWidget(parent), imagen_(Torta::ImagenEnBlanco(Torta::kAreaTorta)),
      leyenda_(Torta::ImagenEnBlanco(Torta::kAreaLeyenda)) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("frmGraficarImagen"));
    setWindowTitle(QStringLiteral(" Diseñar una nueva imagen."));
    const QColor gris = Dibujos::ColorVB(0xC0C0C0);
    PintaFondo(this, gris);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    PintaFondo(Frame1, gris);

    lblCodigo = new QLabel(QStringLiteral("Nombre de la Imagen"), Frame1);
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    lblCodigo->setAlignment(Qt::AlignCenter);
    txtNombre = new QLineEdit(Frame1);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNombre->setAlignment(Qt::AlignCenter);
    txtNombre->setFont(Tahoma());
    XpBs1 = new QPushButton(Frame1);
    XpBs1->setObjectName(QStringLiteral("XpBs1"));
    XpBs1->setIcon(IconosPlatos::NuevoComponente());
    XpBs1->setIconSize(QSize(22, 22));
    XpBs1->setToolTip(QStringLiteral("Nuevo componente para platos"));

    Picture1 = new QLabel(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PintaFondo(Picture1, Qt::white);
    Picture1->setPixmap(QPixmap::fromImage(imagen_));
    // The legend, in front of the pie area's right margin.
    picLabel = new QLabel(Frame1);
    picLabel->setObjectName(QStringLiteral("picLabel"));
    picLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PintaFondo(picLabel, Qt::white);
    picLabel->setPixmap(QPixmap::fromImage(leyenda_));

    FlexCom = new FlexGrid(Frame1);
    FlexCom->setObjectName(QStringLiteral("FlexCom"));
    // Lets eventFilter see the grid lose the focus.
    FlexCom->installEventFilter(this);
    // The percentage of a named row is typed into the cell; an emptied one is 0.
    EditorCelda::Reglas reglas;
    // The rules are complete before the editor is built from them. Only the percentage column
    // opens for typing, and the total is worked out again both when a cell opens and when it is
    // confirmed.
    reglas.columnas = {kPorcentaje};
    reglas.columnaLlena = kDescripcion;
    reglas.filtro = SoloDecimales;
    reglas.vacio = QStringLiteral("0");
    reglas.ocultaAlPerderFoco = true;
    reglas.alAbrir = [this](int, int) { CalculaTotal(); };
    reglas.alConfirmar = [this](int, int, EditorCelda::Causa) { CalculaTotal(); };
    editor = new EditorCelda(FlexCom, reglas);
    txt = editor->Caja();
    txt->setFrame(false);
    txt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    txt->setFont(arial);
    QPalette pt = txt->palette();
    pt.setColor(QPalette::Base, Dibujos::ColorVB(0xC0FFFF));
    txt->setPalette(pt);

    Label3 = new QLabel(QStringLiteral("Porcentaje total de alimentos: "), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtTotal = new QLineEdit(QStringLiteral("0"), Frame1);
    txtTotal->setObjectName(QStringLiteral("txtTotal"));
    txtTotal->setAlignment(Qt::AlignCenter);
    txtTotal->setFont(Tahoma());
    // A figure the screen computes: shown, never typed.
    txtTotal->setReadOnly(true);
    cmdGraficar = new QPushButton(Frame1);
    cmdGraficar->setObjectName(QStringLiteral("cmdGraficar"));
    cmdGraficar->setIcon(IconosPlatos::Graficar());
    cmdGraficar->setIconSize(QSize(22, 22));
    cmdGraficar->setToolTip(QStringLiteral("Graficar ..."));
    cmdGuardar = new QPushButton(IconosPlatos::Guardar(), QStringLiteral("&Guardar"), Frame1);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdGuardar->setToolTip(QStringLiteral("Graficar ..."));

    QWidget* banda = Dibujos::BandaBotones(this, QRect());
    banda->setObjectName(QStringLiteral("PanelBotones"));
    cmdSalir = new QPushButton(IconosPlatos::Salir(), QStringLiteral("&Salir"), banda);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    Dispone();

    // The drawing and new-component buttons run under Protege. Saving has its own try block,
    // because its failures are shown with the error's own description, and leaving only closes the
    // window.
    connect(XpBs1, &QPushButton::clicked, this, [this] { Protege([this] { XpBs1_Click(); }); });
    connect(cmdGraficar, &QPushButton::clicked, this, [this] { Protege([this] { cmdGraficar_Click(); }); });
    connect(cmdGuardar, &QPushButton::clicked, this, [this] { cmdGuardar_Click(); });
    connect(cmdSalir, &QPushButton::clicked, this, [this] { cmdSalir_Click(); });
}

void frmGraficarImagen::Dispone() {
    // Places in twips as the window was drawn; those of the frame's elements are inside it.
    // The description column is wider (kMas), so the longest shipped names show whole in
    // this platform's fonts: the grid, the window and what stands right of the grid grow
    // or move by as much.
    setFixedSize(Px(10095 + kMas), Px(6150));
    Frame1->setGeometry(Px(120), Px(120), Px(9855 + kMas), Px(5175));
    lblCodigo->setGeometry(Px(120), Px(240), Px(1695), Px(285));
    txtNombre->setGeometry(Px(1920), Px(240), Px(3495), Px(285));
    XpBs1->setGeometry(Px(9000 + kMas), Px(240), Px(735), Px(375));
    // The legend covers the drawing's right margin and reaches past it: the drawing shows
    // up to the legend, which shows whole beside it.
    picLabel->setGeometry(QRect(QPoint(Px(4080), Px(720)), Torta::kAreaLeyenda));
    // The drawing's label ends where the legend begins. At 15 twips to the pixel that is 272 - 8 =
    // 264 pixels, so 264 of the drawing's 313 columns show; the saved image still has them all.
    Picture1->setGeometry(
        QRect(QPoint(Px(120), Px(720)), QSize(picLabel->x() - Px(120), Torta::kAreaTorta.height())));
    FlexCom->setGeometry(Px(5520), Px(720), Px(4215 + kMas), Px(2535));
    Label3->setGeometry(Px(5520), Px(3360), Px(2535 + kMas), Px(285));
    txtTotal->setGeometry(Px(8160 + kMas), Px(3360), Px(735), Px(285));
    cmdGraficar->setGeometry(Px(9000 + kMas), Px(3360), Px(735), Px(375));
    cmdGuardar->setGeometry(Px(5520), Px(4680), Px(1335), Px(375));
    // The exit button's parent is the button band, so its place below counts from the band's
    // corner, not the window's. The band takes what is left under 5400 twips.
    QWidget* banda = cmdSalir->parentWidget();
    banda->setGeometry(0, Px(5400), width(), height() - Px(5400));
    cmdSalir->setGeometry(Px(8640 + kMas), Px(120), Px(1095), Px(375));
}

void frmGraficarImagen::Carga() {
    if (cargado_) return;
    // Set before the load, so a second call made while Form_Load runs, or at any time later, does
    // nothing.
    cargado_ = true;
    Form_Load();
}

void frmGraficarImagen::Form_Load() {
    Protege([this] { CargaComponentes(); });
}

// ---- The slice grid ----

void frmGraficarImagen::CargaComponentes() {
    // Drawing is held back until the grid is full and switched on again at the end.
    FlexCom->Redraw(false);
    FlexCom->Clear();
    FlexCom->FormatString(QStringLiteral("Id|<Descripción|^%|^Color|IdPlatoIngesta|IdIngesta|Color"));
    // A width of 0 hides a column but keeps its text: the numbers and the colour text stay
    // readable through TextMatrix, which Filas needs for the colour.
    const int anchos[] = {0, 2700 + kMas, 600, 600, 0, 0, 0};
    for (int c = 0; c < 7; ++c)
        FlexCom->ColWidth(c, anchos[c]);
    FlexCom->ColAlignment(kDescripcion, Qt::AlignLeft | Qt::AlignVCenter);
    for (int c : {kPorcentaje, kMuestra, kIdPlatoIngesta, kIdIngesta, kColor})
        FlexCom->ColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    FlexCom->Rows(2);
    // With no slice the one empty row stays out of sight.
    FlexCom->RowHeight(1, 0);
    // Slices with the same Orden come by Id, so the list has a fixed order.
    const RsPtr rs = AbreRecordset(QStringLiteral("SELECT * FROM nPlatoComponentes ORDER BY Orden, Id"));
    int fila = 1;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext(), ++fila) {
        // The first slice takes the row that is already there; from the second on the grid grows
        // by one. Three slices end with four rows, the heading included.
        if (fila >= FlexCom->Rows()) FlexCom->Rows(fila + 1);
        FlexCom->Row(fila);
        // Brings back the height of row 1, which was set to 0 above, and gives later rows the
        // same.
        FlexCom->RowHeight(fila, 255);
        const QString color = rs->Texto(QStringLiteral("Color"));
        const QString celdas[] = {rs->Texto(QStringLiteral("Id")),
                                  rs->Texto(QStringLiteral("Descripcion")),
                                  QStringLiteral("0"),
                                  QString(),
                                  QStringLiteral("0"),
                                  QStringLiteral("0"),
                                  color};
        for (int c = 0; c < 7; ++c)
            FlexCom->TextMatrix(fila, c, celdas[c]);
        PintaFila(fila, kId, FlexCom);
        // Comes after PintaFila, so the slice's colour is the last one set on its sample cell. A
        // colour text that LeeColor cannot read leaves the cell as the row was painted.
        if (const auto n = Torta::LeeColor(color))
            FlexCom->EstableceFondo(fila, kMuestra, Dibujos::ColorVB(*n));
    }
    FlexCom->Row(1);
    FlexCom->Col(kDescripcion);
    FlexCom->Redraw(true);
}

// Starts at 1 because row 0 is the heading. The texts go over unchecked, the hidden empty row of
// an empty catalogue included; Torta::Sectores makes the slices out of them.
QVector<Torta::FilaTorta> frmGraficarImagen::Filas() const {
    QVector<Torta::FilaTorta> r;
    for (int fila = 1; fila < FlexCom->Rows(); ++fila)
        r.append({FlexCom->TextMatrix(fila, kDescripcion), FlexCom->TextMatrix(fila, kPorcentaje),
                  FlexCom->TextMatrix(fila, kColor)});
    return r;
}

// Adds up what the grid holds, so a percentage still being typed counts only once the editor has
// written it to its cell. The colour is chosen from the text of the total box, which is why
// setText comes first.
void frmGraficarImagen::CalculaTotal() {
    QStringList porcentajes;
    for (int fila = 1; fila < FlexCom->Rows(); ++fila)
        porcentajes << FlexCom->TextMatrix(fila, kPorcentaje);
    txtTotal->setText(Torta::Total(porcentajes).Texto());
    QPalette p = txtTotal->palette();
    p.setColor(QPalette::Text, Torta::ColorTotal(txtTotal->text()));
    txtTotal->setPalette(p);
}

void frmGraficarImagen::FlexCom_LostFocus() {
    // Called from an event filter, and Qt does not support exceptions passing through its event
    // handling, so they end here. An exception that is not an ErrorTavelo is shown with number 0.
    try {
        editor->Oculta();
        CalculaTotal();
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const ErrorTavelo*>(&e);
        Mensaje(QStringLiteral("Se ha producido un error en la aplicación\nCodigo de Error: %1")
                    .arg(error ? error->Numero() : 0),
                Msg::vbCritical);
    }
}

// ---- Drawing and saving ----

void frmGraficarImagen::DibujaLeyenda(const QVector<Torta::SectorTorta>& sectores) {
    Torta::DibujaLeyenda(leyenda_, sectores, picLabel->font());
    // A pixmap made from an image is a copy, so the label must get a new one after each drawing;
    // painting leyenda_ alone would change nothing on screen.
    picLabel->setPixmap(QPixmap::fromImage(leyenda_));
}

void frmGraficarImagen::DibujaTorta(const QVector<Torta::SectorTorta>& sectores) {
    // When the percentages add up to 0 this leaves imagen_ untouched, and the label then shows the
    // former pie again.
    Torta::DibujaTorta(imagen_, sectores);
    Picture1->setPixmap(QPixmap::fromImage(imagen_));
}

void frmGraficarImagen::cmdGraficar_Click() {
    // An edit in progress counts, as the grid would take it on leaving the cell.
    if (editor->Abierto()) editor->Confirma(EditorCelda::Causa::Orden);
    const QVector<Torta::SectorTorta> sectores = Torta::Sectores(Filas());
    // Both drawings get the same list, so legend entries and slices agree in order and colour.
    // With an empty list the legend is cleared while the pie stays.
    DibujaLeyenda(sectores);
    DibujaTorta(sectores);
}

void frmGraficarImagen::cmdGuardar_Click() {
    const QString nombre = txtNombre->text().trimmed();
    if (nombre.isEmpty()) {
        Mensaje(QStringLiteral("Ingrese nombre de la imagen"), Msg::vbCritical, TituloMensajes);
        return;
    }
    try {
        // The name is checked inside the try as well: RutaImagen throws for one such as "a/b", and
        // the user sees that message just like a failed write. The window stays open, so another
        // name can be tried.
        Torta::GuardaImagen(imagen_, Torta::RutaImagen(CarpetaPrograma(), nombre));
    } catch (const std::exception& e) {
        Mensaje(DescripcionError(e), Msg::vbCritical, QStringLiteral("Error"));
        return;
    }
    Mensaje(QStringLiteral("Imagen guardada"), Msg::vbInformation, TituloMensajes);
}

void frmGraficarImagen::XpBs1_Click() {
    // The button follows the permission of the menu entry for the same screen; without it the
    // click has no effect.
    if (Permisos::MenuHabilitado(QStringLiteral("MnuPlatos"))) Ventanas::Abre<frmPlatosComponentes>();
}

void frmGraficarImagen::cmdSalir_Click() {
    close();
}

// ---- Window events ----

void frmGraficarImagen::showEvent(QShowEvent* e) {
    // Only the first showing centres and loads. Later ones, as after being hidden, keep the typed
    // percentages and the drawing.
    if (!cargado_) {
        CentraEnPantalla(this);
        Carga();
    }
    QWidget::showEvent(e);
}

bool frmGraficarImagen::eventFilter(QObject* o, QEvent* e) {
    // The focus passing to the editor's own box is not a departure, as the user is still typing in
    // the grid. The event goes on to the base class, so the grid handles its loss of focus as
    // usual.
    if (o == FlexCom && e->type() == QEvent::FocusOut && QApplication::focusWidget() != txt)
        FlexCom_LostFocus();
    return QWidget::eventFilter(o, e);
}
