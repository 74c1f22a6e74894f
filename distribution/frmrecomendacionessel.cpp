/*
 * Shows the recommendation catalogue as a grid of ticks for one patient, and saves or prints that
 * patient's set. The constructor builds the widgets and then loads them; the load copies
 * IdPadronActual into the hidden txtCodigo, from which the patient query, the tick query and the
 * save read the number. The ticks have no list of their own: a row is ticked when its tick cell
 * holds a picture, which Marca writes and Marcadas reads back. Printing passes only the patient's
 * number to its query, so ticks not yet saved do not reach the report.
 */
#include "distribution/frmrecomendacionessel.h"

#include "distribution/recomendaciones.h"
#include "energy/iconos.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/database/recordset.h"
#include "core/reports/informes.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/lineastexto.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

using namespace ModZelt;

namespace {

constexpr int AltoLinea = 215; // twips of one wrapped line of a row
// Width in twips of both the text column and the hidden measuring box; they must stay equal, or
// rows get heights for a different wrapping.
constexpr int AnchoDescripcion = 5550;
// The id column has width 0 and carries the key under which a ticked row is saved.
constexpr int ColId = 0, ColTilde = 1, ColTexto = 2;

// The two small buttons: every row ticked, and none.
QIcon Todos(bool marcados) {
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    g.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i) {
        // Three boxes six pixels apart, with tops at 1.5, 7.5 and 13.5; the last ends at 18.5,
        // inside the 20-pixel picture.
        const QRectF caja(2, 1.5 + i * 6, 5, 5);
        g.drawRect(caja);
        if (marcados) {
            // The green pen is for the tick alone; restoring brings back the grey one for the line
            // beside it and the next box.
            g.save();
            g.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 1.6));
            g.drawPolyline(QPolygonF({caja.topLeft() + QPointF(1, 2.5), caja.topLeft() + QPointF(2.3, 4),
                                      caja.topLeft() + QPointF(4.5, 0.8)}));
            g.restore();
        }
        g.drawLine(QPointF(9, 4 + i * 6), QPointF(18, 4 + i * 6));
    }
    return QIcon(p);
}

} // namespace

frmRecomendacionesSel::frmRecomendacionesSel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmRecomendacionesSel"));
    // The widgets must exist before Form_Load, which writes into them.
    Arma();
    Protege([this] { Form_Load(); });
}

void frmRecomendacionesSel::Arma() {
    setWindowTitle(QStringLiteral(" Seleccionar Recomendaciones"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    constexpr int x = 120, ancho = 6135;
    // Twips with the margin on both sides: 6135 + 2 × 120 = 6375 wide.
    setFixedSize(Px(ancho + 2 * x), Px(7350));

    auto* marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setGeometry(Px(x), Px(60), Px(ancho), Px(870));
    auto caja = [marco](const char* nombre, bool azul) {
        auto* c = new QLineEdit(marco);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setReadOnly(true);
        if (azul) {
            QPalette p = c->palette();
            p.setColor(QPalette::Text, Qt::blue);
            c->setPalette(p);
        }
        return c;
    };
    auto etiqueta = [marco](const char* texto, const char* nombre) {
        auto* l = new QLabel(QString::fromUtf8(texto), marco);
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    txtApellido = caja("txtApellido", true);
    txtDocumento = caja("txtDocumento", false);
    txtSexo = caja("txtSexo", false);
    txtEdad = caja("txtEdad", false);
    Ubica(etiqueta("Paciente:", "Label1"), txtApellido, 120, 150, 780, ancho - 1020, 285);
    // The result of each call places the next pair on the same row, 150 twips further on.
    int xs = Ubica(etiqueta("Nº Doc:", "Label2"), txtDocumento, 120, 495, 780, 1500, 285);
    xs = Ubica(etiqueta("Sexo:", "Label3"), txtSexo, xs + 150, 495, 0, 1000, 285);
    Ubica(etiqueta("Edad:", "Label4"), txtEdad, xs + 150, 495, 0, 600, 285);
    txtCodigo = new QLineEdit(this);
    txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    txtCodigo->hide();

    QLabel* banda = BandaTitulo(QStringLiteral("Recomendaciones"), QStringLiteral("Label5"), this);
    banda->setGeometry(Px(x), Px(1020), Px(ancho), Px(285));
    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setGeometry(Px(x), Px(1305), Px(ancho), Px(4815));
    Flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Flex->WordWrap(true);
    // The grid and the measuring box share this font, because row heights are worked out from the
    // box and must fit the text the grid draws.
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    Flex->setFont(tahoma);
    txt = new QPlainTextEdit(this);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setFont(tahoma);
    // A visible bar would take width from the box's viewport, which stands for the column's width.
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txt->setGeometry(0, 0, Px(AnchoDescripcion), Px(600));
    txt->hide();
    // Never shown itself; it keeps the tick picture that Marca copies into the cells.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Dibujos::Tilde());
    Image1->hide();

    cmdAdd = new QPushButton(Todos(true), QString(), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setToolTip(QStringLiteral("Seleccionar Todos"));
    cmdAdd->setGeometry(Px(x), Px(6210), Px(420), Px(420));
    XpBs2 = new QPushButton(Todos(false), QString(), this);
    XpBs2->setObjectName(QStringLiteral("XpBs2"));
    XpBs2->setToolTip(QStringLiteral("Quitar Selección"));
    XpBs2->setGeometry(Px(x), Px(6690), Px(420), Px(420));
    // The catalogue's button is as wide as its caption; the others share what is left.
    auto boton = [this](const char* texto, const char* nombre) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };
    cmdAgregar = boton("&Aceptar", "cmdAgregar");
    cmdImprimir = boton("&Imprimir", "cmdImprimir");
    XpBs3 = boton("&Recomendaciones", "XpBs3");
    cmdSalir = boton("&Salir", "cmdSalir");
    constexpr int separacion = 105;
    const int anchoCatalogo = std::max(1275, static_cast<int>(Twips(XpBs3->sizeHint().width() + 12)));
    // With the catalogue button at its minimum of 1275, the others get (6135 - 600 - 1275 - 315) /
    // 3 = 1315 twips each, and the row ends at the grid's right edge.
    const int anchoBoton = (ancho - 600 - anchoCatalogo - 3 * separacion) / 3;
    // The first 600 twips are left to the two small buttons, which are 420 wide.
    int xb = x + 600;
    for (QPushButton* b : {cmdAgregar, cmdImprimir, XpBs3, cmdSalir}) {
        const int a = b == XpBs3 ? anchoCatalogo : anchoBoton;
        b->setGeometry(Px(xb), Px(6450), Px(a), Px(435));
        xb += a + separacion;
    }

    connect(Flex, &FlexGrid::Click, this, [this] { Flex_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(XpBs2, &QPushButton::clicked, this, [this] { XpBs2_Click(); });
    // The save and the print call Protege inside their own handlers; XpBs3_Click does not, so its
    // connection wraps it.
    connect(cmdAgregar, &QPushButton::clicked, this, &frmRecomendacionesSel::cmdAgregar_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmRecomendacionesSel::cmdImprimir_Click);
    connect(XpBs3, &QPushButton::clicked, this, [this] { Protege([this] { XpBs3_Click(); }); });
    connect(cmdSalir, &QPushButton::clicked, this, &frmRecomendacionesSel::cmdSalir_Click);
    CentraEnPantalla(this);
}

// The order matters: the patient query reads txtCodigo, and the rows need the grid's columns laid
// out first.
void frmRecomendacionesSel::Form_Load() {
    txtCodigo->setText(IdPadronActual);
    SeleccionaDatos();
    PreparaGrillaRecomendaciones();
    CargaRecomendaciones();
    ModoEdicion();
}

void frmRecomendacionesSel::SeleccionaDatos() {
    // Emptied before any test, so a code that is unreadable or not found leaves no earlier patient
    // on screen.
    for (QLineEdit* c : {txtApellido, txtDocumento, txtSexo, txtEdad})
        c->clear();
    const std::optional<qint64> codigo = LeeEntero(
        txtCodigo->text().trimmed(), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    if (!codigo) {
        Mensaje(QStringLiteral("Ingrese Código"), Msg::vbExclamation, TituloMensajes);
        return;
    }
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT IdPadron, Apellido, Sexo, Fecha_Nacimiento FROM Padron WHERE IdPadron = ?"),
        {*codigo});
    if (rs->Eof()) {
        Mensaje(QStringLiteral("Código no se encuentra"), Msg::vbExclamation, TituloMensajes);
        return;
    }
    txtApellido->setText(rs->Texto(QStringLiteral("Apellido")));
    txtDocumento->setText(rs->Texto(QStringLiteral("IdPadron")));
    txtSexo->setText(rs->Texto(QStringLiteral("Sexo")));
    txtEdad->setText(QString::number(CalculaEdad(rs->Valor(QStringLiteral("Fecha_Nacimiento")))));
    // setText leaves the cursor at the end; moving it back shows a long surname from its first
    // letter.
    txtApellido->setCursorPosition(0);
}

void frmRecomendacionesSel::PreparaGrillaRecomendaciones() {
    Flex->Clear();
    Flex->FixedCols(0);
    // A header and one blank row, which is what stays when the catalogue is empty.
    Flex->Rows(2);
    Flex->FixedRows(1);
    Flex->FormatString(QStringLiteral("Id||<Descripción"));
    Flex->ColWidth(ColId, 0);
    Flex->ColWidth(ColTilde, 300);
    Flex->ColWidth(ColTexto, AnchoDescripcion);
    Flex->ColAlignment(ColTilde, Qt::AlignCenter);
    Flex->ColAlignment(ColTexto, Qt::AlignLeft | Qt::AlignVCenter);
}

void frmRecomendacionesSel::CargaRecomendaciones() {
    Flex->Redraw(false);
    // Turns drawing back on however the function ends, including the early return below and an
    // exception.
    struct Redibuja {
        FlexGrid* g;
        ~Redibuja() { g->Redraw(true); }
    } redibuja{Flex};
    const RsPtr rs = AbreRecordset(
        QStringLiteral("SELECT IdRegistro, Descripcion FROM nRecomendaciones ORDER BY IdRegistro"));
    // One row more than the records, for the header; with no records the blank row is kept.
    if (rs->RecordCount() > 0) Flex->Rows(1 + rs->RecordCount());
    int fila = 1;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext(), ++fila) {
        const QString texto = rs->Texto(QStringLiteral("Descripcion"));
        Flex->TextMatrix(fila, ColId, rs->Texto(QStringLiteral("IdRegistro")));
        Flex->TextMatrix(fila, ColTexto, texto);
        // The description is measured with the hidden box's font and width, so a long text gets a
        // taller row.
        Flex->RowHeight(fila, AltoTexto(texto, txt->font(), AnchoTexto(txt), AltoLinea));
    }
    bool ok = false;
    const qint64 paciente = txtCodigo->text().trimmed().toLongLong(&ok);
    // Without a numeric patient the catalogue stays listed with no ticks.
    if (!ok) return;
    const RsPtr dados = AbreRecordset(
        QStringLiteral(
            "SELECT IdRegistro FROM nRecomendacionesDetalles WHERE IdPadron = ? ORDER BY IdRegistro"),
        {paciente});
    for (dados->MoveFirst(); !dados->Eof(); dados->MoveNext()) {
        const QString id = dados->Texto(QStringLiteral("IdRegistro"));
        // Ids are compared as text with the hidden column; a stored id that has no row in the
        // catalogue ticks nothing.
        for (int f = 1; f < Flex->Rows(); ++f)
            if (Flex->TextMatrix(f, ColId) == id) Marca(f, true);
    }
    // Marca moves the current row, so the selection goes back to the first one.
    Flex->Row(1);
}

void frmRecomendacionesSel::ModoEdicion() {
    Permisos::AplicaPermisosCarga(this, {{QStringLiteral("cmdAgregar"), QStringLiteral("Guardar")},
                                         {QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")}});
}

// CellPicture acts on the current cell, so the cell is selected first and stays selected
// afterwards; callers that care about the position must restore it. An empty pixmap removes the
// tick.
void frmRecomendacionesSel::Marca(int fila, bool marcada) {
    Flex->Row(fila);
    Flex->Col(ColTilde);
    Flex->CellPicture(marcada ? Image1->pixmap() : QPixmap());
}

void frmRecomendacionesSel::Flex_Click() {
    const int fila = Flex->Row();
    if (fila < 1) return;
    // The tick column is made current before its picture is read, so a click on the description
    // toggles the row too.
    Flex->Col(ColTilde);
    Marca(fila, Flex->CellPicture().isNull());
}

void frmRecomendacionesSel::cmdAdd_Click() {
    for (int f = 1; f < Flex->Rows(); ++f)
        Marca(f, true);
}

void frmRecomendacionesSel::XpBs2_Click() {
    for (int f = 1; f < Flex->Rows(); ++f)
        Marca(f, false);
}

// Reading a picture also needs the cell to be current, so this leaves the selection on the last
// row. The ids come out in the catalogue's IdRegistro order.
QStringList frmRecomendacionesSel::Marcadas() {
    QStringList r;
    for (int f = 1; f < Flex->Rows(); ++f) {
        Flex->Row(f);
        Flex->Col(ColTilde);
        if (!Flex->CellPicture().isNull()) r.append(Flex->TextMatrix(f, ColId));
    }
    return r;
}

void frmRecomendacionesSel::cmdAgregar_Click() {
    Protege([this] {
        // The whole ticked set is passed, not the changes. The message comes after it in the same
        // block, so a save that raises never reports success.
        Recomendaciones::GrabaSeleccion(txtCodigo->text().trimmed().toLongLong(), Marcadas(),
                                        IdUsuarioActual);
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
    });
}

void frmRecomendacionesSel::cmdImprimir_Click() {
    Protege([this] {
        // RsInforme is not a member of this window, so it is closed and emptied once the report is
        // done.
        RsInforme = AbreRecordset(Recomendaciones::ConsultaInforme(), {txtDocumento->text().trimmed()});
        ModCrystal::ImprimeInforme(
            RsInforme, ModCrystal::RutaInforme(QStringLiteral("RecomendacionesDetalles.rpt")),
            QStringLiteral("Recomendaciones."), QStringLiteral("Recomendaciones."), TituloInformes);
        if (RsInforme) RsInforme->Cierra();
        RsInforme.reset();
    });
}

void frmRecomendacionesSel::XpBs3_Click() {
    // The catalogue opens only for a user whose menu entry for it is enabled.
    if (!Permisos::MenuHabilitado(QStringLiteral("MnuRecomendaciones"))) return;
    Ventanas::AbrePantalla(QStringLiteral("frmRecomendaciones"));
}

void frmRecomendacionesSel::cmdSalir_Click() {
    close();
}
