/*
 * Lists the data sets that the central service offers and writes a tab-separated file for each
 * ticked one that has rows. The grid is the working state: a picture in ColTilde means ticked, and
 * other cells carry the key and number that ExportaFila reads back. Form_Load must first open
 * ConexionIngresos, which serves both to read the list and to register the copies, while the
 * exported rows come through AbreConsulta. Accepting exports the ticked rows in grid order, clears
 * the ticks and reads the list again.
 */
#include "reports/frmexportardatos.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/platform/imagenes.h"
#include "core/screens/activacion.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"
#include "core/shell/remoto.h"
#include "reports/archivoexportacion.h"
#include "reports/exportacion.h"
#include "reports/registrocopias.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

using namespace ModZelt;

namespace {

// Qt tells database connections apart by name, and adding one under a name already in use replaces
// the old one, so the central connection needs a name of its own.
constexpr const char* NombreConexionIngresos = "TaveloExportarIngresos";

// The pictures of the status frame: the database at rest, and with its copy under way.
QPixmap Base(bool ocupado) {
    return Lienzo(32, [&](QPainter& g) {
        const QColor cuerpo = ocupado ? QColor(0x2E, 0x6D, 0xB4) : QColor(0x80, 0x80, 0x80);
        g.setPen(QPen(cuerpo.darker(150), 1.2));
        g.setBrush(cuerpo);
        QPainterPath cilindro;
        // Painted from back to front. The body spans y 7 to 25 and the ellipses are centred on
        // those two edges, so the lighter lid, drawn last, covers the body's top line.
        cilindro.addRect(QRectF(4, 7, 18, 18));
        g.drawPath(cilindro);
        g.drawEllipse(QRectF(4, 21, 18, 8));
        g.setBrush(cuerpo.lighter(140));
        g.drawEllipse(QRectF(4, 3, 18, 8));
        if (ocupado) {
            // An arrow leaving the database: the file being written.
            g.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            g.drawLine(QPointF(17, 19), QPointF(29, 19));
            g.drawPolyline(QPolygonF({QPointF(24, 14), QPointF(29, 19), QPointF(24, 24)}));
        }
    });
}

// The pictures of the two selection buttons: every row ticked, and none.
QIcon IconoSeleccion(bool todos) {
    return QIcon(Lienzo(16, [&](QPainter& g) {
        g.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(1.5, 1.5, 13, 13));
        if (todos) {
            // The tick is 12 wide, so placed at 2 it ends at 14, just inside the box's edge at
            // 14.5.
            g.drawPixmap(2, 2, frmExportarDatos::Tilde());
        } else {
            g.setPen(QPen(QColor(0xCC, 0x00, 0x00), 2.2, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
            g.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
        }
    }));
}

} // namespace

// Drawn on the first call and then shared. A static inside the function puts off the drawing until
// the application exists, which a QPixmap requires; a global one would be built before that.
const QPixmap& frmExportarDatos::Tilde() {
    static const QPixmap imagen = [] {
        return Lienzo(12, [&](QPainter& g) {
            g.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            g.drawPolyline(QPolygonF({QPointF(1.5, 6.5), QPointF(4.5, 9.5), QPointF(10.5, 2.5)}));
        });
    }();
    return imagen;
}

frmExportarDatos::frmExportarDatos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmExportarDatos"));
    setWindowTitle(QStringLiteral(" Exportar Datos"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The widths add up before Px is applied: a margin of 120, 5415 for the list and the status
    // frame, and another 120 make 5655. The Salir button ends on the same right edge, 4320 + 1215
    // = 5535.
    setFixedSize(Px(5655), Px(7335));
    PintaFondo(this, Dibujos::ColorVB(0xC0C0C0));

    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Flex->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Flex->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Flex->setGeometry(Px(120), Px(120), Px(5415), Px(4455));
    // The list's columns stand from the start: a user refused at load sees an empty list.
    IniciaGrilla();

    const int ySeleccion = Px(4695);
    cmdAdd = new QPushButton(IconoSeleccion(true), QString(), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setToolTip(QStringLiteral("Seleccionar Todos"));
    cmdAdd->setGeometry(Px(120), ySeleccion, Px(420), Px(375));
    Label3 = new QLabel(QStringLiteral(" Seleccionar Todos."), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(Px(600), ySeleccion, Px(1900), Px(375));
    XpBs2 = new QPushButton(IconoSeleccion(false), QString(), this);
    XpBs2->setObjectName(QStringLiteral("XpBs2"));
    XpBs2->setToolTip(QStringLiteral("Quitar Selección"));
    XpBs2->setGeometry(Px(2880), ySeleccion, Px(420), Px(375));
    Label4 = new QLabel(QStringLiteral(" Quitar Selección."), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(Px(3360), ySeleccion, Px(2100), Px(375));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);
    Frame1->setGeometry(Px(120), Px(5280), Px(5415), Px(1215));
    Image2 = new QLabel(Frame1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(Base(false));
    Image2->setGeometry(Px(120), Px(360), 32, 32);
    Image3 = new QLabel(Frame1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(Base(true));
    // Both pictures occupy the same place, and Estado shows exactly one of them at a time.
    Image3->setGeometry(Image2->geometry());
    Image3->hide();
    Label2 = new QLabel(QStringLiteral(" Proceso Inactivo."), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(Px(720), Px(150), Px(4560), Px(360));
    Label1 = new QLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The label shows the name of a data set that comes from the central service. Left to detect
    // the format itself, QLabel could take a name with tags for rich text.
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("QLabel#Label1 { color: #0000FF; }"));
    Label1->setGeometry(Px(720), Px(600), Px(4560), Px(360));
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Tilde());
    Image1->hide();

    const int yBotones = Px(6720);
    cmdAgregar = Boton(this, QStringLiteral("cmdAgregar"), QStringLiteral("&Aceptar"));
    cmdAgregar->setGeometry(Px(3000), yBotones, Px(1215), Px(450));
    cmdSalir = Boton(this, QStringLiteral("cmdSalir"), QStringLiteral("&Salir"));
    cmdSalir->setGeometry(Px(4320), yBotones, Px(1215), Px(450));

    connect(Flex, &FlexGrid::Click, this, &frmExportarDatos::Flex_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmExportarDatos::cmdAdd_Click);
    connect(XpBs2, &QPushButton::clicked, this, &frmExportarDatos::XpBs2_Click);
    connect(cmdAgregar, &QPushButton::clicked, this, &frmExportarDatos::cmdAgregar_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &frmExportarDatos::cmdSalir_Click);
}

// Unload: the central connection closes with the screen.
frmExportarDatos::~frmExportarDatos() = default;

// A window receives a show event each time it is shown again, but the load must run once. The flag
// is set before Form_Load because that can open a message, whose event loop might bring another
// show event in the meantime.
void frmExportarDatos::showEvent(QShowEvent* e) {
    if (!cargado_) {
        cargado_ = true;
        CentraEnPantalla(this);
        Form_Load();
    }
    QWidget::showEvent(e);
}

// A refused user leaves with ConexionIngresos still null, which CargaGrillaBackup and
// cmdAgregar_Click both test before doing anything.
void frmExportarDatos::Form_Load() {
    // Nobody but a professional gets a connection to the central service.
    if (CategoriaUsuario != QLatin1String("Profesionales")) {
        cmdAgregar->setEnabled(false);
        Mensaje(QStringLiteral("El usuario no posee permisos para esta función."), Msg::vbCritical,
                TituloMensajes);
        return;
    }
    try {
        ConexionIngresos = std::make_unique<ConexionCentral>(NombreBaseIngresos(),
                                                             QString::fromLatin1(NombreConexionIngresos));
        CargaGrillaBackup();
        ModoEdicion(false);
    } catch (const std::exception& e) {
        // Dropped even when the connection opened and only a later step failed, so after the load
        // a non-null ConexionIngresos means that the list was read.
        ConexionIngresos.reset();
        cmdAgregar->setEnabled(false);
        MuestraError(e);
    }
}

void frmExportarDatos::CargaGrillaBackup() {
    if (!ConexionIngresos) return;
    // Read completely before the grid is touched: if this fails, the rows already shown stay and
    // drawing has not been switched off.
    const QVector<RegistroCopias::ConjuntoOfrecido> conjuntos =
        RegistroCopias::LeeConjuntos(ConexionIngresos->Base(), BaseDeDatosWeb);
    Flex->Redraw(false);
    IniciaGrilla();
    int fila = 1;
    for (const RegistroCopias::ConjuntoOfrecido& c : conjuntos) {
        Flex->TextMatrix(fila, ColDatos, c.tabla);
        Flex->TextMatrix(fila, ColFecha,
                         c.fechaHora.isValid() ? c.fechaHora.date().toString(QStringLiteral("dd/MM/yyyy"))
                                               : QString());
        // The row itself keeps the key and the number, so no second list has to be held in step
        // with the grid.
        Flex->TextMatrix(fila, ColClave, c.nombreTabla);
        Flex->TextMatrix(fila, ColId, QString::number(c.id));
        Flex->Row(fila);
        PintaFila(fila, 0, Flex);
        // A new blank row is added before fila moves on, so the row selected next exists. Starting
        // from 2 rows, three sets leave 5 and the last is then removed; one set leaves 3, and its
        // blank row stays.
        Flex->Rows(Flex->Rows() + 1);
        ++fila;
        Flex->Row(fila);
    }
    // The blank row goes unless one set (or none) is listed.
    if (Flex->Rows() - 1 > 2) Flex->Rows(Flex->Rows() - 1);
    Flex->Row(1);
    Flex->Col(ColDatos);
    Flex->TopRow(1);
    Flex->Redraw(true);
}

void frmExportarDatos::IniciaGrilla() {
    Flex->Clear();
    // The five bars separate six columns, the count the loop below sets. Columns 0, 4 and 5 get
    // width 0, so their cells hold data without being seen.
    Flex->FormatString(QStringLiteral("||<Datos|^Ult. BackUp||"));
    const int anchos[] = {0, 300, 3550, 1200, 0, 0};
    const Qt::Alignment alineaciones[] = {Qt::AlignLeft,   Qt::AlignCenter, Qt::AlignLeft,
                                          Qt::AlignCenter, Qt::AlignCenter, Qt::AlignCenter};
    for (int c = 0; c < 6; ++c) {
        Flex->ColWidth(c, anchos[c]);
        Flex->ColAlignment(c, alineaciones[c] | Qt::AlignVCenter);
    }
    // The heading and one blank row, which CargaGrillaBackup fills with the first set.
    Flex->Rows(2);
}

// Ties the accept button to the permission named "Guardar"; Form_Load calls this only once the
// list has been read.
void frmExportarDatos::ModoEdicion(bool modo) {
    Permisos::AplicaPermisos(this, modo, {{QStringLiteral("cmdAgregar"), QStringLiteral("Guardar")}});
}

// CellPicture works on the current cell, so reading a tick means moving the grid's cursor there
// and back, even in this const method.
bool frmExportarDatos::Marcada(int fila) const {
    const int f = Flex->Row(), c = Flex->Col();
    Flex->Row(fila);
    Flex->Col(ColTilde);
    const bool marcada = !Flex->CellPicture().isNull();
    Flex->Row(f);
    Flex->Col(c);
    return marcada;
}

// Leaves the cursor on the tick cell; callers that need the old position must restore it, as
// MarcaTodas and Flex_Click do. A null pixmap removes the tick, which is what Marcada tests for.
void frmExportarDatos::Marca(int fila, bool marcada) {
    Flex->Row(fila);
    Flex->Col(ColTilde);
    Flex->CellPicture(marcada ? Tilde() : QPixmap());
}

void frmExportarDatos::MarcaTodas(bool marcada) {
    if (Flex->Rows() < 2) return;
    const int f = Flex->Row(), c = Flex->Col();
    // Starts at 1 because row 0 is the heading. A blank row left in the grid is ticked as well,
    // and ExportaFila passes over it.
    for (int fila = 1; fila < Flex->Rows(); ++fila)
        Marca(fila, marcada);
    Flex->Row(f);
    Flex->Col(c);
}

void frmExportarDatos::Flex_Click() {
    Protege([&] {
        const int fila = Flex->Row();
        // The heading and positions outside the grid are ignored. Only the column is restored
        // afterwards, since the row being marked is already the current one.
        if (fila < 1 || fila >= Flex->Rows()) return;
        const int c = Flex->Col();
        Marca(fila, !Marcada(fila));
        Flex->Col(c);
    });
}

void frmExportarDatos::cmdAdd_Click() {
    Protege([&] { MarcaTodas(true); });
}

void frmExportarDatos::XpBs2_Click() {
    Protege([&] { MarcaTodas(false); });
}

void frmExportarDatos::Estado(const QString& texto, bool ocupado) {
    Label2->setText(texto);
    // Painted at once: otherwise the new text would wait for the event loop, and the export runs
    // inside the click handler without returning to it.
    Label2->repaint();
    Image3->setVisible(ocupado);
    Image2->setVisible(!ocupado);
}

void frmExportarDatos::ExportaFila(int fila) {
    const QString clave = Flex->TextMatrix(fila, ColClave);
    // This call also runs the key's preparation, such as filling a pivot table, so it must come
    // before the statement is opened.
    const std::optional<Exportacion::Sentencia> s = Exportacion::SentenciaConjunto(clave);
    // A text that is not a known key, such as that of the blank row, ends here with no file and no
    // registered copy.
    if (!s) return;
    QSqlQuery rs = AbreConsulta(s->sql, s->valores);
    // next() both tests for rows and moves to the first, so the writer receives the query already
    // standing on a row. Without rows no file is written, yet the copy is still registered below.
    if (rs.next()) {
        const QString leyenda = Flex->TextMatrix(fila, ColDatos);
        const QString ruta = ArchivoExportacion::RutaArchivo(QDate::currentDate(), leyenda, clave);
        Label1->setText(QLatin1Char(' ') + leyenda);
        Label1->repaint();
        Exportar_Recordset(rs, ruta, QLatin1Char('\t'));
    }
    // A cell that holds no number gives id 0. Registering comes after the file, so an error while
    // writing it leaves no copy on record for this set.
    bool numero = false;
    const int id = Flex->TextMatrix(fila, ColId).toInt(&numero);
    RegistroCopias::RegistraCopia(ConexionIngresos->Base(), numero ? id : 0, BaseDeDatosWeb, IdUsuarioActual);
}

void frmExportarDatos::cmdAgregar_Click() {
    Protege([&] {
        if (!ConexionIngresos) return;
        // Comes before the first row, since the files are written during the loop. An error in one
        // row leaves the loop, so the ticked rows after it are not exported.
        ArchivoExportacion::PreparaCarpetaCopias();
        Estado(QStringLiteral(" Exportando Datos:"), true);
        for (int fila = 1; fila < Flex->Rows(); ++fila)
            if (Marcada(fila)) ExportaFila(fila);
        Label1->clear();
        Label1->repaint();
        Estado(QStringLiteral(" Proceso Inactivo"), false);
        MarcaTodas(false);
        // The copies just registered change the last-copy dates, so the list is read again before
        // the user is told that the operation is done.
        CargaGrillaBackup();
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
    });
}

void frmExportarDatos::cmdSalir_Click() {
    close();
}

// Only passes the call on: the query must already stand on its first row, as ExportaFila leaves
// it.
void frmExportarDatos::Exportar_Recordset(QSqlQuery& rs, const QString& ruta, QChar separador) {
    ArchivoExportacion::Exportar_Recordset(rs, ruta, separador);
}

bool frmExportarDatos::CampoExportable(const QSqlField& campo) {
    return ArchivoExportacion::CampoExportable(campo);
}
