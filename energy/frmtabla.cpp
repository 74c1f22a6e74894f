#include "energy/frmtabla.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/base/ventanas.h"
#include "core/database/constructores.h"
#include "core/database/numeros.h"
#include "core/screens/activacion.h"
#include "core/screens/editorcelda.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"
#include "core/shell/frmbuscarregistro.h"
#include "core/shell/frmbuscarvariable.h"
#include "energy/comparacion.h"
#include "energy/frmtablaimprime.h"
#include "energy/grilladieta.h"
#include "energy/iconos.h"
#include "energy/tablas.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include <optional>
#include <tuple>

using namespace ModZelt;
using namespace Composicion;
using GrillasDieta::AltoFila;
using GrillasDieta::Aplica;

namespace {

enum Caja : int { cRegistro = 0, cObservaciones, cFecha, cPadron, cCalorias, cUsuario, cCategoria };
// Header boxes the band lookup reads.
constexpr int cabSexo = 7, cabEdad = 8;

DefinicionABMPaciente DefinicionTabla() {
    DefinicionABMPaciente d;
    d.nombre = QStringLiteral("frmTabla");
    d.titulo = QStringLiteral(" Tabla de composición de Alimentos");
    d.ancho = 12720;
    d.alto = 8175;
    d.tabla = QStringLiteral("nTablaCalorias");
    d.campoClave = QStringLiteral("IdRegistro");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {CajaABM::De("Código:", "IdRegistro", "N").Interna(),
               CajaABM::De("Observaciones:", "Observaciones", "C"),
               CajaABM::De("", "Fecha", "F").Interna(),
               CajaABM::De("", "IdPadron", "N").Interna(),
               CajaABM::De(" Calorias calculadas:", "IdCalorias", "C").Oculta(),
               CajaABM::De("", "IdUsuario", "N").Interna(),
               CajaABM::De(" Categoría:", "CategoriaIDR", "C").Oculta()};
    d.cajaFecha = cFecha;
    d.cajaPadron = cPadron;
    d.cajaUsuario = cUsuario;
    // Tables of one date: the one made last first.
    d.consultaLista = QStringLiteral(
        "SELECT * FROM nTablaCalorias WHERE IdPadron = ? ORDER BY Fecha DESC, IdRegistro DESC");
    d.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1020},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 4440}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar la selección de alimentos del %1 ?");
    d.titulos.preguntaBorrar.reset();
    d.altoLista = 1935;
    return d;
}

// The composition table's figures, with the intakes' marks.
GrillaDieta::Definicion DefinicionGrilla() {
    GrillaDieta::Definicion g;
    g.reglas = CalculoLineas::DeTabla();
    g.rechazo = RechazoCantidad;
    g.filasTotales = FilasTotales;
    g.marcas = true;
    return g;
}

// The target row of the totals grid: carbohydrate, protein, fat and kcal of the record.
void FilaObjetivo(FlexGrid* totales, const QStringList& figuras) {
    for (int i = 0; i < figuras.size(); ++i)
        totales->TextMatrix(1, clHidratos + i, figuras.at(i));
}

} // namespace

frmTabla::frmTabla(QWidget* parent) : FormularioABMPaciente(DefinicionTabla(), parent) {
    grilla = new GrillaDieta(this, DefinicionGrilla(), [this] { return cmdAceptar->isEnabled(); });
    Arma();
    VigilaActivacion(this, [this] { Protege([this] { Form_Activate(); }); });
}

// ---- Layout ----

void frmTabla::Arma() {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    const int m = 8;
    auto twips = [](int px) { return static_cast<int>(Twips(px)); };
    CalculaAnchos();
    // The grids' widths decide the window's: the lines grid on the left, the nutrient grid
    // on the right.
    const int anchoLineas = grilla->AnchoGrilla(anchosLineas_);
    const int anchoNutrientes = grilla->AnchoGrilla(anchosNutrientes_);
    const int ancho = std::max(Px(Definicion().ancho), m + anchoLineas + m + anchoNutrientes + m);
    const int xNutrientes = m + anchoLineas + m;
    resize(ancho, Px(Definicion().alto));

    // Header and list as the pattern places them, the list to the window's right edge.
    Grilla->setGeometry(Grilla->x(), Grilla->y(), ancho - Grilla->x() - m, Grilla->height());

    // The data frame, one row under the header: date, target and remark.
    cboCal = new ListaCodigos(QStringLiteral("cboCal"), Frame1);
    // A target is only picked from the energy records, never typed.
    cboCal->setEditable(false);
    cboCal->SoloElegir(true);
    cboCal->ReleeAlDesplegar(false);
    cboCal->ValidaAlSalir(false);
    ReemplazaCaja(cCalorias, cboCal);
    Frame1->setGeometry(m, Frame4->geometry().bottom() + 6, ancho - 2 * m, 46);
    const int yMarco = 255;
    int x = Ubica(lblFecha, DT1, 120, yMarco, 0, 1500);
    const QString muestraObjetivo = QStringLiteral("00/00/0000 - 0000,0");
    x = Ubica(lblLabels[cCalorias], cboCal, x + 240, yMarco, 0,
              std::max(2700, twips(QFontMetrics(font()).horizontalAdvance(muestraObjetivo) + 40)));
    const int anchoObservaciones =
        twips(QFontMetrics(font()).horizontalAdvance(lblLabels[cObservaciones]->text()));
    Ubica(lblLabels[cObservaciones], txtFields[cObservaciones], x + 240, yMarco, 0,
          twips(Frame1->width()) - x - 240 - 120 - anchoObservaciones);

    // The add-line row.
    const int yLinea = twips(Frame1->geometry().bottom() + 6);
    grilla->ArmaEntrada(120, yLinea, twips(xNutrientes) - 120, [this] { cmdAdd_Click(); });

    // The category, above the nutrient grid.
    cboCategoria = new ListaCodigos(QStringLiteral("cboCategoria"), this);
    cboCategoria->Consulta(
        QStringLiteral("SELECT DISTINCT Categoria FROM nIngestasRecomendadas WHERE Id <> 0"),
        QStringLiteral("Categoria"));
    // A typed category that no intake row holds is kept as typed.
    cboCategoria->ValidaAlSalir(false);
    lblLabels[cCategoria]->setParent(this);
    lblLabels[cCategoria]->show();
    Ubica(lblLabels[cCategoria], cboCategoria, twips(xNutrientes), yLinea, 0,
          twips(ancho - m - xNutrientes) -
              twips(QFontMetrics(font()).horizontalAdvance(lblLabels[cCategoria]->text()) + 6));

    const int yGrillas = Px(yLinea) + 28;
    const int yIndices =
        grilla->ArmaGrillas(m, yGrillas, anchoLineas, 190, xNutrientes, width() - xNutrientes - m);
    for (QVector<int>* a : {&anchosNutrientes_, &anchosCategoria_})
        grilla->AjustaNombres(*a, 2 * grilla->FlexCom->frameWidth());
    connect(grilla->FlexCom, &FlexGrid::DblClick, this, &frmTabla::FlexCom_DblClick);

    // The four indices along the bottom, then the intake viewer's button.
    const int xBoton = grilla->ArmaIndices(120, yIndices);
    XpBs1 = BotonImagen(this, QStringLiteral("XpBs1"), IconosEnergia::Ingestas(),
                        QStringLiteral("Ingestas Diarias Recomendadas"));
    Ubica(nullptr, XpBs1, xBoton, twips(yIndices) - 30, 0, 375, 345);
    connect(XpBs1, &QPushButton::clicked, this, &frmTabla::XpBs1_Click);

    grilla->ArmaBotones(
        PanelBotones, {cmdAgregar, cmdAceptar, cmdCancelar, cmdModificar, cmdEliminar, cmdImprimir}, cmdSalir,
        IconosEnergia::Pacientes(), QStringLiteral("Muestra registros de otros Pacientes"));
    connect(grilla->cmdComentario, &QPushButton::clicked, this, &frmTabla::cmdComentario_Click);
    connect(grilla->cmdEqui, &QPushButton::clicked, this, &frmTabla::cmdEqui_Click);
    connect(grilla->cmdRegistros, &QPushButton::clicked, this, &frmTabla::cmdRegistros_Click);
    // The window ends under the indices, the button bar at its foot.
    const int alto = std::max(Px(Definicion().alto), XpBs1->geometry().bottom() + 8 + PanelBotones->height());
    resize(ancho, alto);
    PanelBotones->setGeometry(0, alto - PanelBotones->height(), ancho, PanelBotones->height());

    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();

    connect(cboCal, &QComboBox::activated, this, [this] { cboCal_Click(); });
    connect(cboCal, &ListaCodigos::Desplegando, this, [this] { cboCal_DropDown(); });
    connect(cboCategoria, &QComboBox::activated, this, [this] { cboCategoria_Click(); });
    connect(grilla->entrada->cmdAdd, &QPushButton::clicked, this, &frmTabla::cmdAdd_Click);
}

void frmTabla::CalculaAnchos() {
    // The grids' widths in twips: the layouts' own, widened where a figure of the window's
    // font would not fit, so that no number is ever cut short.
    auto cabe = [this](int twips, const QString& muestra) {
        return GrillasDieta::Cabe(font(), twips, muestra);
    };
    const QString total = FormatoDosDecimales(99999.99), ingesta = FormatoUnDecimal(9999.9);
    anchosLineas_ = GrillasDieta::AnchosLineas(font());
    for (bool porCategoria : {false, true}) {
        QVector<int> a = DisposicionNutrientes(porCategoria).anchos;
        a[cnDescripcion] = cabe(a[cnDescripcion], QStringLiteral("Comp. Nutricional"));
        a[cnTotal] = cabe(a[cnTotal], total);
        a[cnIngesta] = cabe(a[cnIngesta], ingesta);
        (porCategoria ? anchosCategoria_ : anchosNutrientes_) = a;
    }
}

// ---- Load and the pattern's steps ----

void frmTabla::Form_Load() {
    Protege([this] {
        // The upkeep of the recommended-intake bands goes first, patient or not.
        TablaCalorias::ActualizaBandas();
        L1_EstableceTabla();
        ModoEdicion(false);
        DT1->setDate(QDate::currentDate());
        // The patient is read once; the window keeps it while it stays open.
        paciente_ = IdPadronActual;
        const bool conPaciente = !paciente_.isEmpty() && paciente_ != QLatin1String("0");
        cboCal->Consulta(Tablas::ConsultaObjetivos(), Tablas::TextoObjetivo, QStringLiteral("IdRegistro"),
                         {ValorClave(conPaciente ? paciente_ : QString())});
        if (conPaciente) {
            txtCodigo->setText(paciente_);
            SeleccionaDatos();
            CargaLista();
        }
        FormaGrillas();
        FormaGrillaTotales();
        if (conPaciente) SeleccionaCodigo();
    });
}

void frmTabla::LimpiaCajas() {
    // Boxes 0 to 6, box 0 enabled again; the date picker, the check boxes, the add-line
    // boxes and the list stay as they are.
    FormularioABMPaciente::LimpiaCajas();
    cboCal->Limpia();
    FormaGrillas();
    FormaGrillaTotales();
    grilla->Limpia();
}

void frmTabla::M1_HabilitaMarcos(bool modo) {
    FormularioABMPaciente::M1_HabilitaMarcos(modo);
    cboCategoria->setEnabled(modo);
    lblLabels[cCategoria]->setEnabled(modo);
    grilla->HabilitaMarcos(modo);
}

void frmTabla::M3_HabilitaControles(bool modo) {
    FormularioABMPaciente::M3_HabilitaControles(modo);
    grilla->HabilitaControles(modo);
}

void frmTabla::N5_Foco() {
    DT1->setDate(QDate::currentDate());
    FormularioABMPaciente::N5_Foco();
    grilla->TildaGrupos();
}

void frmTabla::E4_BloqueaClave() {
    FormularioABMPaciente::E4_BloqueaClave();
    // The copy from an earlier table starts new tables only.
    grilla->cmdRegistros->setEnabled(false);
}

void frmTabla::A0_CompletaCajas() {
    // The quantity being typed belongs to the table saved.
    GrillasDieta::ConfirmaCantidad(grilla->editor);
    FormularioABMPaciente::A0_CompletaCajas();
    PoneCaja(cPadron, paciente_);
    PoneCaja(cCalorias, cboCal->Clave());
    PoneCaja(cCategoria, cboCategoria->currentText());
}

void frmTabla::R1_CargaFila() {
    FormaGrillas();
    FormaGrillaTotales();
    SeleccionaCodigo();
}

void frmTabla::cmdImprimir_Click() {
    Protege([this] {
        frmTablaImprime imprime(Caja(cRegistro), this);
        imprime.exec();
    });
}

QString frmTabla::NC_ProximaClave() {
    return QString::number(TablaCalorias::ProximoRegistro());
}

bool frmTabla::V2_Requeridas() {
    auto falta = [](const QString& texto, QWidget* foco) {
        Mensaje(texto, Msg::vbCritical, QStringLiteral("Error"));
        if (foco) foco->setFocus();
        return false;
    };
    if (cboCal->currentText().isEmpty())
        return falta(QStringLiteral("Ingrese ") + EtiquetaCorta(cCalorias) + QStringLiteral(". "), cboCal);
    if (cboCategoria->currentText().isEmpty())
        return falta(QStringLiteral("Ingrese ") + EtiquetaCorta(cCategoria) + QStringLiteral(". "),
                     cboCategoria);
    if (grilla->Flex->TextMatrix(1, clAlimento).isEmpty())
        return falta(QStringLiteral("Ingrese Alimentos a la tabla"), nullptr);
    return FormularioABMPaciente::V2_Requeridas();
}

bool frmTabla::VN_Numeros() {
    if (!FormularioABMPaciente::VN_Numeros()) return false;
    return grilla->CantidadesGuardables([](const QString& t) { return Decimal4::Lee(t).has_value(); },
                                        QStringLiteral("El valor debe ser un número"),
                                        QStringLiteral("Atención"));
}

void frmTabla::G3_Ejecuta(const QString& sentencia) {
    QString header = sentencia;
    // Another workstation may have taken the number since "&Nuevo": the rule gives it
    // again, inside the transaction.
    if (Agregando) {
        const auto numero = ClaveNumerica(Caja(cRegistro));
        if (!numero || TablaCalorias::NumeroOcupado(*numero)) {
            PoneProximaClave();
            header = G1_SentenciaAlta();
        }
    }
    FormularioABMPaciente::G3_Ejecuta(header);
    const qint64 id = ClaveNumerica(Caja(cRegistro)).value_or(0);
    TablaCalorias::GrabaLineas(id, grilla->LineasGrilla());
    TablaCalorias::GrabaTotales(id, grilla->TotalesGrilla());
}

void frmTabla::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABMPaciente::S3_MuestraRegistro(rs);
    cboCategoria->setEditText(Caja(cCategoria));
    // The target: the energy record the table names, while it exists.
    cboCal->clear();
    if (const auto objetivo = Tablas::LeeObjetivo(Caja(cCalorias))) {
        cboCal->addItem(objetivo->texto, Caja(cCalorias));
        cboCal->setCurrentIndex(0);
        FilaObjetivo(grilla->Flex2, objetivo->figuras);
    }
    const qint64 id = ClaveNumerica(Caja(cRegistro)).value_or(0);
    GrillasDieta::MuestraLineas(grilla->Flex, TablaCalorias::Lineas(id), QStringLiteral("0"));
    grilla->MuestraTotales(TablaCalorias::Totales(id), FormatoDosDecimales);
    grilla->Calcula();
    grilla->TildaGrupos();
}

void frmTabla::B1_Borra() {
    // Lines, totals and header go together, inside the delete's transaction.
    TablaCalorias::Borra(ClaveNumerica(Caja(cRegistro)).value_or(0));
}

// ---- The grids ----

void frmTabla::ListaNutrientes(bool porCategoria) {
    // Read first: a failure leaves the grid as it was.
    const QVector<QStringList> filas = FilasNutrientes(Tablas::Nutrientes(), porCategoria);
    Disposicion d = DisposicionNutrientes(porCategoria);
    d.anchos = porCategoria ? anchosCategoria_ : anchosNutrientes_;
    grilla->FormaNutrientes(d, filas);
}

void frmTabla::FormaGrillas() {
    grilla->FormaLineas(anchosLineas_);
    FlexGrid* FlexCom = grilla->FlexCom;
    SinDibujo sin({FlexCom});
    ListaNutrientes(false);
    // The default band lookup: the patient's age and sex, every category.
    QStringList ids;
    for (int f = 1; f < FlexCom->Rows(); ++f)
        ids << FlexCom->TextMatrix(f, cnId);
    const auto banda = Comparacion::IngestasPorDefecto(
        ids, Tablas::Ingestas(Comparacion::EdadClave(txtConsulta[cabEdad]->text()),
                              Comparacion::LetraSexo(txtConsulta[cabSexo]->text())));
    for (int f = 1; f < FlexCom->Rows(); ++f)
        if (!ids[f - 1].isEmpty()) FlexCom->TextMatrix(f, cnIngesta, banda.columna[f - 1]);
    cboCategoria->setEditText(banda.categoria);
}

void frmTabla::FormaGrillaTotales() {
    grilla->FormaTotales(anchosLineas_);
}

// ---- The energy target and the category ----

void frmTabla::cboCal_DropDown() {
    Protege([this] {
        // Both the text and the entries go; the entries come back from the patient's records.
        cboCal->Limpia();
        cboCal->clear();
        if (!paciente_.isEmpty() && paciente_ != QLatin1String("0")) cboCal->Lee();
    });
}

void frmTabla::cboCal_Click() {
    Protege([this] {
        if (const auto objetivo = Tablas::LeeObjetivo(cboCal->Clave()))
            FilaObjetivo(grilla->Flex2, objetivo->figuras);
    });
}

void frmTabla::LlenaCategorias() {
    cboCategoria->Lee();
}

void frmTabla::cboCategoria_Click() {
    Protege([this] {
        const QVector<Comparacion::Ingesta> ingestas = Tablas::Ingestas(
            Comparacion::EdadClave(txtConsulta[cabEdad]->text()),
            Comparacion::LetraSexo(txtConsulta[cabSexo]->text()), cboCategoria->currentText());
        if (ingestas.isEmpty()) {
            // This message carries the program's own title.
            Mensaje(QStringLiteral("La selección actual no posee datos. Intente nuevamente."),
                    Msg::vbInformation);
            return;
        }
        {
            FlexGrid* FlexCom = grilla->FlexCom;
            SinDibujo sin({FlexCom});
            ListaNutrientes(true);
            QStringList ids;
            for (int f = 1; f < FlexCom->Rows(); ++f)
                ids << FlexCom->TextMatrix(f, cnId);
            const QStringList columna = Comparacion::IngestasDeCategoria(ids, ingestas);
            for (int f = 1; f < FlexCom->Rows(); ++f)
                if (!ids[f - 1].isEmpty()) FlexCom->TextMatrix(f, cnIngesta, columna[f - 1]);
        }
        grilla->CalculaComponentes();
    });
}

// ---- Adding a line ----

void frmTabla::cmdAdd_Click() {
    Protege([this] {
        GrillasDieta::EntradaAlimento* e = grilla->entrada;
        QLineEdit* lblDes = e->lblDes;
        QLineEdit* txtCantidad = e->txtCantidad;
        if (lblDes->text().trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Ingrese descripción."), Msg::vbCritical, TituloMensajes);
            return;
        }
        if (!CantidadParaAgregar(txtCantidad->text())) {
            Mensaje(QStringLiteral("Ingrese cantidad."), Msg::vbCritical, TituloMensajes);
            txtCantidad->setFocus();
            return;
        }
        const auto id = NumeroAlimento(e->txtId->text());
        const QVector<Tablas::ValorAgregado> valores =
            id ? Tablas::AlimentoConValores(*id) : QVector<Tablas::ValorAgregado>();
        if (valores.isEmpty()) {
            Mensaje(QStringLiteral("El alimento no se encuentra o no tiene valores de nutrientes."),
                    Msg::vbInformation, TituloMensajes);
            grilla->Recalcula();
            e->Limpia();
            return;
        }
        // The new line: the food's values per 100 units stand in its figure cells until
        // they are computed.
        const Tablas::ValorAgregado& alimento = valores.first();
        Linea nueva{alimento.idAlimento, txtCantidad->text()};
        nueva.protector = alimento.protector;
        for (const Tablas::ValorAgregado& v : valores)
            if (QString* celda = CeldaNutriente(nueva, v.idComponente)) *celda = NumeroPlano(v.valor);
        grilla->AgregaLinea(nueva, alimento.descripcion);
    });
}

// ---- The child windows ----

void frmTabla::AbreConPermiso(const QString& menu, const QString& pantalla) {
    if (!Permisos::MenuHabilitado(menu)) return;
    // A screen not yet part of the program opens nothing.
    Ventanas::AbrePantalla(pantalla);
}

void frmTabla::cmdComentario_Click() {
    Protege([this] {
        grilla->AbreEditorLinea(Caja(cRegistro), QStringLiteral("MnuTablaEdicionNueva"),
                                QStringLiteral("frmTablaEdicionNueva"));
    });
}

void frmTabla::cmdEqui_Click() {
    Protege([this] {
        grilla->AbreEditorLinea(Caja(cRegistro), QStringLiteral("MnuTablaEdicionEqui"),
                                QStringLiteral("frmTablaEdicionEqui"));
    });
}

void frmTabla::cmdRegistros_Click() {
    Protege([this] {
        ConsultaBusqueda = TablaCalorias::ConsultaOtrasTablas(paciente_);
        TituloBusqueda = QStringLiteral("Tablas realizadas");
        CampoBusqueda = QStringLiteral("Nombre");
        AnchoColumnasFijo = true;
        RegistroElegido = QStringLiteral("0");
        {
            frmBuscarRegistro buscar(this);
            buscar.exec();
        }
        if (RegistroElegido.isEmpty() || RegistroElegido == QLatin1String("0")) return;
        Text2->setText(RegistroElegido);
        FormaGrillas();
        FormaGrillaTotales();
        SeleccionaRegistro();
    });
}

void frmTabla::SeleccionaRegistro() {
    const auto id = ClaveNumerica(Text2->text());
    if (!id || *id == 0) return;
    // Lines and household texts come; the template's comments stay with it.
    GrillasDieta::MuestraLineas(grilla->Flex, TablaCalorias::Lineas(*id), FormatoDosDecimales(0));
    grilla->MuestraTotales(TablaCalorias::Totales(*id), FormatoUnDecimal);
    grilla->Calcula();
    grilla->TildaGrupos();
}

void frmTabla::Form_Activate() {
    // While a lookup or a line editor was opened, what the line editors stored shows here.
    grilla->Activa(VuelveDeDialogo, Caja(cRegistro), TablaCalorias::Equivalencias);
}

void frmTabla::XpBs1_Click() {
    Protege([this] { AbreConPermiso(QStringLiteral("MnuIngestasDiarias"), QStringLiteral("frmIDR")); });
}

void frmTabla::FlexCom_DblClick() {
    XpBs1_Click();
}

// ---- Events routed by control ----
