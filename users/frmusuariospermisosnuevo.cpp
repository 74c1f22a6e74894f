/*
 * Edits the rights of one user on the modules as a grid of pictures, and prints them for one user
 * or for all. Choosing a login name sets elegido_, the index shared by the visible list and the
 * two hidden ones, and loads that user's rows into filas_ and the grid. Clicks change only filas_
 * and the picture; Graba later writes filas_ to the table in one transaction. Grid row n always
 * matches filas_[n - 1], because row 0 holds the headings, so both must grow and shrink together.
 */
#include "users/frmusuariospermisosnuevo.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/platform/imagenes.h"
#include "core/reports/informes.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/formularioabm.h"
#include "core/screens/listacodigos.h"
#include "core/screens/permisos.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace ModZelt;
using PermisosGrilla::Estado;

namespace {

// The coordinates fit a 16 by 16 canvas: a green tick for allowed, a red cross for denied, a grey
// bar for not applicable, and no stroke for empty.
QPixmap Dibuja(Estado e) {
    return Lienzo(16, [&](QPainter& p) {
        switch (e) {
        case Estado::Permitido:
            p.setPen(QPen(QColor(0x00, 0x99, 0x00), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
            break;
        case Estado::Denegado:
            p.setPen(QPen(QColor(0xCC, 0x00, 0x00), 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        case Estado::NoAplica:
            p.fillRect(QRectF(3, 7, 10, 2.5), QColor(0x99, 0x99, 0x99));
            break;
        case Estado::Vacio:
            break;
        }
    });
}

// Brings the module's Muestra columns beside the user's own rights, since a cell's state depends
// on both. With inner joins, a module appears only if the user has a row for it. IdModulo settles
// the order between modules with equal NroOrden.
QString ConsultaGrilla() {
    return QStringLiteral(
        "SELECT nUsuariosPermisos.IdModulo AS Modulo, nUsuariosModulos.Nombre, "
        "nUsuariosModulos.MuestraGuardar, "
        "nUsuariosModulos.MuestraEditar, nUsuariosModulos.MuestraEliminar, nUsuariosModulos.MuestraImprimir, "
        "nUsuariosModulos.MuestraVer, nUsuariosPermisos.Guardar, nUsuariosPermisos.Editar, "
        "nUsuariosPermisos.Eliminar, nUsuariosPermisos.Imprimir, nUsuariosPermisos.Ver "
        "FROM nUsuariosPermisos INNER JOIN nUsuariosModulos ON nUsuariosPermisos.IdModulo = "
        "nUsuariosModulos.IdModulo WHERE nUsuariosPermisos.IdUsuario = ? "
        "ORDER BY nUsuariosModulos.NroOrden, nUsuariosModulos.IdModulo");
}

// Only the form for one user contains a parameter, so the caller must pass a value with true and
// none with false. The general form leaves out user 0, as the list of users does.
QString ConsultaInforme(bool unUsuario) {
    return QStringLiteral(
               "SELECT nUsuarios.Nombre, nUsuarios.NombreUsuario, nUsuarios.Categoria, "
               "nUsuariosPermisos.Guardar, "
               "nUsuariosPermisos.Editar, nUsuariosPermisos.Eliminar, nUsuariosPermisos.Imprimir, "
               "nUsuariosPermisos.Ver, nUsuariosModulos.Nombre AS Modulo "
               "FROM (nUsuarios INNER JOIN nUsuariosPermisos ON nUsuarios.IdUsuario = "
               "nUsuariosPermisos.IdUsuario) "
               "INNER JOIN nUsuariosModulos ON nUsuariosPermisos.IdModulo = nUsuariosModulos.IdModulo ") +
           (unUsuario ? QStringLiteral("WHERE nUsuariosPermisos.IdUsuario = ? ")
                      : QStringLiteral("WHERE nUsuarios.IdUsuario <> 0 ")) +
           QStringLiteral("ORDER BY nUsuarios.NombreUsuario, nUsuariosModulos.NroOrden");
}

qint64 Numero(const QString& texto) {
    return static_cast<qint64>(FormularioABM::ValorNumerico(texto));
}

} // namespace

frmUsuariosPermisosNuevo::frmUsuariosPermisosNuevo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmUsuariosPermisosNuevo"));
    setWindowTitle(QStringLiteral(" Permisos"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(Px(9495), Px(7335));
    const int m = 8;

    Frame1 = new QGroupBox(QStringLiteral("Usuario"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    verdana.setBold(true);
    Frame1->setFont(verdana);
    Frame1->setStyleSheet(QStringLiteral("QGroupBox#Frame1::title { color: #0000FF; }"));
    Frame1->setGeometry(m, m, width() - 2 * m, 56);
    const QFont normal = font();
    auto* lblUsuario = new QLabel(QStringLiteral("Nombre Usuario:"), Frame1);
    lblUsuario->setObjectName(QStringLiteral("Label1"));
    lblUsuario->setFont(normal);
    const int anchoUsuario = QFontMetrics(normal).horizontalAdvance(lblUsuario->text()) + 6;
    lblUsuario->setGeometry(10, 24, anchoUsuario, 21);
    // The login names; dropping the list down reads them again and empties the choice.
    cboUsuario = new ListaCodigos(QStringLiteral("cboUsuario"), Frame1);
    cboUsuario->ReleeAlDesplegar(false);
    cboUsuario->TituloMensaje(QString());
    cboUsuario->setFont(normal);
    cboUsuario->setGeometry(10 + anchoUsuario, 24, 190, 22);
    auto* lblPersona = new QLabel(QStringLiteral("Persona:"), Frame1);
    lblPersona->setObjectName(QStringLiteral("Label2"));
    lblPersona->setFont(normal);
    // Each position builds on the measured width of the caption before it, so a wider font pushes
    // the later controls to the right.
    const int xPersona = 10 + anchoUsuario + 190 + 20;
    const int anchoPersona = QFontMetrics(normal).horizontalAdvance(lblPersona->text()) + 6;
    lblPersona->setGeometry(xPersona, 24, anchoPersona, 21);
    txtnombre = new QLineEdit(Frame1);
    txtnombre->setObjectName(QStringLiteral("txtnombre"));
    txtnombre->setFont(normal);
    txtnombre->setReadOnly(true);
    txtnombre->setAlignment(Qt::AlignCenter);
    // Takes what is left of the frame, less a margin of 10 pixels.
    txtnombre->setGeometry(xPersona + anchoPersona, 24, Frame1->width() - xPersona - anchoPersona - 10, 22);
    cboid = new QComboBox(this);
    cboid->setObjectName(QStringLiteral("cboid"));
    cboid->hide();
    cboPersona = new QComboBox(this);
    cboPersona->setObjectName(QStringLiteral("cboPersona"));
    cboPersona->hide();

    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setGeometry((width() - Px(9255)) / 2, m + 56 + 6, Px(9255), Px(5415));

    const int yBotones = Flex->geometry().bottom() + 8;
    // The table holds the addresses of the member pointers, so one loop can create each button and
    // store it in its member.
    const struct {
        QPushButton** boton;
        const char* nombre;
        const char* texto;
        QStyle::StandardPixmap icono;
    } botones[] = {{&cmdGuardar, "cmdGuardar", "&Aceptar", QStyle::SP_DialogApplyButton},
                   {&cmdImprimir, "cmdImprimir", "&Imprimir", QStyle::SP_FileDialogContentsView},
                   {&cmdSalir, "cmdSalir", "&Salir", QStyle::SP_DialogCloseButton}};
    const int anchoBoton = Px(1215), altoBoton = Px(450);
    // Three buttons and the two gaps of 6 pixels between them end at the right margin; a fourth
    // button would need both numbers changed.
    int bx = width() - m - 3 * anchoBoton - 2 * 6;
    for (const auto& b : botones) {
        *b.boton = new QPushButton(style()->standardIcon(b.icono), QString::fromUtf8(b.texto), this);
        (*b.boton)->setObjectName(QString::fromLatin1(b.nombre));
        (*b.boton)->setGeometry(bx, yBotones, anchoBoton, altoBoton);
        bx += anchoBoton + 6;
    }

    connect(cboUsuario, &ListaCodigos::Desplegando, this, &frmUsuariosPermisosNuevo::cboUsuario_DropDown);
    // This signal comes only from a choice by the user, not from setCurrentIndex, so EligeEscrito
    // can move the list without loading the rights twice.
    connect(cboUsuario, &QComboBox::activated, this, [this] { cboUsuario_Click(); });
    // A login name typed whole is that user, as a pick is.
    connect(cboUsuario->lineEdit(), &QLineEdit::editingFinished, this, [this] { EligeEscrito(); });
    connect(Flex, &FlexGrid::Click, this, &frmUsuariosPermisosNuevo::Flex_Click);
    connect(cmdGuardar, &QPushButton::clicked, this, &frmUsuariosPermisosNuevo::cmdGuardar_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmUsuariosPermisosNuevo::cmdImprimir_Click);
    connect(cmdSalir, &QPushButton::clicked, this, &frmUsuariosPermisosNuevo::cmdSalir_Click);
}

frmUsuariosPermisosNuevo::~frmUsuariosPermisosNuevo() = default;

// The pictures are drawn once, at the first call, and indexed by the state's value, so the array
// must keep the order of the enumeration. An empty state returns a null pixmap, not the blank
// drawing.
QPixmap frmUsuariosPermisosNuevo::Imagen(Estado e) {
    static const QPixmap imagenes[] = {Dibuja(Estado::Vacio), Dibuja(Estado::Permitido),
                                       Dibuja(Estado::Denegado), Dibuja(Estado::NoAplica)};
    return e == Estado::Vacio ? QPixmap() : imagenes[static_cast<int>(e)];
}

Estado frmUsuariosPermisosNuevo::EstadoCelda(int fila, int derecho) const {
    // Rows count from 1 and rights from 0; the headings, and any position outside the data, count
    // as empty.
    if (fila < 1 || fila > filas_.size() || derecho < 0 || derecho >= PermisosGrilla::CantidadDerechos)
        return Estado::Vacio;
    return filas_[fila - 1].estados[derecho];
}

void frmUsuariosPermisosNuevo::showEvent(QShowEvent* e) {
    // A window can be shown more than once; centring and loading happen only the first time.
    if (!cargado_) {
        cargado_ = true;
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        Form_Load();
    }
    QWidget::showEvent(e);
}

void frmUsuariosPermisosNuevo::Form_Load() {
    try {
        CargaUsuario();
        IniciaGrillaPermisos();
        // The keys are the object names given to the buttons in the constructor, so a rename must
        // be made in both places.
        Permisos::AplicaPermisosCarga(this, {{QStringLiteral("cmdGuardar"), QStringLiteral("Guardar")},
                                             {QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir")}});
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

// ---- The user list ----

void frmUsuariosPermisosNuevo::CargaUsuario() {
    if (RsUsuarios) RsUsuarios->Cierra();
    RsUsuarios = AbreRecordset(QStringLiteral("SELECT IdUsuario, NombreUsuario, Nombre FROM nUsuarios "
                                              "WHERE nUsuarios.IdUsuario <> 0 ORDER BY IdUsuario"));
    // The three lists from one read, entry i of each for the same user.
    QStringList nombres;
    cboid->clear();
    cboPersona->clear();
    // The old index pointed into lists that have just been emptied, so no user counts as chosen
    // until Elige runs again.
    elegido_ = -1;
    for (RsUsuarios->MoveFirst(); !RsUsuarios->Eof(); RsUsuarios->MoveNext()) {
        nombres << RsUsuarios->Texto(QStringLiteral("NombreUsuario"));
        cboid->addItem(RsUsuarios->Texto(QStringLiteral("IdUsuario")));
        cboPersona->addItem(RsUsuarios->Texto(QStringLiteral("Nombre")));
    }
    cboUsuario->Entradas(nombres);
    cboUsuario->Lee();
    cboUsuario->Limpia();
}

void frmUsuariosPermisosNuevo::cboUsuario_DropDown() {
    try {
        CargaUsuario();
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

void frmUsuariosPermisosNuevo::cboUsuario_Click() {
    Elige(cboUsuario->currentIndex());
}

// The common path for a picked and a typed user. It moves the hidden lists to the same entry and
// takes the person's name from there; a negative index changes nothing.
void frmUsuariosPermisosNuevo::Elige(int indice) {
    if (indice < 0) return;
    elegido_ = indice;
    cboid->setCurrentIndex(indice);
    cboPersona->setCurrentIndex(indice);
    txtnombre->setText(cboPersona->currentText());
    try {
        // Emptied before the load, so if the query fails the previous user's rights do not stay
        // under the new name.
        IniciaGrillaPermisos();
        CargaPermisos();
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

int frmUsuariosPermisosNuevo::EntradaEscrita() const {
    // The whole text must match, capitals included: "ana" does not find "Ana". With no match the
    // result is -1.
    return cboUsuario->findText(cboUsuario->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void frmUsuariosPermisosNuevo::EligeEscrito() {
    const int i = EntradaEscrita();
    // Leaving the list without changing the user must not load again, because that would discard
    // the clicks not yet saved in the grid.
    if (i < 0 || i == elegido_) return;
    cboUsuario->setCurrentIndex(i);
    Elige(i);
}

// Called before a save or a print. It matches the typed name once more, so that elegido_ agrees
// with the text when the user's number is taken from it.
bool frmUsuariosPermisosNuevo::cboUsuario_Validate() {
    if (!cboUsuario->Valida()) return false;
    EligeEscrito();
    return true;
}

// ---- The grid ----

void frmUsuariosPermisosNuevo::IniciaGrillaPermisos() {
    Flex->Redraw(false);
    Flex->Clear();
    // The headings must be in place before the widths are worked out, as the loop below measures
    // them in row 0.
    Flex->FormatString(QStringLiteral("IdModulo|Pantalla|^Guardar|^Editar|^Eliminar|^Imprimir|^Ver"));
    // In twips. The width of 0 hides the module number, which stays in the grid only as data.
    int anchos[] = {0, 5120, 800, 750, 750, 800, 750};
    // A right's caption that the workstation's font makes wider than its column widens it,
    // at the cost of the module's name.
    const QFontMetrics fm(Flex->horizontalHeader()->font());
    for (int c = PermisosGrilla::PrimeraColumna; c < 7; ++c) {
        // Text is measured in pixels, so the heading plus 10 pixels of room is converted before it
        // is compared with the column.
        const int necesario = static_cast<int>(Twips(fm.horizontalAdvance(Flex->TextMatrix(0, c)) + 10));
        if (necesario > anchos[c]) {
            // The total stays at 8970. If "Guardar" needs 860 instead of 800, its column grows by
            // 60 and the module's name drops from 5120 to 5060.
            anchos[1] -= necesario - anchos[c];
            anchos[c] = necesario;
        }
    }
    for (int c = 0; c < 7; ++c) {
        Flex->ColWidth(c, anchos[c]);
        Flex->ColAlignment(c, c == 0 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The headings and one blank row, matched by one blank entry in filas_. CargaPermisos counts
    // on this start, since it fills the first entry without adding it.
    Flex->Rows(2);
    filas_ = {PermisosGrilla::Fila{}};
    Flex->Redraw(true);
}

// The picture goes into the grid's current cell, so painting moves the current row and column; a
// caller that needs another position must set it afterwards. The row must already exist in filas_.
void frmUsuariosPermisosNuevo::PintaCeldaPermiso(int fila, int derecho) {
    Flex->Row(fila);
    Flex->Col(PermisosGrilla::PrimeraColumna + derecho);
    Flex->CellPicture(Imagen(filas_[fila - 1].estados[derecho]));
}

void frmUsuariosPermisosNuevo::CargaPermisos() {
    Flex->Redraw(false);
    // Drawing resumes however the load ends.
    struct Redibuja {
        FlexGrid* g;
        ~Redibuja() { g->Redraw(true); }
    } redibuja{Flex};
    if (RsPermisosUsuario) RsPermisosUsuario->Cierra();
    // The user's number comes from the hidden list at elegido_, so Elige must have set it before.
    RsPermisosUsuario = AbreRecordset(ConsultaGrilla(), {Numero(cboid->itemText(elegido_))});
    // Entry d of both lists must speak of the same right, as they are read side by side with one
    // index.
    const QStringList derechos = PermisosGrilla::Derechos(), defectos = PermisosGrilla::Defectos();
    int fila = 1;
    for (RsPermisosUsuario->MoveFirst(); !RsPermisosUsuario->Eof(); RsPermisosUsuario->MoveNext()) {
        // A row is drawn whole or not at all: a bad value stops the load before it.
        PermisosGrilla::Fila f;
        f.idModulo = RsPermisosUsuario->Texto(QStringLiteral("Modulo"));
        f.nombre = RsPermisosUsuario->Texto(QStringLiteral("Nombre"));
        if (RsPermisosUsuario->EsNulo(QStringLiteral("Modulo")) ||
            RsPermisosUsuario->EsNulo(QStringLiteral("Nombre")))
            throw ErrorTavelo(QStringLiteral("Uso no válido de Null"), 94);
        for (int d = 0; d < PermisosGrilla::CantidadDerechos; ++d)
            f.estados[d] = PermisosGrilla::EstadoDe(RsPermisosUsuario->Valor(defectos[d]),
                                                    RsPermisosUsuario->Valor(derechos[d]));
        // Fills the blank row left by the previous turn or by IniciaGrillaPermisos.
        filas_[fila - 1] = f;
        Flex->TextMatrix(fila, 0, f.idModulo);
        Flex->TextMatrix(fila, 1, f.nombre);
        for (int d = 0; d < PermisosGrilla::CantidadDerechos; ++d)
            PintaCeldaPermiso(fila, d);
        // A new blank row goes into the grid and filas_ alike, ready for the next module. With
        // three modules the grid ends with five rows, headings included, and filas_ with four
        // entries; removing the last of each leaves four and three.
        Flex->AddItem(QString());
        filas_.append(PermisosGrilla::Fila{});
        ++fila;
        Flex->Row(fila);
    }
    // Back to the first module before the trailing row goes: removing the current row
    // would scroll the grid to its end.
    Flex->Row(1);
    Flex->Col(1);
    // With no modules there are just two rows, and the blank one stays along with its entry in
    // filas_, which Graba skips.
    if (Flex->Rows() > 2) {
        Flex->RemoveItem(Flex->Rows() - 1);
        filas_.removeLast();
    }
}

void frmUsuariosPermisosNuevo::Flex_Click() {
    const int c = Flex->Col();
    // Clicks on the number or the name of a module do nothing; only the columns of rights can
    // change.
    if (c < PermisosGrilla::PrimeraColumna ||
        c >= PermisosGrilla::PrimeraColumna + PermisosGrilla::CantidadDerechos)
        return;
    const int fila = Flex->Row();
    if (fila < 1 || fila > filas_.size()) return;
    const int d = c - PermisosGrilla::PrimeraColumna;
    // A reference into filas_, so the new state is already stored when PintaCeldaPermiso reads it
    // back.
    auto& estado = filas_[fila - 1].estados[d];
    estado = PermisosGrilla::Alterna(estado);
    PintaCeldaPermiso(fila, d);
}

// ---- Save and print ----

void frmUsuariosPermisosNuevo::cmdGuardar_Click() {
    try {
        if (cboUsuario->currentText().trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Ingreso Usuario."), Msg::vbCritical, TituloMensajes);
            cboUsuario->setFocus();
            return;
        }
        // Comes before the question, so the user confirms only after the name has been accepted.
        if (!cboUsuario_Validate()) return;
        if (Mensaje(QStringLiteral("Desea modificar el registro"), Msg::vbYesNo + Msg::vbQuestion,
                    TituloMensajes) != Msg::vbYes)
            return;
        // A failure here jumps to the handler, past the success message and the reload, so the
        // grid keeps the unsaved clicks.
        Graba();
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
        // Reads the rights again, so the grid shows what the table now holds.
        IniciaGrillaPermisos();
        CargaPermisos();
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

// Replaces each shown row by a delete and an insert, which also covers a pair that has no stored
// row. The table is not touched for modules outside filas_.
void frmUsuariosPermisosNuevo::Graba() {
    const qint64 id = Numero(cboid->itemText(elegido_));
    const QStringList derechos = PermisosGrilla::Derechos();
    Transaccion t;
    for (const PermisosGrilla::Fila& f : filas_) {
        // The empty row stands for no module; a row the grid shows replaces its stored one,
        // so modules a failed load left out keep their rights.
        if (f.Vacia()) continue;
        Ejecuta(QStringLiteral("DELETE FROM nUsuariosPermisos WHERE IdUsuario = ? AND IdModulo = ?"),
                {id, Numero(f.idModulo)});
        // Two keys and five rights, at indexes 0 to 6. The 6 passed to ArmaInsert is the last
        // index and not the count, so another right changes both numbers.
        Entradas e(7);
        auto pone = [&](int i, const QString& columna, const QString& valor) {
            e[i].columna = columna;
            e[i].valor = valor;
            e[i].letra = QStringLiteral("N");
        };
        pone(0, QStringLiteral("IdUsuario"), QString::number(id));
        pone(1, QStringLiteral("IdModulo"), f.idModulo);
        for (int d = 0; d < PermisosGrilla::CantidadDerechos; ++d)
            pone(2 + d, derechos[d], QString::number(PermisosGrilla::ValorGrabado(f.estados[d])));
        Ejecuta(ArmaInsert(QStringLiteral("nUsuariosPermisos"), e, 6));
    }
    // Reached only when every row has been written; an exception leaves the function before it.
    t.Confirma();
}

void frmUsuariosPermisosNuevo::cmdImprimir_Click() {
    try {
        // A blank name asks for the report of all users; any other text must first pass as a user.
        const bool unUsuario = !cboUsuario->currentText().trimmed().isEmpty();
        if (unUsuario && !cboUsuario_Validate()) return;
        // RsInforme outlives this function, so a destructor closes and releases it on every way
        // out. It is declared before the recordset is opened in order to cover a failed query too.
        struct Cierra {
            ~Cierra() {
                if (RsInforme) RsInforme->Cierra();
                RsInforme.reset();
            }
        } cierra;
        RsInforme = std::make_shared<Recordset>();
        if (unUsuario)
            RsInforme->Abre(ConsultaInforme(true), {Numero(cboid->itemText(elegido_))});
        else
            RsInforme->Abre(ConsultaInforme(false));
        ModCrystal::ImprimeInforme(RsInforme, ModCrystal::RutaInforme(QStringLiteral("UsuariosPermisos.rpt")),
                                   QStringLiteral("Permisos de Usuarios."),
                                   QStringLiteral("Permisos de Usuarios."), TituloInformes);
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

void frmUsuariosPermisosNuevo::cmdSalir_Click() {
    close();
}

// The pointers are reset as well as closed, and the loading methods test them before use, so a
// null one is expected there.
void frmUsuariosPermisosNuevo::closeEvent(QCloseEvent* e) {
    if (RsUsuarios) RsUsuarios->Cierra();
    RsUsuarios.reset();
    if (RsPermisosUsuario) RsPermisosUsuario->Cierra();
    RsPermisosUsuario.reset();
    QWidget::closeEvent(e);
}
