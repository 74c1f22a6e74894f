#include "users/frmusuarios.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/database/conexion.h"
#include "core/screens/escala.h"
#include "core/screens/listacodigos.h"
#include "core/screens/ubica.h"
#include "users/frmusuarios_clave.h"
#include "users/frmusuarios_clave_nueva.h"
#include "users/usuarios.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace ModZelt;

namespace {

DefinicionABM DefinicionUsuarios() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Usuarios");
    d.ancho = 10650;
    d.alto = 7500;
    d.tabla = QStringLiteral("nUsuarios");
    d.campoClave = QStringLiteral("IdUsuario");
    d.tituloMarco = QStringLiteral("Usuarios");
    d.nombreLista = QStringLiteral("DgUsuarios");
    // One row each; the constructor places them (the name stands above the login name).
    d.cajas = {CajaABM::De("Código:", "IdUsuario", "N").Ancho(1000),
               CajaABM::De("Nombre de Usuario:", "NombreUsuario", "C").Fila(1).Ancho(2700),
               CajaABM::De("", "NivelUsuario", "C").Fila(1).Interna(),
               CajaABM::De("Nombre:", "Nombre", "C").Fila(2).Ancho(3600),
               CajaABM::De("Observaciones:", "Observaciones", "C").Fila(2).Interna(),
               CajaABM::De("Nivel de Usuario:", "Categoria", "C").Fila(3).Ancho(2200).Oculta(),
               CajaABM::De("Matrícula:", "Matricula", "C").Fila(4).Ancho(1500)};
    d.requeridas = {0, 1, 3};
    // The password column never leaves the database for the list or the boxes.
    d.consultaLista =
        QStringLiteral("SELECT IdUsuario, Nombre, NombreUsuario, Categoria, Matricula FROM nUsuarios "
                       "WHERE IdUsuario <> 0 ORDER BY Nombre");
    d.consultaRegistro =
        QStringLiteral("SELECT IdUsuario, NombreUsuario, NivelUsuario, Nombre, Observaciones, "
                       "Categoria, Matricula FROM nUsuarios WHERE IdUsuario = ?");
    d.columnas = {{"Usuario", "IdUsuario", 765},
                  {"Nombre ", "Nombre", 2385},
                  {"Nombre Usuario", "NombreUsuario", 2685},
                  {"Nivel de Usuario", "Categoria", 2670},
                  {"Matrícula", "Matricula", 900}};
    d.campoFiltro = QStringLiteral("Nombre");
    d.etiquetaFiltro = QStringLiteral(" Que el campo Nombre contenga:");
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar el Usuario %1?");
    d.codigosCoinciden = true;
    d.filtroCodigo = FiltroTeclas::Numeros;
    // Bookings, schedule blocks, absences and saved records keep the users they name.
    for (const Usuarios::Referencia& r : Usuarios::ReferenciasUsuario())
        d.usos.append({r.tabla, r.columna});
    return d;
}

// Shared state a password dialog reads, emptied when it closes.
struct LiberaClave {
    ~LiberaClave() {
        if (RsGeneral) RsGeneral->Cierra();
        RsGeneral.reset();
        ClaveIngresada.fill(QLatin1Char(' '));
        ClaveIngresada.clear();
    }
};

} // namespace

frmusuarios::frmusuarios(QWidget* parent) : FormularioABM(DefinicionUsuarios(), parent) {
    // Editable, so it can show a stored category that is not in the list; keys type nothing.
    cboCategoria = new ListaCodigos(QStringLiteral("cboCategoria"), nullptr);
    cboCategoria->Entradas(Usuarios::Categorias());
    cboCategoria->SoloElegir(true);
    cboCategoria->ReleeAlDesplegar(false);
    cboCategoria->Lee();
    ReemplazaCaja(5, cboCategoria);
    connect(cboCategoria, &QComboBox::activated, this, [this] { cboCategoria_Click(); });

    // Captions in one column, boxes beside them: code, name, login name, category,
    // registration number.
    int anchoEtiqueta = 0;
    for (int i : {0, 1, 3, 5, 6})
        anchoEtiqueta = std::max(anchoEtiqueta, fontMetrics().horizontalAdvance(lblLabels[i]->text()) + 6);
    int y = 22;
    for (int i : {0, 3, 1, 5, 6}) {
        QWidget* caja = i == 5 ? static_cast<QWidget*>(cboCategoria) : txtFields[i];
        Ubica(lblLabels[i], caja, static_cast<int>(Twips(10)), static_cast<int>(Twips(y)),
              static_cast<int>(Twips(anchoEtiqueta)), Definicion().cajas[i].ancho);
        y += 27;
    }
    const int xAviso = txtFields[3]->geometry().right() + 16;
    lblAviso =
        new QLabel(QStringLiteral("Los usuarios de nivel administrativo no tienen acceso a los módulos "
                                  "de nutrición."),
                   Frame1);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setWordWrap(true);
    lblAviso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAviso->setGeometry(xAviso, 22, Frame1->width() - xAviso - 10, 75);
    QPalette p = lblAviso->palette();
    p.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    lblAviso->setPalette(p);
    LegibleDeshabilitado(lblAviso);
    MuestraMatricula(false);

    cmdContraseña = Boton(PanelBotones, QStringLiteral("cmdContraseña"), QStringLiteral("&Contraseña"));
    cmdVisualiza->show();
    // Nine buttons in the bar: each as wide as its caption needs, at least the usual width.
    int bx = 8;
    for (QPushButton* b : {cmdAgregar, cmdAceptar, cmdCancelar, cmdModificar, cmdEliminar, cmdImprimir,
                           cmdVisualiza, cmdContraseña, cmdSalir}) {
        const int ancho =
            std::max(Px(1000), b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 16);
        b->setGeometry(bx, 6, ancho, Px(375));
        bx += ancho + 4;
    }
    connect(cmdContraseña, &QPushButton::clicked, this, [this] { cmdContraseña_Click(); });
    connect(cmdVisualiza, &QPushButton::clicked, this, [this] { cmdVisualiza_Click(); });
}

void frmusuarios::MuestraMatricula(bool muestra) {
    lblLabels[6]->setVisible(muestra);
    txtFields[6]->setVisible(muestra);
}

// ---- Category ----

void frmusuarios::cboCategoria_Click() {
    MuestraMatricula(Usuarios::MuestraMatricula(cboCategoria->currentText()));
}

// ---- Mode ----

void frmusuarios::ModoEdicion(bool modo) {
    FormularioABM::ModoEdicion(modo);
    if (CodigoEdicion != 3) return;
    // The remote mode keeps its users in the central service: here they are only shown.
    for (QPushButton* b : {cmdAgregar, cmdModificar, cmdEliminar, cmdImprimir, cmdVisualiza, cmdContraseña,
                           cmdAceptar, cmdCancelar})
        b->setEnabled(false);
}

void frmusuarios::M3_HabilitaControles(bool modo) {
    FormularioABM::M3_HabilitaControles(modo);
    cmdContraseña->setEnabled(!modo);
}

void frmusuarios::C2_VaciaCodigo() {
    FormularioABM::C2_VaciaCodigo();
    cboCategoria->Limpia();
}

void frmusuarios::N5_Foco() {
    txtFields[3]->setFocus();
}

// ---- Save ----

void frmusuarios::A0_CompletaCajas() {
    PoneCaja(2, Usuarios::NivelDeCategoria(cboCategoria->currentText()));
    PoneCaja(5, cboCategoria->currentText());
}

bool frmusuarios::V1_ClaveDuplicada() {
    if (!FormularioABM::V1_ClaveDuplicada()) return false;
    if (Caja(0).trimmed().isEmpty() || (!Agregando && !Modificando)) return true;
    // A modification may keep its own name, never take another user's.
    const qint64 propio = Modificando ? ValorClave(Caja(0)).toLongLong() : 0;
    if (!Usuarios::NombreUsuarioExiste(Caja(1), propio)) return true;
    Mensaje(QStringLiteral("El nombre de Usuario '") + Caja(1) + QStringLiteral("' ya existe."),
            Msg::vbCritical, QStringLiteral("Error"));
    txtFields[1]->setFocus();
    return false;
}

bool frmusuarios::V3_Resultado() {
    // A category of the list, not one a stored row brought along.
    if (!cboCategoria->Vacia() && cboCategoria->findText(cboCategoria->currentText(), Qt::MatchExactly) >= 0)
        return true;
    Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(5) + QStringLiteral(". "), Msg::vbCritical,
            QStringLiteral("Error"));
    cboCategoria->setFocus();
    return false;
}

void frmusuarios::G3_Ejecuta(const QString& sentencia) {
    // Inside the save's transaction: the user and every rights row stand or fall together.
    FormularioABM::G3_Ejecuta(sentencia);
    Usuarios::GrabaDerechos(ValorClave(Caja(0)).toLongLong(), cboCategoria->currentText(), Agregando);
}

void frmusuarios::A3_RefrescaLista() {
    if (!RsLista || !RsLista->Abierto()) return;
    const Recordset::Marcador marca = RsLista->Eof() || RsLista->Bof() ? 0 : RsLista->Bookmark();
    const bool agregado = Agregando;
    RefrescaLista();
    if (agregado)
        RsLista->MoveLast();
    else if (!RsLista->IrAMarcador(marca))
        return;
    if (RsLista->Posicion() >= 0) Grilla->selectRow(RsLista->Posicion());
}

// ---- Rows ----

void frmusuarios::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABM::S3_MuestraRegistro(rs);
    // A stored category that is not in the list is shown as it is, and not taken as a pick.
    const QString categoria = rs->Texto(QStringLiteral("Categoria"));
    cboCategoria->Limpia();
    if (Usuarios::Categorias().contains(categoria))
        cboCategoria->EligeClave(categoria);
    else
        cboCategoria->setEditText(categoria);
    MuestraMatricula(Usuarios::MuestraMatricula(categoria));
}

void frmusuarios::K2_Enter(int& KeyAscii) {
    if (KeyAscii != 13) return;
    KeyAscii = 0;
    if (ValorNumerico(txtCodigo->text()) != 0) SeleccionaCodigo();
}

// ---- Buttons ----

void frmusuarios::cmdImprimir_Click() {}

void frmusuarios::cmdVisualiza_Click() {
    Protege([this] {
        L4_AbreLista();
        L5_MuestraTotal();
    });
}

void frmusuarios::cmdContraseña_Click() {
    if (Caja(0).isEmpty()) {
        Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
        txtCodigo->setFocus();
        return;
    }
    Protege([this] {
        LiberaClave libera;
        RsGeneral =
            AbreRecordset(QStringLiteral("SELECT IdUsuario, ClaveAcceso FROM nUsuarios WHERE IdUsuario = ?"),
                          {ValorClave(Caja(0))});
        if (RsGeneral->RecordCount() > 0) RsGeneral->MoveFirst();
        // A user not saved yet has no row: reading its password fails, no dialog opens.
        ClaveIngresada = RsGeneral->Texto(QStringLiteral("ClaveAcceso")).trimmed();
        if (!ClaveIngresada.isEmpty()) {
            frmusuarios_clave dialogo(Caja(0), Caja(1), this);
            dialogo.exec();
        } else {
            frmusuarios_clave_nueva dialogo(Caja(0), Caja(1), this);
            dialogo.exec();
        }
    });
}
