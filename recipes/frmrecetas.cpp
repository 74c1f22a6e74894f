#include "recipes/frmrecetas.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/base/ventanas.h"
#include "core/screens/activacion.h"
#include "core/screens/editorcelda.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listacodigos.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/screens/ubica.h"
#include "core/shell/dibujos.h"
#include "energy/grillasdieta.h"
#include "energy/iconos.h"
#include "energy/tablas.h"
#include "recipes/calculoreceta.h"
#include "recipes/recetas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>

#include <optional>
#include <tuple>

using namespace ModZelt;
using namespace Composicion;
using GrillasDieta::AltoFila;

namespace {

enum Caja : int {
    cReceta = 0,
    cDescripcion,
    cGrupo,
    cPorciones,
    cPais,
    cUsuario,
    cPreparacion,
    cElaboracion,
    cCoccion
};

DefinicionABM DefinicionRecetas() {
    DefinicionABM d;
    d.nombre = QStringLiteral("frmRecetas");
    d.titulo = QStringLiteral(" Recetas.");
    d.tabla = QStringLiteral("nRecetas");
    d.campoClave = QStringLiteral("IdReceta");
    d.tituloMarco = QStringLiteral("Receta");
    d.nombreLista = QStringLiteral("DG1");
    d.cajas = {CajaABM::De(" Código:", "IdReceta", "N").Interna(),
               CajaABM::De(" Descripción:", "Descripcion", "C"),
               CajaABM::De(" Grupo:", "IdGrupo", "N").Oculta(),
               CajaABM::De(" Porciones:", "Porciones", "C").Filtro(FiltroTeclas::Numeros),
               CajaABM::De(" País:", "Pais", "C").Interna(),
               CajaABM::De("IdUsuario", "IdUsuario", "N").Interna(),
               CajaABM::De(" Preparación:", "Preparacion", "C").Multilinea(2400),
               CajaABM::De(" Elaboración:", "TiempoElaboracion", "C"),
               CajaABM::De(" Cocción:", "TiempoCoccion", "C")};
    d.consultaLista = Recetas::ConsultaLista();
    d.columnas = {{QStringLiteral("Descripción"), QStringLiteral("Nombre"), 1875},
                  {QStringLiteral("Grupo"), QStringLiteral("Grupo"), 2190}};
    d.campoFiltro = QStringLiteral("Nombre");
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar la receta %1 ?");
    d.focoAlCodigo = false;
    d.codigoOculto = true;
    return d;
}

// The values of a read as the calculations ask for them.
CalculoReceta::FuenteValores Fuente(const ValoresAlimentos& valores) {
    return [&valores](qint64 id) { return valores.value(id); };
}

// The light yellow (&HC0FFFF) of the entry boxes and the quantity editor.
void AmarilloClaro(QLineEdit* caja) {
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, Dibujos::ColorVB(0xC0FFFF));
    caja->setPalette(p);
}

} // namespace

frmRecetas::frmRecetas(QWidget* parent) : FormularioABM(DefinicionRecetas(), parent) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    Arma();
    VigilaActivacion(this, [this] { Protege([this] { Form_Activate(); }); });
}

// ---- Layout ----

void frmRecetas::Arma() {
    const int m = 8;
    // The grid's widths in twips: the layouts' own, widened where a figure of the window's
    // font would not fit, so that no number is ever cut short.
    anchosLineas_ = GrillasDieta::AnchosLineas(font());
    anchosNutrientes_ = CalculoReceta::DisposicionNutrientes().anchos;
    anchosNutrientes_[cnTotal] =
        GrillasDieta::Cabe(font(), anchosNutrientes_[cnTotal], FormatoDosDecimales(99999.99));
    const int marcoGrilla = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    auto suma = [](const QVector<int>& anchos) {
        int px = 0;
        for (int a : anchos)
            px += Px(a);
        return px;
    };
    const int anchoLineas = suma(anchosLineas_) + barra + marcoGrilla;
    const int anchoDerecha = std::max(suma(anchosNutrientes_) + barra + marcoGrilla, 300);
    const int xDerecha = m + anchoLineas + m;
    const int ancho = xDerecha + anchoDerecha + m;

    const int altoCabecera = ArmaCabecera(anchoLineas);
    ArmaLista(xDerecha, anchoDerecha, altoCabecera);

    // The entry row, then the grids: lines and totals on the left, nutrients on the right.
    const int yLinea = m + altoCabecera + 8;
    // A code that names no food clears the name, so the add refuses it.
    entrada_ = new GrillasDieta::EntradaAlimento(this, 120, static_cast<int>(Twips(yLinea)),
                                                 static_cast<int>(Twips(xDerecha)) - 120, true,
                                                 [this] { cmdAdd_Click(); });
    txtId = entrada_->txtId;
    cmdBuscar = entrada_->cmdBuscar;
    cmdAlimentos = entrada_->cmdAlimentos;
    txtCantidad = entrada_->txtCantidad;
    cmdAdd = entrada_->cmdAdd;
    cmdDelete = entrada_->cmdDelete;
    lblDes = entrada_->lblDes;
    for (QLineEdit* t : {txtId, txtCantidad, lblDes})
        AmarilloClaro(t);

    const int yGrillas = yLinea + 28;
    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setGeometry(m, yGrillas, anchoLineas, 210);
    Flex->ColumnaAyuda(clAlimento);
    Flex2 = new FlexGrid(this);
    Flex2->setObjectName(QStringLiteral("Flex2"));
    Flex2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Flex2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Flex2->setFocusPolicy(Qt::NoFocus);
    Flex2->setGeometry(m, yGrillas + 212, anchoLineas, 44);
    FlexCom = new FlexGrid(this);
    FlexCom->setObjectName(QStringLiteral("FlexCom"));
    FlexCom->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FlexCom->setGeometry(xDerecha, yGrillas, anchoDerecha, Flex2->geometry().bottom() - yGrillas + 1);
    FlexCom->ColumnaAyuda(cnDescripcion);
    // The names take what the figures leave.
    {
        const int libre = static_cast<int>(Twips(FlexCom->width() - marcoGrilla - barra));
        int otras = 0;
        for (int c = 0; c < anchosNutrientes_.size(); ++c)
            if (c != cnDescripcion) otras += anchosNutrientes_[c];
        anchosNutrientes_[cnDescripcion] = std::max(anchosNutrientes_[cnDescripcion], libre - otras - 30);
    }

    // The quantity editor over column 2.
    EditorCelda::Reglas r = GrillasDieta::ReglasCantidad([this] { return cmdAceptar->isEnabled(); },
                                                         CalculoReceta::RechazoCantidad);
    // The grid taking the focus back writes the text without a recomputation.
    r.alConfirmar = [this](int, int, EditorCelda::Causa causa) {
        if (causa != EditorCelda::Causa::FocoGrilla) Recalcula();
    };
    editor = new EditorCelda(Flex, r);
    txt = editor->Caja();
    txt->setFont(Flex->font());
    txt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AmarilloClaro(txt);

    const int yCajas = FlexCom->geometry().bottom() + 4;
    const auto cajas = GrillasDieta::ArmaCajasGrupos(
        this, xDerecha, yCajas, [this](QCheckBox* c) { Protege([this, c] { MuestraGrupo(c); }); });
    Ch1 = cajas[0];
    Ch2 = cajas[1];
    Ch3 = cajas[2];
    GrillasDieta::ArmaIndices(this, 120, yCajas + 27, indices_);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(IconosEnergia::CruzRoja());
    Image2->hide();

    ArmaBotones();
    const int alto = yCajas + 27 + 24 + 8 + PanelBotones->height();
    resize(ancho, alto);
    PanelBotones->setGeometry(0, alto - PanelBotones->height(), ancho, PanelBotones->height());

    connect(Flex, &FlexGrid::Click, this, &frmRecetas::Flex_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmRecetas::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmRecetas::cmdDelete_Click);
}

int frmRecetas::ArmaCabecera(int anchoMarco) {
    const int m = 8;
    auto coloca = [](QLabel* lbl, QWidget* caja, int x, int y, int ancho, int alto = 0) {
        return Px(Ubica(lbl, caja, int(Twips(x)), int(Twips(y)), 0, int(Twips(ancho)), int(Twips(alto)))) + 8;
    };
    auto nota = [this](const char* nombre) {
        auto* l = new QLabel(QStringLiteral("(Tiempo estimado)"), Frame1);
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    // Every caption of the frame as wide as the widest, so the boxes line up.
    int anchoEtiqueta = 0;
    for (int i : {cDescripcion, cGrupo, cPreparacion, cElaboracion, cCoccion})
        anchoEtiqueta =
            std::max(anchoEtiqueta, QFontMetrics(font()).horizontalAdvance(lblLabels[i]->text()) + 6);
    auto alinea = [&](int i, QWidget* caja, int x, int y, int ancho, int alto = 0) {
        lblLabels[i]->setGeometry(x, y, anchoEtiqueta, 21);
        return coloca(nullptr, caja, x + anchoEtiqueta, y, ancho, alto);
    };

    cboGrupo = new ListaCodigos(QStringLiteral("cboGrupo"), Frame1);
    // Groups are only picked from the list, never typed.
    cboGrupo->setEditable(false);
    cboGrupo->SoloElegir(true);
    cboGrupo->Consulta(Recetas::ConsultaGrupos(), QStringLiteral("Descripcion"), QStringLiteral("IdGrupo"));
    ReemplazaCaja(cGrupo, cboGrupo);
    XpBs2 = BotonImagen(Frame1, QStringLiteral("XpBs2"), IconosEnergia::Tabla(),
                        QStringLiteral("Grupos de Recetas"));

    const int interior = anchoMarco - 2 * m;
    int y = 20;
    alinea(cDescripcion, txtFields[cDescripcion], m, y, interior - anchoEtiqueta);
    y += 28;
    int x = alinea(cGrupo, cboGrupo, m, y, 190);
    XpBs2->setGeometry(x - 4, y - 1, 25, 23);
    coloca(lblLabels[cPorciones], txtFields[cPorciones], x + 32, y, 50);
    y += 28;
    x = alinea(cElaboracion, txtFields[cElaboracion], m, y, 110);
    x = coloca(nota("Label9"), nullptr, x - 4, y, 0);
    x = coloca(lblLabels[cCoccion], txtFields[cCoccion], x + 8, y, 110);
    coloca(nota("Label10"), nullptr, x - 4, y, 0);
    y += 28;
    const int altoPreparacion = 150;
    alinea(cPreparacion, txtFields[cPreparacion], m, y, interior - anchoEtiqueta, altoPreparacion);
    static_cast<QPlainTextEdit*>(txtFields[cPreparacion])->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int alto = y + altoPreparacion + 10;
    Frame1->setGeometry(m, m, anchoMarco, alto);
    connect(XpBs2, &QPushButton::clicked, this, &frmRecetas::XpBs2_Click);
    return alto;
}

void frmRecetas::ArmaLista(int x, int ancho, int alto) {
    const int m = 8;
    const QFontMetrics fm(font());
    // The filter frame at the foot of the header, the count above it, the list on top.
    const int altoFiltro = 72;
    const int yFiltro = m + alto - altoFiltro;
    MarcoFiltro->setGeometry(x, yFiltro, ancho, altoFiltro);
    Option1 = new QRadioButton(QStringLiteral("Buscar al principio"), MarcoFiltro);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Option1->setGeometry(m, 18, fm.horizontalAdvance(Option1->text()) + 24, 21);
    Option2 = new QRadioButton(QStringLiteral("En cualquier parte"), MarcoFiltro);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(Option1->geometry().right() + 8, 18, fm.horizontalAdvance(Option2->text()) + 24, 21);
    auto* segun = new QLabel(QStringLiteral(" Según : "), MarcoFiltro);
    segun->setObjectName(QStringLiteral("Label2"));
    cboFiltro = new QComboBox(MarcoFiltro);
    cboFiltro->setObjectName(QStringLiteral("cboFiltro"));
    cboFiltro->addItems({QStringLiteral("Nombre"), QStringLiteral("Grupo")});
    const int anchoCbo = std::max(80, cboFiltro->sizeHint().width());
    const int xCbo = Px(Ubica(segun, cboFiltro, int(Twips(m)), int(Twips(44)), 0, int(Twips(anchoCbo))));
    Label4->hide();
    txtfiltro->setGeometry(xCbo + 8, 44, ancho - xCbo - 8 - m, 21);

    Label1->setText(QStringLiteral("Total de Recetas:"));
    const int yTotal = yFiltro - 24;
    Label1->setGeometry(x, yTotal, fm.horizontalAdvance(Label1->text()) + 6, 21);
    lbltotal->setGeometry(x + Label1->width(), yTotal, 80, 21);
    Grilla->setGeometry(x, m, ancho, yTotal - 2 - m);
}

void frmRecetas::ArmaBotones() {
    std::tie(cmdComentario, cmdEqui) = GrillasDieta::BotonesEditores(PanelBotones);
    cmdRegistros = BotonImagen(PanelBotones, QStringLiteral("cmdRegistros"), IconosEnergia::Lupa(),
                               QStringLiteral("Buscar Receta"));
    // Left to right, as the screen shows them.
    GrillasDieta::AlineaBotones({cmdAgregar, cmdAceptar, cmdCancelar, cmdModificar, cmdEliminar, cmdImprimir,
                                 cmdComentario, cmdEqui, cmdRegistros, cmdSalir},
                                cmdRegistros);
    connect(cmdComentario, &QPushButton::clicked, this, &frmRecetas::cmdComentario_Click);
    connect(cmdEqui, &QPushButton::clicked, this, &frmRecetas::cmdEqui_Click);
    connect(cmdRegistros, &QPushButton::clicked, this, &frmRecetas::cmdRegistros_Click);
}

// ---- The pattern's steps ----

void frmRecetas::L3_LimpiaCajas() {
    cboFiltro->setCurrentIndex(0);
    CargaGrupos();
    FormularioABM::L3_LimpiaCajas();
}

void frmRecetas::LimpiaCajas() {
    FormularioABM::LimpiaCajas();
    FormaGrillas();
    FormaGrillaTotales();
    for (QLabel* l : indices_)
        l->setText(QStringLiteral("0"));
    cboGrupo->Limpia();
    editor->Oculta();
}

void frmRecetas::SeleccionaCodigo() {
    SeleccionaCodigo(ClaveNumerica(txtCodigo->text()).value_or(0));
}

void frmRecetas::M1_HabilitaMarcos(bool modo) {
    FormularioABM::M1_HabilitaMarcos(modo);
    for (QCheckBox* c : {Ch1, Ch2, Ch3})
        c->setEnabled(modo);
}

void frmRecetas::M3_HabilitaControles(bool modo) {
    FormularioABM::M3_HabilitaControles(modo);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdComentario, cmdEqui})
        w->setEnabled(!modo);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdRegistros, cmdAlimentos, cmdBuscar, cmdAdd,
                                                      cmdDelete, txtId, txtCantidad})
        w->setEnabled(modo);
}

void frmRecetas::N5_Foco() {
    FormularioABM::N5_Foco();
    for (QCheckBox* c : {Ch1, Ch2, Ch3})
        c->setChecked(true);
}

void frmRecetas::A0_CompletaCajas() {
    // A quantity being typed belongs to the recipe saved.
    GrillasDieta::ConfirmaCantidad(editor);
    PoneCaja(cGrupo, cboGrupo->Clave());
    PoneCaja(cUsuario, QString::number(IdUsuarioActual));
}

bool frmRecetas::V2_Requeridas() {
    auto falta = [](const QString& texto, QWidget* foco) {
        Mensaje(texto, Msg::vbCritical, QStringLiteral("Error"));
        if (foco) foco->setFocus();
        return false;
    };
    auto ingrese = [this](int i) {
        return QStringLiteral("Ingrese ") + EtiquetaCorta(i) + QStringLiteral(". ");
    };
    if (Caja(cReceta).trimmed().isEmpty()) return falta(ingrese(cReceta), nullptr);
    if (Caja(cDescripcion).trimmed().isEmpty()) return falta(ingrese(cDescripcion), txtFields[cDescripcion]);
    if (cboGrupo->currentText().isEmpty()) return falta(ingrese(cGrupo), cboGrupo);
    if (ValorNumerico(Caja(cPorciones)) == 0)
        return falta(QStringLiteral("Ingrese cantidad de porciones"), txtFields[cPorciones]);
    if (Flex->TextMatrix(1, clAlimento).isEmpty())
        return falta(QStringLiteral("Ingrese Alimentos a la receta"), nullptr);
    return true;
}

bool frmRecetas::VN_Numeros() {
    if (!FormularioABM::VN_Numeros()) return false;
    // The values are read once, and only when every quantity is a number.
    std::optional<ValoresAlimentos> valores;
    return GrillasDieta::CantidadesGuardables(Flex, editor, CalculoReceta::CantidadGuardable,
                                              QStringLiteral("Número no válido"), QStringLiteral("Error"),
                                              [&](const QVector<Linea>& lineas) {
                                                  if (!valores) valores = LeeValores();
                                                  Computa(lineas, *valores);
                                              });
}

void frmRecetas::G3_Ejecuta(const QString& sentencia) {
    FormularioABM::G3_Ejecuta(sentencia);
    const qint64 id = ClaveNumerica(Caja(cReceta)).value_or(0);
    QVector<LineasDieta::LineaGrilla> lineas;
    lineas.reserve(Flex->Rows() - 1);
    for (int f = 1; f < Flex->Rows(); ++f)
        lineas.append({Flex->TextMatrix(f, clId), Flex->TextMatrix(f, clCantidad),
                       Flex->TextMatrix(f, clHidratos), Flex->TextMatrix(f, clProteinas),
                       Flex->TextMatrix(f, clGrasas), Flex->TextMatrix(f, clKcal),
                       Flex->TextMatrix(f, clEquivalencia)});
    Recetas::GrabaLineas(id, lineas);
    // Every row of the nutrient grid, those of hidden groups too.
    QVector<LineasDieta::TotalGrilla> totales;
    totales.reserve(FlexCom->Rows() - 1);
    for (int f = 1; f < FlexCom->Rows(); ++f)
        totales.append({FlexCom->TextMatrix(f, cnId), FlexCom->TextMatrix(f, cnTotal)});
    Recetas::GrabaTotales(id, totales);
}

void frmRecetas::A3_RefrescaLista() {
    CargaRecetas();
}

void frmRecetas::D4_RefrescaLista() {
    CargaRecetas();
}

void frmRecetas::B1_Borra() {
    // Header, lines and totals go together, inside the delete's transaction.
    Recetas::Borra(ClaveNumerica(Caja(cReceta)).value_or(0));
}

void frmRecetas::R1_CargaFila() {
    if (!RsLista || !RsLista->Abierto() || RsLista->Eof() || RsLista->Bof()) return;
    if (!cmdModificar->isEnabled()) return;
    txtCodigo->setText(RsLista->Texto(CampoClave));
    FormaGrillas();
    FormaGrillaTotales();
    SeleccionaCodigo(ClaveNumerica(txtCodigo->text()).value_or(0));
}

void frmRecetas::F1_Filtra() {
    FiltraGrilla(RsLista, txtfiltro, cboFiltro->currentText(), lbltotal, Option1->isChecked() ? 0 : 1);
}

void frmRecetas::cmdImprimir_Click() {
    Protege([] { Ventanas::AbreModal(QStringLiteral("frmRecetaImprime")); });
}

// ---- Lists and loading ----

void frmRecetas::CargaGrupos() {
    cboGrupo->Lee();
}

void frmRecetas::CargaRecetas() {
    L4_AbreLista();
    L5_MuestraTotal();
}

void frmRecetas::SeleccionaCodigo(qint64 numero) {
    if (numero == 0) {
        Mensaje(QStringLiteral("Ingrese Código"), Msg::vbExclamation, TituloMensajes);
        return;
    }
    const RsPtr rs = Recetas::LeeReceta(numero);
    if (rs->Eof()) {
        S4_NoEncontrado();
        return;
    }
    rs->MoveFirst();
    // While adding (no recipe picked) the number of the new recipe stays.
    const bool conservaNumero = txtCodigo->text().isEmpty();
    for (int i = cReceta; i <= UltimoCampo; ++i)
        if (i != cReceta || !conservaNumero) MuestraCaja(i, rs);
    // The group exists (the read joins it), though the list may not have it yet.
    CargaGrupos();
    cboGrupo->Muestra(rs->Texto(QStringLiteral("IdGrupo")), rs->Texto(QStringLiteral("Grupo")));
    GrillasDieta::MuestraLineas(Flex, Recetas::Lineas(numero), QStringLiteral("0"));
    {
        SinDibujo sin({FlexCom});
        for (const auto& [componente, total] : Recetas::Totales(numero))
            for (int f = 1; f < FlexCom->Rows(); ++f)
                if (FlexCom->TextMatrix(f, cnId) == componente)
                    FlexCom->TextMatrix(f, cnTotal, FormatoDosDecimales(total));
    }
    Calcula();
    for (QCheckBox* c : {Ch1, Ch2, Ch3})
        c->setChecked(true);
}

// ---- The grids ----

void frmRecetas::FormaGrillas() {
    editor->Oculta();
    GrillasDieta::FormaLineas(Flex, anchosLineas_);
    // Read first: a failure leaves the grid as it was.
    const QVector<QStringList> filas = CalculoReceta::FilasNutrientes(Tablas::Nutrientes());
    SinDibujo sin({FlexCom});
    FlexCom->Clear();
    Disposicion d = CalculoReceta::DisposicionNutrientes();
    d.anchos = anchosNutrientes_;
    GrillasDieta::Aplica(FlexCom, d);
    GrillasDieta::LlenaNutrientes(FlexCom, filas);
}

void frmRecetas::FormaGrillaTotales() {
    const QVector<QStringList> filas = CalculoReceta::FilasTotales();
    SinDibujo sin({Flex2});
    Flex2->Clear();
    Disposicion d = DisposicionTotales();
    d.anchos = anchosLineas_.mid(0, d.anchos.size());
    GrillasDieta::Aplica(Flex2, d);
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

ValoresAlimentos frmRecetas::LeeValores() const {
    return GrillasDieta::LeeValores(Flex);
}

void frmRecetas::Calcula() {
    Calcula(LeeValores());
}

void frmRecetas::CalculaComponentes() {
    CalculaComponentes(LeeValores());
}

void frmRecetas::Recalcula() {
    const QVector<Linea> lineas = GrillasDieta::Lineas(Flex);
    // Both computed before either is shown: a failure leaves the grids as they were.
    Muestra(Computa(lineas, GrillasDieta::LeeValores(lineas)));
}

void frmRecetas::Calcula(const ValoresAlimentos& valores) {
    MuestraCalculo(
        CalculoReceta::Calcula(GrillasDieta::Lineas(Flex), ValorNumerico(Caja(cPorciones)), Fuente(valores)));
}

void frmRecetas::CalculaComponentes(const ValoresAlimentos& valores) {
    MuestraComponentes(
        CalculoReceta::CalculaComponentes(GrillasDieta::Lineas(Flex), FilasComponentes(), Fuente(valores)));
}

frmRecetas::Figuras frmRecetas::Computa(const QVector<Linea>& lineas, const ValoresAlimentos& valores) const {
    return {CalculoReceta::Calcula(lineas, ValorNumerico(Caja(cPorciones)), Fuente(valores)),
            CalculoReceta::CalculaComponentes(lineas, FilasComponentes(), Fuente(valores))};
}

void frmRecetas::Muestra(const Figuras& figuras) {
    MuestraCalculo(figuras.lineas);
    MuestraComponentes(figuras.componentes);
}

void frmRecetas::MuestraCalculo(const CalculoReceta::Resultado& r) {
    SinDibujo sin({Flex, Flex2});
    GrillasDieta::EscribeFiguras(Flex, r.lineas);
    for (int i = 0; i < r.totales.size(); ++i) {
        Flex2->TextMatrix(1, clHidratos + i, r.totales[i]);
        if (r.porPorcion) Flex2->TextMatrix(0, clHidratos + i, r.porPorcion->at(i));
    }
    GrillasDieta::MuestraIndices(indices_, r);
}

QVector<FilaNutriente> frmRecetas::FilasComponentes() const {
    QVector<FilaNutriente> filas;
    filas.reserve(FlexCom->Rows() - 1);
    for (int f = 1; f < FlexCom->Rows(); ++f)
        filas.append({FlexCom->TextMatrix(f, cnId), FlexCom->TextMatrix(f, cnTotal), QString()});
    return filas;
}

void frmRecetas::MuestraComponentes(const QStringList& totales) {
    SinDibujo sin({FlexCom});
    for (int i = 0; i < totales.size(); ++i)
        FlexCom->TextMatrix(i + 1, cnTotal, totales[i]);
}

void frmRecetas::MuestraGrupo(QCheckBox* caja) {
    GrillasDieta::MuestraGrupo(FlexCom, caja);
}

// ---- Adding a line ----

void frmRecetas::TraeAlimento(const QString& numero) {
    entrada_->TraeAlimento(numero);
}

void frmRecetas::cmdAdd_Click() {
    Protege([this] {
        // The line takes the food of the code box, whatever the name shows.
        TraeAlimento(txtId->text());
        if (lblDes->text().trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Ingrese descripción."), Msg::vbCritical, TituloMensajes);
            return;
        }
        if (!CalculoReceta::CantidadParaAgregar(txtCantidad->text())) {
            Mensaje(QStringLiteral("Número no válido"), Msg::vbCritical, QStringLiteral("Error"));
            txtCantidad->setFocus();
            return;
        }
        const auto id = NumeroAlimento(txtId->text());
        const auto alimento = id ? Recetas::LeeAlimento(*id) : std::nullopt;
        if (!alimento) return;
        // A nutrient the food has no value for shows nothing, as zero.
        const QString cero = FormatoDosDecimales(0);
        const Linea nueva{QString::number(*id),
                          CalculoReceta::CantidadAgregada(txtCantidad->text()),
                          cero,
                          cero,
                          cero,
                          cero,
                          alimento->protector};
        // Computed first: a line whose figures cannot be computed is not added.
        const QVector<Linea> lineas = GrillasDieta::LineasConNueva(Flex, nueva);
        const Figuras figuras = Computa(lineas, GrillasDieta::LeeValores(lineas));
        {
            SinDibujo sin({Flex});
            const int fila = GrillasDieta::FilaNueva(Flex);
            Flex->TextMatrix(fila, clId, nueva.id);
            Flex->TextMatrix(fila, clAlimento, alimento->descripcion);
            Flex->TextMatrix(fila, clCantidad, nueva.cantidad);
            Flex->TextMatrix(fila, clProtector, nueva.protector);
        }
        // The figure cells as computed.
        Muestra(figuras);
        entrada_->Limpia();
    });
}

// ---- Marking and deleting lines ----

void frmRecetas::Flex_Click() {
    Protege([this] { GrillasDieta::AlternaMarca(Flex, Image2->pixmap()); });
}

void frmRecetas::cmdDelete_Click() {
    Protege([this] {
        editor->Oculta();
        GrillasDieta::BorraMarcadas(Flex);
        const ValoresAlimentos valores = LeeValores();
        if (!Flex->TextMatrix(1, clAlimento).isEmpty()) {
            Calcula(valores);
        } else {
            for (int f = 0; f < 2; ++f) {
                Flex2->TextMatrix(f, clCantidad, QString());
                for (int c = clHidratos; c <= clKcal; ++c)
                    Flex2->TextMatrix(f, c, QStringLiteral("0"));
            }
        }
        CalculaComponentes(valores);
    });
}

void frmRecetas::EditaCelda() {
    editor->Abre();
}

// ---- The other screens ----

void frmRecetas::AbreEditorLinea(const QString& menu, const QString& pantalla) {
    Protege([&] {
        if (GrillasDieta::AbreEditorLinea(Caja(cReceta), menu, pantalla)) releeAlActivar_ = true;
    });
}

void frmRecetas::cmdComentario_Click() {
    AbreEditorLinea(QStringLiteral("MnuRecetasComentarios"), QStringLiteral("frmRecetasComentarios"));
}

void frmRecetas::cmdEqui_Click() {
    AbreEditorLinea(QStringLiteral("MnuRecetasEquivalencias"), QStringLiteral("frmRecetasEquivalencias"));
}

void frmRecetas::XpBs2_Click() {
    Protege([] {
        if (Permisos::MenuHabilitado(QStringLiteral("MnuGruposRecetas")))
            Ventanas::AbrePantalla(QStringLiteral("frmRecetasGrupos"));
    });
}

void frmRecetas::cmdRegistros_Click() {
    Protege([this] {
        ConsultaBusqueda = Recetas::ConsultaBusqueda();
        TituloBusqueda = QStringLiteral("Recetas");
        CampoBusqueda = QStringLiteral("Nombre");
        AnchoColumnasFijo = true;
        CodigoElegido = QStringLiteral("0");
        // A lookup that is not part of the program chooses nothing.
        Ventanas::AbreModal(QStringLiteral("frmRecetasBuscar"));
        if (CodigoElegido.isEmpty() || CodigoElegido == QLatin1String("0")) return;
        FormaGrillas();
        FormaGrillaTotales();
        SeleccionaCodigo(ClaveNumerica(CodigoElegido).value_or(0));
    });
}

void frmRecetas::Form_Activate() {
    if (!releeAlActivar_) return;
    // What the line editors stored shows here; a number without stored lines reads none.
    const auto id = ClaveNumerica(Caja(cReceta));
    if (Caja(cReceta).trimmed().isEmpty() || !id) return;
    GrillasDieta::ReleeEquivalencias(Flex, Recetas::Equivalencias(*id));
}

// ---- Events routed by control ----
