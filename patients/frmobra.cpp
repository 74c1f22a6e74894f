/*
 * Describes a maintenance form over ObraSocial and adds two pick lists to what FormularioABM does.
 * Type and locality are stored as keys in boxes 2 and 9, which the pick lists stand in for on
 * screen. A pick writes its key into the box, and a loaded record makes the pick list follow the
 * box, so the boxes hold the values and the lists only show them. The lists are filled before the
 * base sets up its table, and cleared when the base clears the form.
 */
#include "patients/frmobra.h"

#include "core/screens/listacodigos.h"

namespace {

DefinicionABM DefinicionObra() {
    DefinicionABM d;
    d.titulo = QStringLiteral(" Obra Social");
    d.alto = 7815;
    d.tabla = QStringLiteral("ObraSocial");
    d.campoClave = QStringLiteral("IdObra");
    d.tituloMarco = QStringLiteral("Obra Social");
    d.nombreMarcoFiltro = QStringLiteral("Frame3");
    d.nombreLista = QStringLiteral("DgObra");
    // The position of a box matters: 2 (IdTipo) and 9 (IdLocalidad) are used by number in
    // d.requeridas, the constructor, the click handlers and S3_MuestraRegistro. A box inserted
    // before them shifts them all.
    d.cajas = {CajaABM::De("Código:", "IdObra", "N").Ancho(1000).Azul().Negrita(),
               CajaABM::De("Descripción:", "Descripcion", "C").Ancho(5600).Azul(),
               CajaABM::De("Tipo:", "IdTipo", "N").Fila(1).Ancho(2600).Oculta(),
               CajaABM::De("Teléfono:", "Telefono", "C").Fila(1).Ancho(1800),
               CajaABM::De("Fax:", "Fax", "C").Fila(1).Ancho(1800),
               CajaABM::De("Calle:", "Calle", "C").Fila(2).Ancho(3300),
               CajaABM::De("Nro:", "Numero", "C").Fila(2).Ancho(800),
               CajaABM::De("Piso:", "Piso", "C").Fila(2).Ancho(600),
               CajaABM::De("Depto:", "Depto", "C").Fila(2).Ancho(600),
               CajaABM::De("Localidad:", "IdLocalidad", "N").Fila(3).Ancho(3000).Oculta(),
               CajaABM::De("E-Mail:", "EMail", "C").Fila(3).Ancho(3600),
               CajaABM::De("Contacto:", "Contacto", "C").Fila(4).Ancho(2500),
               CajaABM::De("Observaciones:", "Observaciones", "C").Fila(4).Ancho(3900).Multilinea(750)};
    d.requeridas = {0, 1, 2, 9};
    // The joins bring in the texts for the keys. They also filter: an insurer whose locality or
    // type key has no row in its table does not appear in the list.
    d.consultaLista = QStringLiteral(
        "SELECT ObraSocial.*, Localidades.CodPostal, Localidades.Descripcion AS Localidad, "
        "ObraTipo.Descripcion AS Tipo "
        "FROM ObraSocial, Localidades, ObraTipo WHERE ObraSocial.IdObra <> 0 AND ObraSocial.IdLocalidad = "
        "Localidades.IdLocalidad AND ObraSocial.IdTipo = ObraTipo.IdTipo ORDER BY ObraSocial.Descripcion");
    // Joined like the list, so a record loads under the same condition as it is listed, but only
    // the insurer's own columns are returned.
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
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar la Obra Social %1?");
    // After a save and for "&Eliminar" with nothing shown: the program's own title.
    d.titulos.grabado = QString();
    d.titulos.seleccioneBorrar = QString();
    // Patients name their insurer by its key.
    d.usos = {{QStringLiteral("Padron"), QStringLiteral("IdObra")}};
    // ObraTipo is not joined here, so the report gets the locality's text but, for the type, only
    // its key.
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

// A pick list whose rows are only picked, read once at the load.
ListaCodigos* ListaElegida(const char* nombre, const char* consulta, const char* clave) {
    // Created without a parent; the constructor passes it on to ReemplazaCaja at once.
    auto* l = new ListaCodigos(QString::fromLatin1(nombre), nullptr);
    l->setEditable(false);
    l->SoloElegir(true);
    // The rows change only when Lee is called, which L1_EstableceTabla does through the two Carga
    // methods.
    l->ReleeAlDesplegar(false);
    l->Consulta(QString::fromLatin1(consulta), QStringLiteral("Descripcion"), QString::fromLatin1(clave));
    return l;
}

} // namespace

frmobra::frmobra(QWidget* parent) : FormularioABM(DefinicionObra(), parent) {
    DCboTipo = ListaElegida("DCboTipo", "SELECT * FROM ObraTipo ", "IdTipo");
    // The number must be the box whose field holds the same key as the list, here IdTipo.
    ReemplazaCaja(2, DCboTipo);
    DcboLocalidad = ListaElegida("DcboLocalidad", "SELECT * FROM Localidades ", "IdLocalidad");
    ReemplazaCaja(9, DcboLocalidad);
    // QComboBox emits activated only for a choice made by the user, so EligeClave and Limpia do
    // not write back into the boxes through these handlers.
    connect(DCboTipo, &QComboBox::activated, this, &frmobra::DCboTipo_Click);
    connect(DcboLocalidad, &QComboBox::activated, this, &frmobra::DcboLocalidad_Click);
}

void frmobra::CargaTiposObra() {
    DCboTipo->Lee();
}

void frmobra::CargaLocalidades() {
    DcboLocalidad->Lee();
}

void frmobra::DCboTipo_Click() {
    // Copies the key, not the visible text, into the hidden box.
    PoneCaja(2, DCboTipo->Clave());
}
void frmobra::DcboLocalidad_Click() {
    PoneCaja(9, DcboLocalidad->Clave());
}

void frmobra::L1_EstableceTabla() {
    // The lists need their rows before a record is shown, since EligeClave can only pick a row
    // that has been read.
    CargaTiposObra();
    CargaLocalidades();
    FormularioABM::L1_EstableceTabla();
}

void frmobra::C2_VaciaCodigo() {
    FormularioABM::C2_VaciaCodigo();
    DCboTipo->Limpia();
    DcboLocalidad->Limpia();
}

void frmobra::S3_MuestraRegistro(const RsPtr& rs) {
    // The base goes first because it fills the boxes; read earlier, Caja(2) and Caja(9) would
    // still hold the previous record's keys.
    FormularioABM::S3_MuestraRegistro(rs);
    DCboTipo->EligeClave(Caja(2));
    DcboLocalidad->EligeClave(Caja(9));
}
