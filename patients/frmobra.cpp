#include "patients/frmobra.h"

#include "core/base/mensajes.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

DefinicionABM DefinicionObra() {
    DefinicionABM d;
    d.nombre = QStringLiteral("frmobra");
    d.titulo = QStringLiteral(" Obra Social");
    d.alto = 7815;
    d.tabla = QStringLiteral("ObraSocial");
    d.campoClave = QStringLiteral("IdObra");
    d.tituloMarco = QStringLiteral("Obra Social");
    d.nombreMarcoFiltro = QStringLiteral("Frame3");
    d.nombreLista = QStringLiteral("DgObra");
    d.cajas = {CajaABM::De("Código:", "IdObra", "N", 0, 1000),
               CajaABM::De("Descripción:", "Descripcion", "C", 0, 5600),
               CajaABM::De("Tipo:", "IdTipo", "N", 1, 2600),
               CajaABM::De("Teléfono:", "Telefono", "C", 1, 1800),
               CajaABM::De("Fax:", "Fax", "C", 1, 1800),
               CajaABM::De("Calle:", "Calle", "C", 2, 3300),
               CajaABM::De("Nro:", "Numero", "C", 2, 800),
               CajaABM::De("Piso:", "Piso", "C", 2, 600),
               CajaABM::De("Depto:", "Depto", "C", 2, 600),
               CajaABM::De("Localidad:", "IdLocalidad", "N", 3, 3000),
               CajaABM::De("E-Mail:", "EMail", "C", 3, 3600),
               CajaABM::De("Contacto:", "Contacto", "C", 4, 2500),
               CajaABM::De("Observaciones:", "Observaciones", "C", 4, 3900)};
    d.cajas[0].azul = d.cajas[0].negrita = d.cajas[1].azul = true;
    d.cajas[2].oculta = d.cajas[9].oculta = true;
    d.cajas[12].multilinea = true;
    d.cajas[12].alto = 750;
    d.requeridas = {0, 1, 2, 9};
    d.consultaLista = QStringLiteral(
        "SELECT ObraSocial.*, Localidades.CodPostal, Localidades.Descripcion AS Localidad, "
        "ObraTipo.Descripcion AS Tipo "
        "FROM ObraSocial, Localidades, ObraTipo WHERE ObraSocial.IdObra <> 0 AND ObraSocial.IdLocalidad = "
        "Localidades.IdLocalidad AND ObraSocial.IdTipo = ObraTipo.IdTipo ORDER BY ObraSocial.Descripcion");
    d.consultaRegistro = QStringLiteral(
        "SELECT ObraSocial.* FROM ObraSocial, Localidades, ObraTipo WHERE ObraSocial.IdObra = ? AND "
        "ObraSocial.IdLocalidad = Localidades.IdLocalidad AND ObraSocial.IdTipo = ObraTipo.IdTipo");
    d.columnas = {{"Código", "IdObra", 720},
                  {"Descripción", "Descripcion", 1935},
                  {"Tipo O.S.", "Tipo", 1335},
                  {"Teléfono", "Telefono", 1440},
                  {"Fax", "Fax", 1410},
                  {"Calle", "Calle", 1470},
                  {"Número", "Numero", 810},
                  {"Piso", "Piso", 465},
                  {"Depto", "Depto", 630},
                  {"Cod. Postal", "CodPostal", 1035},
                  {"Localidad", "Localidad", 1515},
                  {"E-Mail", "EMail", 2550},
                  {"Contacto", "Contacto", 2475},
                  {"Observaciones", "Observaciones", 6645}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar la Obra Social ");
    d.informe = {.consulta = QStringLiteral(
                     "SELECT ObraSocial.*, Localidades.Descripcion AS Localidad FROM ObraSocial, "
                     "Localidades WHERE ObraSocial.IdObra <> 0 AND ObraSocial.IdLocalidad = "
                     "Localidades.IdLocalidad"),
                 .campoFiltro = QStringLiteral("ObraSocial.Descripcion"),
                 .orden = QStringLiteral("ObraSocial.Descripcion"),
                 .plantilla = QStringLiteral("ObraSocial.rpt"),
                 .titulo = QStringLiteral("Listado de Obras Sociales.")};
    return d;
}

// A pick list over a result set: shows Descripcion, carries the key as its data.
void Llena(QComboBox* combo, const RsPtr& rs, const QString& clave) {
    combo->clear();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        combo->addItem(rs->Texto(QStringLiteral("Descripcion")), rs->Texto(clave));
    combo->setCurrentIndex(-1);
}

} // namespace

frmobra::frmobra(QWidget* parent) : FormularioABM(DefinicionObra(), parent) {
    DCboTipo = new QComboBox;
    DCboTipo->setObjectName(QStringLiteral("DCboTipo"));
    ReemplazaCaja(2, DCboTipo);
    DcboLocalidad = new QComboBox;
    DcboLocalidad->setObjectName(QStringLiteral("DcboLocalidad"));
    ReemplazaCaja(9, DcboLocalidad);
    for (QComboBox* c : {DCboTipo, DcboLocalidad})
        c->installEventFilter(this);
    connect(DCboTipo, &QComboBox::activated, this, &frmobra::DCboTipo_Click);
    connect(DcboLocalidad, &QComboBox::activated, this, &frmobra::DcboLocalidad_Click);
}

void frmobra::CargaTiposObra() {
    RsTipos = AbreRecordset(QStringLiteral("SELECT * FROM ObraTipo "));
    Llena(DCboTipo, RsTipos, QStringLiteral("IdTipo"));
}

void frmobra::CargaLocalidades() {
    RsLocalidades = AbreRecordset(QStringLiteral("SELECT * FROM Localidades "));
    Llena(DcboLocalidad, RsLocalidades, QStringLiteral("IdLocalidad"));
}

void frmobra::DCboTipo_Click() {
    PoneCaja(2, DCboTipo->currentData().toString());
}
void frmobra::DcboLocalidad_Click() {
    PoneCaja(9, DcboLocalidad->currentData().toString());
}

void frmobra::L1_EstableceTabla() {
    CargaTiposObra();
    CargaLocalidades();
    FormularioABM::L1_EstableceTabla();
}

void frmobra::C2_VaciaCodigo() {
    FormularioABM::C2_VaciaCodigo();
    DCboTipo->setCurrentIndex(-1);
    DcboLocalidad->setCurrentIndex(-1);
}

void frmobra::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABM::S3_MuestraRegistro(rs);
    DCboTipo->setCurrentIndex(DCboTipo->findData(Caja(2)));
    DcboLocalidad->setCurrentIndex(DcboLocalidad->findData(Caja(9)));
}

void frmobra::GrabaRegistro() {
    GrabaPasos();
}

void frmobra::G4_Informa() {
    Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation);
}

bool frmobra::D1_HayRegistro() {
    if (!Caja(0).isEmpty()) return true;
    Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation);
    txtCodigo->setFocus();
    return false;
}

bool frmobra::eventFilter(QObject* o, QEvent* e) {
    // Typed keys never pick a row: the user chooses from the list.
    if ((o == DCboTipo || o == DcboLocalidad) && e->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(e)->text().isEmpty())
        return true;
    return FormularioABM::eventFilter(o, e);
}
