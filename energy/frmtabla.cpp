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
#include "energy/grillasdieta.h"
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

// The target row of the totals grid: carbohydrate, protein, fat and kcal of the record.
void FilaObjetivo(FlexGrid* totales, const QStringList& figuras) {
    for (int i = 0; i < figuras.size(); ++i)
        totales->TextMatrix(1, clHidratos + i, figuras.at(i));
}

} // namespace

frmTabla::frmTabla(QWidget* parent) : FormularioABMPaciente(DefinicionTabla(), parent) {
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
    const int marcoGrilla = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    auto suma = [](const QVector<int>& anchos) {
        int px = 0;
        for (int a : anchos)
            px += Px(a);
        return px;
    };
    const int anchoLineas = suma(anchosLineas_) + barra + marcoGrilla;
    const int anchoNutrientes = suma(anchosNutrientes_) + barra + marcoGrilla;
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
    entrada_ = new GrillasDieta::EntradaAlimento(this, 120, yLinea, twips(xNutrientes) - 120, false,
                                                 [this] { cmdAdd_Click(); });
    txtId = entrada_->txtId;
    cmdBuscar = entrada_->cmdBuscar;
    cmdAlimentos = entrada_->cmdAlimentos;
    txtCantidad = entrada_->txtCantidad;
    cmdAdd = entrada_->cmdAdd;
    cmdDelete = entrada_->cmdDelete;
    lblDes = entrada_->lblDes;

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

    const int yIndices = ArmaGrillas(Px(yLinea) + 28, anchoLineas, xNutrientes);
    ArmaIndices(yIndices);
    ArmaBotones();
    // The window ends under the indices, the button bar at its foot.
    const int alto = std::max(Px(Definicion().alto), XpBs1->geometry().bottom() + 8 + PanelBotones->height());
    resize(ancho, alto);
    PanelBotones->setGeometry(0, alto - PanelBotones->height(), ancho, PanelBotones->height());

    // The marks' pictures.
    const std::tuple<QLabel**, const char*, QPixmap> imagenes[] = {
        {&Image1, "Image1", IconosEnergia::PuntoVerde()},
        {&Image2, "Image2", IconosEnergia::CruzRoja()},
        {&Image3, "Image3", IconosEnergia::PuntoNaranja()}};
    for (const auto& [imagen, nombre, px] : imagenes) {
        *imagen = new QLabel(this);
        (*imagen)->setObjectName(QString::fromLatin1(nombre));
        (*imagen)->setPixmap(px);
        (*imagen)->hide();
    }
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();

    connect(cboCal, &QComboBox::activated, this, [this] { cboCal_Click(); });
    connect(cboCal, &ListaCodigos::Desplegando, this, [this] { cboCal_DropDown(); });
    connect(cboCategoria, &QComboBox::activated, this, [this] { cboCategoria_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, &frmTabla::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmTabla::cmdDelete_Click);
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

int frmTabla::ArmaGrillas(int y, int anchoLineas, int xNutrientes) {
    const int m = 8;
    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setGeometry(m, y, anchoLineas, 190);
    Flex2 = new FlexGrid(this);
    Flex2->setObjectName(QStringLiteral("Flex2"));
    Flex2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Flex2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Flex2->setFocusPolicy(Qt::NoFocus);
    Flex2->setGeometry(m, y + 192, anchoLineas, 44);
    FlexCom = new FlexGrid(this);
    FlexCom->setObjectName(QStringLiteral("FlexCom"));
    FlexCom->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FlexCom->setGeometry(xNutrientes, y, width() - xNutrientes - m, Flex2->geometry().bottom() - y + 1);
    // The names take what the figures leave; the whole name shows under the pointer.
    const int libre = static_cast<int>(Twips(FlexCom->width() - 2 * FlexCom->frameWidth() -
                                             style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    for (QVector<int>* a : {&anchosNutrientes_, &anchosCategoria_}) {
        int otras = 0;
        for (int c = 0; c < a->size(); ++c)
            if (c != cnDescripcion) otras += (*a)[c];
        (*a)[cnDescripcion] = std::max((*a)[cnDescripcion], libre - otras - 30);
    }
    // Names longer than their column show whole under the pointer.
    Flex->ColumnaAyuda(clAlimento);
    FlexCom->ColumnaAyuda(cnDescripcion);

    // The quantity editor over column 2.
    EditorCelda::Reglas r =
        GrillasDieta::ReglasCantidad([this] { return cmdAceptar->isEnabled(); }, RechazoCantidad);
    r.alConfirmar = [this](int, int, EditorCelda::Causa) { Recalcula(); };
    editor = new EditorCelda(Flex, r);
    txt = editor->Caja();
    txt->setFont(Flex->font());
    txt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The group check boxes under the nutrient grid.
    const int yCajas = FlexCom->geometry().bottom() + 4;
    const auto cajas = GrillasDieta::ArmaCajasGrupos(
        this, xNutrientes, yCajas, [this](QCheckBox* c) { Protege([this, c] { MuestraGrupo(c); }); });
    Ch1 = cajas[0];
    Ch2 = cajas[1];
    Ch3 = cajas[2];

    connect(Flex, &FlexGrid::Click, this, &frmTabla::Flex_Click);
    connect(FlexCom, &FlexGrid::DblClick, this, &frmTabla::FlexCom_DblClick);
    return yCajas + 21 + 6;
}

void frmTabla::ArmaIndices(int y) {
    // The four indices along the bottom, then the intake viewer's button.
    const int yIndices = static_cast<int>(Twips(y));
    std::array<QLabel*, 4> etiquetas{};
    const int x = GrillasDieta::ArmaIndices(this, 120, y, etiquetas);
    lblCos = etiquetas[0];
    lblDen = etiquetas[1];
    lblAnti = etiquetas[2];
    lblAli = etiquetas[3];
    XpBs1 = BotonImagen(this, QStringLiteral("XpBs1"), IconosEnergia::Ingestas(),
                        QStringLiteral("Ingestas Diarias Recomendadas"));
    Ubica(nullptr, XpBs1, x, yIndices - 30, 0, 375, 345);
    connect(XpBs1, &QPushButton::clicked, this, &frmTabla::XpBs1_Click);
}

void frmTabla::ArmaBotones() {
    std::tie(cmdComentario, cmdEqui) = GrillasDieta::BotonesEditores(PanelBotones);
    cmdRegistros = BotonImagen(PanelBotones, QStringLiteral("cmdRegistros"), IconosEnergia::Pacientes(),
                               QStringLiteral("Muestra registros de otros Pacientes"));
    // Left to right, as the screen shows them.
    GrillasDieta::AlineaBotones({cmdAgregar, cmdAceptar, cmdCancelar, cmdModificar, cmdEliminar, cmdImprimir,
                                 cmdComentario, cmdEqui, cmdRegistros, cmdSalir},
                                cmdRegistros);
    connect(cmdComentario, &QPushButton::clicked, this, &frmTabla::cmdComentario_Click);
    connect(cmdEqui, &QPushButton::clicked, this, &frmTabla::cmdEqui_Click);
    connect(cmdRegistros, &QPushButton::clicked, this, &frmTabla::cmdRegistros_Click);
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
    for (QLabel* l : {lblCos, lblDen, lblAnti, lblAli})
        l->setText(QStringLiteral("0"));
    editor->Oculta();
}

void frmTabla::M1_HabilitaMarcos(bool modo) {
    FormularioABMPaciente::M1_HabilitaMarcos(modo);
    cboCategoria->setEnabled(modo);
    lblLabels[cCategoria]->setEnabled(modo);
    for (QCheckBox* c : {Ch1, Ch2, Ch3})
        c->setEnabled(modo);
}

void frmTabla::M3_HabilitaControles(bool modo) {
    FormularioABMPaciente::M3_HabilitaControles(modo);
    const QList<QWidget*> navegacion = {cmdComentario, cmdEqui};
    const QList<QWidget*> edicion = {cmdRegistros, cmdBuscar,   cmdAlimentos, cmdAdd,
                                     cmdDelete,    txtCantidad, txtId};
    for (QWidget* w : navegacion)
        w->setEnabled(!modo);
    for (QWidget* w : edicion)
        w->setEnabled(modo);
}

void frmTabla::N5_Foco() {
    DT1->setDate(QDate::currentDate());
    FormularioABMPaciente::N5_Foco();
    for (QCheckBox* c : {Ch1, Ch2, Ch3})
        c->setChecked(true);
}

void frmTabla::E4_BloqueaClave() {
    FormularioABMPaciente::E4_BloqueaClave();
    // The copy from an earlier table starts new tables only.
    cmdRegistros->setEnabled(false);
}

void frmTabla::A0_CompletaCajas() {
    // The quantity being typed belongs to the table saved.
    GrillasDieta::ConfirmaCantidad(editor);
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
    if (Flex->TextMatrix(1, clAlimento).isEmpty())
        return falta(QStringLiteral("Ingrese Alimentos a la tabla"), nullptr);
    return FormularioABMPaciente::V2_Requeridas();
}

bool frmTabla::VN_Numeros() {
    if (!FormularioABMPaciente::VN_Numeros()) return false;
    // The values are read once, and only when every quantity is a number.
    std::optional<ValoresAlimentos> valores;
    return GrillasDieta::CantidadesGuardables(
        Flex, editor, [](const QString& t) { return Decimal4::Lee(t).has_value(); },
        QStringLiteral("El valor debe ser un número"), QStringLiteral("Atención"),
        [&](const QVector<Linea>& lineas) {
            if (!valores) valores = LeeValores();
            Computa(lineas, *valores);
        });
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
    QVector<TablaCalorias::LineaGrilla> lineas;
    lineas.reserve(Flex->Rows() - 1);
    for (int f = 1; f < Flex->Rows(); ++f)
        lineas.append({Flex->TextMatrix(f, clId), Flex->TextMatrix(f, clCantidad),
                       Flex->TextMatrix(f, clHidratos), Flex->TextMatrix(f, clProteinas),
                       Flex->TextMatrix(f, clGrasas), Flex->TextMatrix(f, clKcal),
                       Flex->TextMatrix(f, clEquivalencia)});
    TablaCalorias::GrabaLineas(id, lineas);
    // Every row of the nutrient grid, those of hidden groups too.
    QVector<TablaCalorias::TotalGrilla> totales;
    totales.reserve(FlexCom->Rows() - 1);
    for (int f = 1; f < FlexCom->Rows(); ++f)
        totales.append({FlexCom->TextMatrix(f, cnId), FlexCom->TextMatrix(f, cnTotal)});
    TablaCalorias::GrabaTotales(id, totales);
}

void frmTabla::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABMPaciente::S3_MuestraRegistro(rs);
    cboCategoria->setEditText(Caja(cCategoria));
    // The target: the energy record the table names, while it exists.
    cboCal->clear();
    if (const auto objetivo = Tablas::LeeObjetivo(Caja(cCalorias))) {
        cboCal->addItem(objetivo->texto, Caja(cCalorias));
        cboCal->setCurrentIndex(0);
        FilaObjetivo(Flex2, objetivo->figuras);
    }
    const qint64 id = ClaveNumerica(Caja(cRegistro)).value_or(0);
    MuestraLineas(TablaCalorias::Lineas(id), QStringLiteral("0"));
    MuestraTotales(TablaCalorias::Totales(id), FormatoDosDecimales);
    Calcula();
    for (QCheckBox* c : {Ch1, Ch2, Ch3})
        c->setChecked(true);
}

void frmTabla::B1_Borra() {
    // Lines, totals and header go together, inside the delete's transaction.
    TablaCalorias::Borra(ClaveNumerica(Caja(cRegistro)).value_or(0));
}

void frmTabla::MuestraLineas(const QVector<TablaCalorias::LineaGuardada>& lineas, const QString& cifra) {
    GrillasDieta::MuestraLineas(Flex, lineas, cifra);
}

void frmTabla::MuestraTotales(const QVector<QPair<QString, double>>& totales, QString (*formato)(double)) {
    SinDibujo sin({FlexCom});
    const int fila = FlexCom->Row(), columna = FlexCom->Col();
    for (const auto& [componente, total] : totales)
        for (int f = 1; f < FlexCom->Rows(); ++f) {
            if (FlexCom->TextMatrix(f, cnId) != componente) continue;
            FlexCom->TextMatrix(f, cnTotal, formato(total));
            MarcaIDR(f);
        }
    FlexCom->Row(fila);
    FlexCom->Col(columna);
}

// ---- The grids ----

void frmTabla::ListaNutrientes(bool porCategoria) {
    // Read first: a failure leaves the grid as it was.
    const QVector<QStringList> filas = FilasNutrientes(Tablas::Nutrientes(), porCategoria);
    FlexCom->Clear();
    Disposicion d = DisposicionNutrientes(porCategoria);
    d.anchos = porCategoria ? anchosCategoria_ : anchosNutrientes_;
    Aplica(FlexCom, d);
    GrillasDieta::LlenaNutrientes(FlexCom, filas);
}

void frmTabla::FormaGrillas() {
    editor->Oculta();
    GrillasDieta::FormaLineas(Flex, anchosLineas_);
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
    const QVector<QStringList> filas = FilasTotales();
    SinDibujo sin({Flex2});
    Flex2->Clear();
    Disposicion d = DisposicionTotales();
    d.anchos = anchosLineas_.mid(0, d.anchos.size());
    Aplica(Flex2, d);
    Flex2->Rows(2);
    for (int c = 0; c < filas[0].size(); ++c) {
        if (c > 0) Flex2->TextMatrix(0, c, filas[0][c]);
        Flex2->TextMatrix(1, c, filas[1][c]);
    }
    for (int c = clAlimento; c <= clKcal; ++c)
        Flex2->EstableceFondo(0, c, Dibujos::ColorVB(0xC0E0FF));
    Flex2->RowHeight(1, AltoFila);
    Flex2->Row(1);
}

QVector<Linea> frmTabla::Lineas() const {
    return GrillasDieta::Lineas(Flex);
}

ValoresAlimentos frmTabla::LeeValores() const {
    return GrillasDieta::LeeValores(Flex);
}

void frmTabla::Calcula() {
    Calcula(LeeValores());
}

void frmTabla::CalculaComponentes() {
    CalculaComponentes(LeeValores());
}

void frmTabla::Recalcula() {
    const QVector<Linea> lineas = Lineas();
    // Both computed before either is shown: a failure leaves the grids as they were.
    Muestra(Computa(lineas, GrillasDieta::LeeValores(lineas)));
}

void frmTabla::Calcula(const ValoresAlimentos& valores) {
    MuestraCalculo(Composicion::Calcula(Lineas(), valores));
}

void frmTabla::CalculaComponentes(const ValoresAlimentos& valores) {
    MuestraComponentes(Composicion::CalculaComponentes(Lineas(), FilasComponentes(), valores));
}

frmTabla::Figuras frmTabla::Computa(const QVector<Linea>& lineas, const ValoresAlimentos& valores) const {
    return {Composicion::Calcula(lineas, valores),
            Composicion::CalculaComponentes(lineas, FilasComponentes(), valores)};
}

void frmTabla::Muestra(const Figuras& figuras) {
    MuestraCalculo(figuras.lineas);
    MuestraComponentes(figuras.componentes);
}

void frmTabla::MuestraCalculo(const Resultado& r) {
    SinDibujo sin({Flex, Flex2});
    GrillasDieta::EscribeFiguras(Flex, r.lineas);
    for (int c = 0; c < r.totales.size(); ++c)
        Flex2->TextMatrix(0, clCantidad + c, r.totales[c]);
    GrillasDieta::MuestraIndices({lblCos, lblDen, lblAnti, lblAli}, r);
}

QVector<FilaNutriente> frmTabla::FilasComponentes() const {
    QVector<FilaNutriente> filas;
    filas.reserve(FlexCom->Rows() - 1);
    for (int f = 1; f < FlexCom->Rows(); ++f)
        filas.append({FlexCom->TextMatrix(f, cnId), FlexCom->TextMatrix(f, cnTotal),
                      FlexCom->TextMatrix(f, cnIngesta)});
    return filas;
}

void frmTabla::MuestraComponentes(const ResultadoComponentes& r) {
    SinDibujo sin({FlexCom});
    const int fila = FlexCom->Row(), columna = FlexCom->Col();
    for (int i = 0; i < r.totales.size(); ++i) {
        const int f = i + 1;
        FlexCom->TextMatrix(f, cnTotal, r.totales[i]);
        if (r.marcas[i] == Comparacion::Marca::Ninguna) continue;
        FlexCom->Row(f);
        FlexCom->Col(cnMarca);
        FlexCom->CellPicture(r.marcas[i] == Comparacion::Marca::Cumple ? Image1->pixmap() : Image3->pixmap());
    }
    // The marks are set cell by cell; the user's place in the grid stays.
    FlexCom->Row(fila);
    FlexCom->Col(columna);
}

void frmTabla::MarcaIDR(int fila) {
    const Comparacion::Marca m =
        Comparacion::MarcaIDR(FlexCom->TextMatrix(fila, cnId), FlexCom->TextMatrix(fila, cnTotal),
                              FlexCom->TextMatrix(fila, cnIngesta));
    if (m == Comparacion::Marca::Ninguna) return;
    FlexCom->Row(fila);
    FlexCom->Col(cnMarca);
    FlexCom->CellPicture(m == Comparacion::Marca::Cumple ? Image1->pixmap() : Image3->pixmap());
}

void frmTabla::MuestraGrupo(QCheckBox* caja) {
    GrillasDieta::MuestraGrupo(FlexCom, caja);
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
            FilaObjetivo(Flex2, objetivo->figuras);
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
            SinDibujo sin({FlexCom});
            ListaNutrientes(true);
            QStringList ids;
            for (int f = 1; f < FlexCom->Rows(); ++f)
                ids << FlexCom->TextMatrix(f, cnId);
            const QStringList columna = Comparacion::IngestasDeCategoria(ids, ingestas);
            for (int f = 1; f < FlexCom->Rows(); ++f)
                if (!ids[f - 1].isEmpty()) FlexCom->TextMatrix(f, cnIngesta, columna[f - 1]);
        }
        CalculaComponentes();
    });
}

// ---- Adding a line ----

void frmTabla::TraeAlimento(const QString& numero) {
    entrada_->TraeAlimento(numero);
}

void frmTabla::cmdAdd_Click() {
    Protege([this] {
        if (lblDes->text().trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Ingrese descripción."), Msg::vbCritical, TituloMensajes);
            return;
        }
        if (!CantidadParaAgregar(txtCantidad->text())) {
            Mensaje(QStringLiteral("Ingrese cantidad."), Msg::vbCritical, TituloMensajes);
            txtCantidad->setFocus();
            return;
        }
        const auto id = NumeroAlimento(txtId->text());
        const QVector<Tablas::ValorAgregado> valores =
            id ? Tablas::AlimentoConValores(*id) : QVector<Tablas::ValorAgregado>();
        if (valores.isEmpty()) {
            Mensaje(QStringLiteral("El alimento no se encuentra o no tiene valores de nutrientes."),
                    Msg::vbInformation, TituloMensajes);
            Recalcula();
            entrada_->Limpia();
            return;
        }
        // The new line: the food's values per 100 units stand in its figure cells until
        // they are computed.
        const Tablas::ValorAgregado& alimento = valores.first();
        Linea nueva{alimento.idAlimento, txtCantidad->text()};
        nueva.protector = alimento.protector;
        for (const Tablas::ValorAgregado& v : valores)
            if (QString* celda = CeldaNutriente(nueva, v.idComponente)) *celda = NumeroPlano(v.valor);
        // Computed first: a line whose figures cannot be computed is not added.
        const QVector<Linea> lineas = GrillasDieta::LineasConNueva(Flex, nueva);
        const Figuras figuras = Computa(lineas, GrillasDieta::LeeValores(lineas));
        {
            SinDibujo sin({Flex});
            const int fila = GrillasDieta::FilaNueva(Flex);
            Flex->TextMatrix(fila, clId, nueva.id);
            Flex->TextMatrix(fila, clAlimento, alimento.descripcion);
            Flex->TextMatrix(fila, clCantidad, nueva.cantidad);
            Flex->TextMatrix(fila, clProtector, nueva.protector);
        }
        // The figure cells as computed.
        Muestra(figuras);
        entrada_->Limpia();
    });
}

// ---- Marking and deleting lines ----

void frmTabla::Flex_Click() {
    Protege([this] { GrillasDieta::AlternaMarca(Flex, Image2->pixmap()); });
}

void frmTabla::cmdDelete_Click() {
    Protege([this] {
        editor->Oculta();
        GrillasDieta::BorraMarcadas(Flex);
        const ValoresAlimentos valores = LeeValores();
        if (!Flex->TextMatrix(1, clAlimento).isEmpty()) {
            Calcula(valores);
        } else {
            for (int c = clCantidad; c <= clKcal; ++c)
                Flex2->TextMatrix(0, c, QStringLiteral("0"));
        }
        CalculaComponentes(valores);
    });
}

// ---- The child windows ----

void frmTabla::AbreConPermiso(const QString& menu, const QString& pantalla) {
    if (!Permisos::MenuHabilitado(menu)) return;
    // A screen not yet part of the program opens nothing.
    Ventanas::AbrePantalla(pantalla);
}

void frmTabla::AbreEditorLinea(const QString& menu, const QString& pantalla) {
    Protege([&] { GrillasDieta::AbreEditorLinea(Caja(cRegistro), menu, pantalla); });
}

void frmTabla::cmdComentario_Click() {
    AbreEditorLinea(QStringLiteral("MnuTablaEdicionNueva"), QStringLiteral("frmTablaEdicionNueva"));
}

void frmTabla::cmdEqui_Click() {
    AbreEditorLinea(QStringLiteral("MnuTablaEdicionEqui"), QStringLiteral("frmTablaEdicionEqui"));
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
    MuestraLineas(TablaCalorias::Lineas(*id), FormatoDosDecimales(0));
    MuestraTotales(TablaCalorias::Totales(*id), FormatoUnDecimal);
    Calcula();
    for (QCheckBox* c : {Ch1, Ch2, Ch3})
        c->setChecked(true);
}

void frmTabla::Form_Activate() {
    if (!VuelveDeDialogo) return;
    // What the line editors stored shows here; a number without stored lines reads none.
    const auto id = ClaveNumerica(Caja(cRegistro));
    if (Caja(cRegistro).trimmed().isEmpty() || !id) return;
    GrillasDieta::ReleeEquivalencias(Flex, TablaCalorias::Equivalencias(*id));
}

void frmTabla::XpBs1_Click() {
    Protege([this] { AbreConPermiso(QStringLiteral("MnuIngestasDiarias"), QStringLiteral("frmIDR")); });
}

void frmTabla::FlexCom_DblClick() {
    XpBs1_Click();
}

void frmTabla::EditaCelda() {
    editor->Abre();
}

// ---- Events routed by control ----
