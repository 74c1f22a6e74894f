#include "foods/frmcomponentes.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/screens/escala.h"
#include "core/screens/listas.h"
#include "foods/componentes.h"
#include "foods/filtros.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace ModZelt;

// The unit list: re-read every time it drops down; a unit no nutrient has yet may be typed.
class ComboUnidades : public QComboBox {
  public:
    using QComboBox::QComboBox;
    std::function<void()> alDesplegar;
    void showPopup() override {
        if (alDesplegar) alDesplegar();
        QComboBox::showPopup();
    }
};

namespace {

enum Caja { kCodigo = 0, kDescripcion, kCorta, kOrden, kGrupo, kUnidad, kVer, kNombreGrupo, kEliminar };

DefinicionABM DefinicionComponentes() {
    DefinicionABM d;
    d.nombre = QStringLiteral("frmComponentes");
    d.titulo = QStringLiteral(" Componentes");
    d.ancho = 10200;
    d.alto = 7200;
    d.tabla = QStringLiteral("nComponentes");
    d.campoClave = QStringLiteral("IdComponente");
    d.tituloMarco = QStringLiteral("Componente");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {CajaABM::De("Codigo :", "IdComponente", "N", 0, 1000),
               CajaABM::De("Descripción:", "Descripcion", "C", 1, 5000),
               CajaABM::De("Desc. Corta:", "DescripcionCorta", "C", 2, 2000),
               CajaABM::De("Orden :", "Orden", "N", 2, 700),
               CajaABM::De("Grupo :", "IdGrupoIngesta", "N", 3, 2400),
               CajaABM::De("Unidad:", "Unidad", "C", 3, 1300),
               CajaABM::De("* Mostrar Componente:", "Ver", "C", 3, 700),
               CajaABM::De("", "GrupoIngesta", "C", 3, 100),
               CajaABM::De("", "Eliminar", "C", 3, 100)};
    d.cajas[kCodigo].azul = d.cajas[kCodigo].negrita = true;
    d.cajas[kNombreGrupo].oculta = d.cajas[kEliminar].oculta = true;
    d.requeridas = {kCodigo, kDescripcion};
    d.consultaLista = QStringLiteral("SELECT * FROM nComponentes WHERE IdComponente <> 0 ORDER BY Orden");
    d.columnas = {{QStringLiteral("Código"), QStringLiteral("IdComponente"), 705},
                  {QStringLiteral("Descripción"), QStringLiteral("Descripcion"), 3315},
                  {QStringLiteral("Desc. Corta "), QStringLiteral("DescripcionCorta"), 1395},
                  {QStringLiteral("Grupo"), QStringLiteral("GrupoIngesta"), 1605},
                  {QStringLiteral("Orden"), QStringLiteral("Orden"), 645},
                  {QStringLiteral("Unidad"), QStringLiteral("Unidad"), 705},
                  {QStringLiteral("Mostrar"), QStringLiteral("Ver"), 780}};
    d.campoFiltro = QStringLiteral("Descripcion");
    return d;
}

} // namespace

frmComponentes::frmComponentes(QWidget* parent) : FormularioABM(DefinicionComponentes(), parent) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Label4->setText(QStringLiteral(" Que el campo Descripción contenga:"));
    cmdEliminar->hide();
    cmdImprimir->hide();

    cboGrupo = new QComboBox;
    cboGrupo->setObjectName(QStringLiteral("cboGrupo"));
    cboGrupo->addItems(Componentes::ItemsGrupo());
    ReemplazaCaja(kGrupo, cboGrupo);
    auto* unidades = new ComboUnidades;
    unidades->alDesplegar = [this] { cboUnidad_DropDown(); };
    cboUnidad = unidades;
    cboUnidad->setObjectName(QStringLiteral("cboUnidad"));
    cboUnidad->setEditable(true);
    cboUnidad->setInsertPolicy(QComboBox::NoInsert);
    ReemplazaCaja(kUnidad, cboUnidad);
    cboVer = new QComboBox;
    cboVer->setObjectName(QStringLiteral("cboVer"));
    cboVer->addItems({QStringLiteral("S"), QStringLiteral("N")});
    ReemplazaCaja(kVer, cboVer);
    for (QComboBox* c : {cboGrupo, cboVer})
        c->setCurrentIndex(-1);
    cboVer->installEventFilter(this);
    connect(cboGrupo, &QComboBox::activated, this, [this] { Protege([this] { cboGrupo_Click(); }); });

    // The note under the pick lists; the frame grows to hold it and the list moves down.
    lblNota = new QLabel(
        QStringLiteral(
            "* Indica si el componente se muestra en la pantalla donde se hace la selección de Alimentos"),
        Frame1);
    lblNota->setObjectName(QStringLiteral("lblNota"));
    const int alto = lblNota->sizeHint().height() + 4;
    lblNota->setGeometry(8, Frame1->height() - 6, Frame1->width() - 16, alto);
    Frame1->resize(Frame1->width(), Frame1->height() + alto);
    Grilla->setGeometry(Grilla->x(), Grilla->y() + alto, Grilla->width(), Grilla->height() - alto);
    QPalette p = lblNota->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, p.color(QPalette::Active, QPalette::WindowText));
    lblNota->setPalette(p);

    txtFields[kCodigo]->installEventFilter(this);
}

void frmComponentes::cboGrupo_Click() {
    PoneCaja(kOrden, Componentes::ProximoOrden(Componentes::NumeroGrupo(cboGrupo->currentText())));
}

void frmComponentes::cboUnidad_DropDown() {
    const QString texto = cboUnidad->currentText();
    cboUnidad->clear();
    cboUnidad->addItems(Componentes::Unidades());
    cboUnidad->setCurrentIndex(-1);
    cboUnidad->setEditText(texto);
}

void frmComponentes::C1_VaciaCajas() {
    FormularioABM::C1_VaciaCajas();
    cboGrupo->setCurrentIndex(-1);
    cboUnidad->setCurrentIndex(-1);
    cboUnidad->setEditText(QString());
    cboVer->setCurrentIndex(-1);
}

bool frmComponentes::E1_HayRegistro() {
    if (Caja(kCodigo) != txtCodigo->text()) {
        Mensaje(QStringLiteral("Los Códigos para Modificar no coinciden."), Msg::vbInformation,
                TituloMensajes);
        txtCodigo->setFocus();
        return false;
    }
    return FormularioABM::E1_HayRegistro();
}

// The pick lists feed their hidden boxes first.
bool frmComponentes::A1_Valida() {
    const int grupo = Componentes::NumeroGrupo(cboGrupo->currentText());
    PoneCaja(kGrupo, QString::number(grupo));
    const QString nombre = Componentes::NombreGrupo(grupo);
    if (!nombre.isEmpty()) PoneCaja(kNombreGrupo, nombre);
    PoneCaja(kUnidad, cboUnidad->currentText());
    PoneCaja(kVer, cboVer->currentText());
    return ValidaDatos();
}

bool frmComponentes::V2_Requeridas() {
    if (!FormularioABM::V2_Requeridas()) return false;
    const struct {
        int caja;
        QComboBox* lista;
    } listas[] = {{kGrupo, cboGrupo}, {kUnidad, cboUnidad}, {kVer, cboVer}};
    for (const auto& l : listas) {
        if (!l.lista->currentText().trimmed().isEmpty()) continue;
        Mensaje(QStringLiteral("Ingrese ") + EtiquetaCorta(l.caja) + QStringLiteral(". "), Msg::vbCritical,
                QStringLiteral("Error"));
        l.lista->setFocus();
        return false;
    }
    return true;
}

// A new nutrient is written with its zero values in one transaction.
void frmComponentes::G3_Ejecuta(const QString& sentencia) {
    if (Agregando)
        Componentes::GrabaNuevo(sentencia, Caja(kCodigo));
    else
        FormularioABM::G3_Ejecuta(sentencia);
}

void frmComponentes::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABM::S3_MuestraRegistro(rs);
    const QString item = Componentes::ItemGrupo(static_cast<int>(ValorNumerico(Caja(kGrupo))));
    if (!item.isEmpty()) cboGrupo->setCurrentIndex(cboGrupo->findText(item));
    cboUnidad->setEditText(Caja(kUnidad));
    cboVer->setCurrentIndex(cboVer->findText(Caja(kVer)));
}

void frmComponentes::K2_Enter(int& KeyAscii) {
    if (KeyAscii == 13) {
        FormularioABM::K2_Enter(KeyAscii);
        return;
    }
    SoloNumeros(KeyAscii);
}

void frmComponentes::txtFields_KeyPress(int Index, int& KeyAscii) {
    if (Index == kCodigo) SoloNumeros(KeyAscii);
}

bool frmComponentes::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The shown flag is only picked: a typed character never chooses it.
        if (o == cboVer) return !k->text().isEmpty() && k->text().at(0).isPrint();
        if (o == txtFields.value(kCodigo)) {
            int KeyAscii = Filtros::CodigoTecla(k);
            if (KeyAscii < 0) return false;
            txtFields_KeyPress(kCodigo, KeyAscii);
            return KeyAscii == 0;
        }
    }
    return FormularioABM::eventFilter(o, e);
}
