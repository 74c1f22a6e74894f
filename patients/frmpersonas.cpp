#include "patients/frmpersonas.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/teclas.h"
#include "core/base/ventanas.h"
#include "core/database/conexion.h"
#include "core/database/constructores.h"
#include "core/database/historial.h"
#include "core/platform/programa.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"
#include "core/screens/permisos.h"
#include "core/shell/frmbuscarvariable.h"
#include "patients/frmlocalidades.h"
#include "patients/frmobra.h"
#include "patients/frmobservaciones.h"
#include "patients/frmpersonasimp.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>

using namespace ModZelt;

namespace {

const QDate FechaNinguna(1800, 1, 1); // the pickers' "no date"

// Box index, caption, column, letter; the visible ones are placed by hand below.
struct CajaPadron {
    const char* etiqueta;
    const char* columna;
    const char* letra;
};
const CajaPadron Cajas[] = {{"Nº Documento", "IdPadron", "N"},
                            {"Tipo Doc.", "TipoDoc", "C"},
                            {"Apellido y Nombre", "Apellido", "C"},
                            {"", "Nombre", "C"},
                            {"F. Nacimiento", "Fecha_Nacimiento", "F"},
                            {"F. Ingreso", "Fecha_Ingreso", "F"},
                            {"Sexo", "Sexo", "C"},
                            {"G. Sanguineo", "GrupoSan", "C"},
                            {"Estado Civil", "EstadoCivil", "C"},
                            {"Teléfono", "Telefono", "C"},
                            {"Celular", "Celular", "C"},
                            {"Domicilio", "Domicilio", "C"},
                            {"E-Mail:", "Email", "C"},
                            {"CP", "CodPostal", "C"},
                            {"Localidad", "IdLocalidad", "C"},
                            {"Obra Social", "IdObra", "C"},
                            {"Ocupación:", "Ocupacion", "C"},
                            {"", "IdCategoria", "C"},
                            {"", "Matricula", "C"},
                            {"Observaciones", "Observaciones", "C"},
                            {"", "Talla", "C"},
                            {"", "Peso", "C"},
                            {"", "CCintura", "C"},
                            {"", "CCadera", "C"},
                            {"", "CMu", "C"},
                            {"", "PNi", "C"},
                            {"", "PAdole", "C"},
                            {"", "PHabitual", "C"},
                            {"Fotografía:", "ImagenRuta", "C"}};
const int Visibles[] = {0, 2, 9, 10, 11, 12, 13, 16, 19};

DefinicionABM DefinicionPersonas() {
    DefinicionABM d;
    d.nombre = QStringLiteral("frmPersonas");
    d.titulo = QStringLiteral(" Pacientes");
    d.ancho = 11820;
    d.alto = 8700;
    d.tabla = QStringLiteral("Padron");
    d.campoClave = QStringLiteral("IdPadron");
    d.tituloMarco = QStringLiteral("Datos Generales");
    d.nombreLista = QStringLiteral("DgPersonas");
    for (const CajaPadron& c : Cajas) {
        CajaABM k = CajaABM::De(c.etiqueta, c.columna, c.letra);
        k.oculta = !std::count(std::begin(Visibles), std::end(Visibles), int(&c - Cajas));
        d.cajas.append(k);
    }
    d.cajas[0].azul = d.cajas[0].negrita = true;
    d.cajas[19].multilinea = true;
    return d;
}

// A small round picture with a letter, for the event list and the launcher.
QPixmap Dibujo(int lado, const QColor& color, const QString& letra) {
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(color);
    g.setPen(color.darker(140));
    g.drawEllipse(1, 1, lado - 2, lado - 2);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(lado * 5 / 9);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, letra);
    return p;
}

} // namespace

void ListaDesplegable::showPopup() {
    emit Desplegando();
    QComboBox::showPopup();
}

frmPersonas::frmPersonas(QWidget* parent) : FormularioABM(DefinicionPersonas(), parent) {
    Arma();
}

const QStringList& frmPersonas::TablasPaciente() {
    static const QStringList tablas{QStringLiteral("nObservaciones"),
                                    QStringLiteral("nHabitos"),
                                    QStringLiteral("nHistoria"),
                                    QStringLiteral("nHistoriaAntecedentes"),
                                    QStringLiteral("nHistoriaAnteDescri"),
                                    QStringLiteral("nHistoriaLaboratorio"),
                                    QStringLiteral("nTurnos"),
                                    QStringLiteral("nCalorias"),
                                    QStringLiteral("nTablaCalorias"),
                                    QStringLiteral("nTablaDiaria"),
                                    QStringLiteral("nReemplazos"),
                                    QStringLiteral("nRecomendacionesDetalles"),
                                    QStringLiteral("nMosaico"),
                                    QStringLiteral("nPlatos"),
                                    QStringLiteral("nAntropometria"),
                                    QStringLiteral("nInfoPaciente")};
    return tablas;
}

void frmPersonas::RenumeraPaciente(qlonglong anterior, qlonglong nuevo) {
    for (const QString& t : TablasPaciente())
        Ejecuta(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET IdPadron = ? WHERE IdPadron = ?"),
                {nuevo, anterior});
}

int frmPersonas::LineasTexto(const QString& texto, const QFont& fuente, int ancho) {
    if (texto.isEmpty()) return 1;
    int lineas = 0;
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& parrafo : t.split(QLatin1Char('\n'))) {
        if (parrafo.isEmpty()) {
            ++lineas;
            continue;
        }
        QTextLayout layout(parrafo, fuente);
        QTextOption o;
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(o);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(ancho);
            ++lineas;
        }
        layout.endLayout();
    }
    return std::max(1, lineas);
}

int frmPersonas::AltoFilaEvento(int lineas) {
    // A row's height is a signed 16-bit number of twips: 152 lines of 215 at most. A longer
    // text keeps the tallest row and stays readable by scrolling the grid.
    return std::clamp(lineas, 1, 152) * 215;
}

const QVector<frmPersonas::ItemLanzador>& frmPersonas::ItemsLanzador() {
    static const QVector<ItemLanzador> items{
        {QStringLiteral("Historia Clínica"), QStringLiteral("MnuHistoriaClinica"),
         QStringLiteral("frmPersonasAP")},
        {QStringLiteral("Hábitos\n   Alimentarios"), QStringLiteral("MnuHabitos"),
         QStringLiteral("frmHabitos")},
        {QStringLiteral("Observaciones"), QStringLiteral("MnuObservaciones"),
         QStringLiteral("frmObservaciones")},
        {QStringLiteral("Antropometría"), QStringLiteral("MnuAntropometria"),
         QStringLiteral("frmAntropometriaNuevo")},
        {QStringLiteral("Calorías"), QStringLiteral("MnuCalorias"), QStringLiteral("frmCalorias")},
        {QStringLiteral("Tablas"), QStringLiteral("MnuTablas"), QStringLiteral("frmTabla")},
        {QStringLiteral("Dist. Diaria"), QStringLiteral("MnuDistribucionDiaria"),
         QStringLiteral("frmTablaDiaria")},
        {QStringLiteral("Sugerencias"), QStringLiteral("MnuSugerencias"),
         QStringLiteral("frmRecomendacionesSel")},
        {QStringLiteral("Reemplazos"), QStringLiteral("MnuReemplazosSel"), QStringLiteral("frmReemEdita")},
        {QStringLiteral("Mosaico"), QStringLiteral("MnuMosaico"), QStringLiteral("frmMosaico")},
        {QStringLiteral("Platos"), QStringLiteral("MnuPlatosImagen"), QStringLiteral("frmGraficarPlato")},
        {QStringLiteral("Anexo"), QStringLiteral("MnuAnexo"), QStringLiteral("frmAnexo")}};
    return items;
}

// ---- Layout ----

void frmPersonas::Arma() {
    const int m = 8;
    auto nuevaLista = [this](const char* nombre, bool editable) {
        auto* c = new ListaDesplegable(Frame1);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setEditable(editable);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->installEventFilter(this);
        return c;
    };
    auto etiqueta = [this](const QString& texto, const QString& nombre, int x, int y, int ancho) {
        auto* l = new QLabel(texto, Frame1);
        l->setObjectName(nombre);
        l->setGeometry(x, y, ancho, 21);
        return l;
    };

    // The code box and the search button; no list and no filter.
    lblCodigo->setText(QStringLiteral("Nº Documento:"));
    lblCodigo->setGeometry(m, m, 112, 21);
    txtCodigo->setToolTip(QStringLiteral("Ingrese el Nº de Documento"));
    txtCodigo->setGeometry(m + 114, m, 110, 21);
    cmdBuscar = new QPushButton(QStringLiteral("..."), this);
    cmdBuscar->setObjectName(QStringLiteral("cmdBuscar"));
    cmdBuscar->setToolTip(QStringLiteral("Buscar Paciente"));
    cmdBuscar->setGeometry(m + 228, m - 1, 30, 23);
    Grilla->hide();
    MarcoFiltro->hide();
    Label1->hide();
    lbltotal->hide();
    for (int i = 0; i < lblLabels.size(); ++i)
        lblLabels[i]->hide();

    // The data frame.
    Frame1->setGeometry(m, m + 30, 610, 310);
    // Captions stay readable while the frame is disabled (grey on grey otherwise).
    Frame1->setStyleSheet(Frame1->styleSheet() + QStringLiteral(" QLabel:disabled { color: #404040; }"));
    auto ubica = [&](int i, int x, int y, int anchoEtiqueta, int ancho, int alto = 21) {
        lblLabels[i]->setGeometry(x, y, anchoEtiqueta, 21);
        lblLabels[i]->show();
        txtFields[i]->setGeometry(x + anchoEtiqueta, y, ancho, alto);
    };
    // Two columns of caption and element; the photo takes the frame's right.
    const int x1 = m + 112, x2 = 318, x2e = 398;
    int y = 20;
    ubica(0, m, y, 112, 100);
    etiqueta(QStringLiteral("Tipo Doc."), QStringLiteral("lblTipo"), x2, y, 80);
    cboTipo1 = nuevaLista("cboTipo1", true);
    cboTipo1->setGeometry(x2e, y, 100, 21);
    y += 26;
    ubica(2, m, y, 112, 378);
    y += 26;
    etiqueta(QStringLiteral("F. Nacimiento"), QStringLiteral("lblNacimiento"), m, y, 104);
    DT1 = new QDateEdit(Frame1);
    DT1->setObjectName(QStringLiteral("DT1"));
    DT1->setGeometry(x1, y, 100, 21);
    etiqueta(QStringLiteral("Edad:"), QStringLiteral("lblEdadTitulo"), 223, y, 35);
    lblEdad = new QLabel(Frame1);
    lblEdad->setObjectName(QStringLiteral("lblEdad"));
    lblEdad->setTextFormat(Qt::PlainText);
    lblEdad->setAlignment(Qt::AlignCenter);
    lblEdad->setGeometry(258, y, 24, 21);
    etiqueta(QStringLiteral("años"), QStringLiteral("lblAnios"), 282, y, 32);
    etiqueta(QStringLiteral("F. Ingreso"), QStringLiteral("lblIngreso"), x2, y, 80);
    DT2 = new QDateEdit(Frame1);
    DT2->setObjectName(QStringLiteral("DT2"));
    DT2->setGeometry(x2e, y, 100, 21);
    for (QDateEdit* d : {DT1, DT2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMinimumDate(FechaNinguna);
        d->setSpecialValueText(QStringLiteral(" "));
        d->setDate(QDate::currentDate());
        // An empty picker must still take a date typed or picked: see eventFilter.
        d->installEventFilter(this);
        d->calendarWidget()->installEventFilter(this);
    }
    y += 26;
    etiqueta(QStringLiteral("Sexo"), QStringLiteral("lblSexo"), m, y, 104);
    cboSexo = nuevaLista("cboSexo", true);
    cboSexo->addItems({QStringLiteral("VARON"), QStringLiteral("MUJER")});
    cboSexo->setGeometry(x1, y, 100, 21);
    etiqueta(QStringLiteral("G. Sanguineo"), QStringLiteral("lblGSan"), x2, y, 80);
    cboGSan = nuevaLista("cboGSan", true);
    cboGSan->addItems({QStringLiteral("A +"), QStringLiteral("B +"), QStringLiteral("AB +"),
                       QStringLiteral("0 +"), QStringLiteral("A -"), QStringLiteral("B -"),
                       QStringLiteral("AB -"), QStringLiteral("0 -")});
    cboGSan->setGeometry(x2e, y, 64, 21);
    y += 26;
    etiqueta(QStringLiteral("Estado Civil"), QStringLiteral("lblECivil"), m, y, 104);
    cboECivil = nuevaLista("cboECivil", true);
    cboECivil->addItems({QStringLiteral("Soltero /a"), QStringLiteral("Casado /a"),
                         QStringLiteral("Divorciado /a"), QStringLiteral("Viudo /a"),
                         QStringLiteral("Pareja Estable"), QStringLiteral("Otras ...")});
    cboECivil->setGeometry(x1, y, 140, 21);
    ubica(16, x2, y, 80, 100);
    y += 26;
    ubica(9, m, y, 112, 180);
    ubica(10, x2, y, 80, 100);
    y += 26;
    ubica(11, m, y, 112, 180);
    ubica(13, x2, y, 80, 100);
    y += 26;
    ubica(12, m, y, 112, 378);
    y += 26;
    etiqueta(QStringLiteral("Localidad"), QStringLiteral("lblLocalidad"), m, y, 104);
    cboLocalidad = nuevaLista("cboLocalidad", true);
    cboLocalidad->setGeometry(x1, y, 150, 21);
    XpBs1 = new QPushButton(QStringLiteral("+"), Frame1);
    XpBs1->setObjectName(QStringLiteral("XpBs1"));
    XpBs1->setToolTip(QStringLiteral("Nueva Localidad"));
    XpBs1->setGeometry(x1 + 152, y, 22, 21);
    etiqueta(QStringLiteral("Obra Social"), QStringLiteral("lblObra"), 300, y, 70);
    cboObra = nuevaLista("cboObra", true);
    cboObra->setGeometry(370, y, 104, 21);
    XpBs2 = new QPushButton(QStringLiteral("+"), Frame1);
    XpBs2->setObjectName(QStringLiteral("XpBs2"));
    XpBs2->setToolTip(QStringLiteral("Nueva Obra Social"));
    XpBs2->setGeometry(476, y, 22, 21);
    cboIdLocalidad = new QComboBox(Frame1);
    cboIdLocalidad->setObjectName(QStringLiteral("cboIdLocalidad"));
    cboIdObra = new QComboBox(Frame1);
    cboIdObra->setObjectName(QStringLiteral("cboIdObra"));
    for (QComboBox* c : {cboIdLocalidad, cboIdObra}) {
        c->setEditable(true);
        c->hide();
    }
    y += 26;
    ubica(19, m, y, 112, 478, 40);
    // The photo, at the frame's right.
    auto* lblFoto = etiqueta(QStringLiteral("Fotografía:"), QStringLiteral("lblFoto"), 502, 20, 100);
    lblFoto->setGeometry(502, 20, 100, 18);
    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true); // stretched to the box, as the original photo box
    Image1->setGeometry(502, 40, 98, 110);
    Command2 = new QPushButton(QStringLiteral("..."), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Fotografía"));
    Command2->setGeometry(502, 152, 48, 22);
    Command4 = new QPushButton(QStringLiteral("X"), Frame1);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(552, 152, 48, 22);

    // The launcher at the right.
    lblOpciones = new QLabel(QStringLiteral("Opciones"), this);
    lblOpciones->setObjectName(QStringLiteral("lblOpciones"));
    lblOpciones->setAlignment(Qt::AlignCenter);
    lblOpciones->setAutoFillBackground(true);
    QPalette p = lblOpciones->palette();
    p.setColor(QPalette::Window, QColor(0x53, 0x87, 0xA6)); // &HA68753
    p.setColor(QPalette::WindowText, Qt::white);
    lblOpciones->setPalette(p);
    lblOpciones->setGeometry(626, m, width() - 626 - m, 22);
    ListView = new QListWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setViewMode(QListView::IconMode);
    ListView->setIconSize(QSize(32, 32));
    ListView->setMovement(QListView::Static);
    ListView->setResizeMode(QListView::Adjust);
    ListView->setWordWrap(true);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setGeometry(626, m + 22, width() - 626 - m, 310 + 30 - 22);
    // One item a row, as wide as the list, so no caption is cut short.
    ListView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListView->setGridSize(QSize(ListView->width() - 2 * ListView->frameWidth() -
                                    ListView->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                ListView->iconSize().height() + 2 * ListView->fontMetrics().height() + 8));

    // The event list below the frame, and the hidden box that measures its texts.
    Flex = new FlexGrid(this);
    Flex->setObjectName(QStringLiteral("Flex"));
    Flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Flex->WordWrap(true);
    const int yFlex = m + 30 + 310 + 6;
    Flex->setGeometry(m, yFlex, width() - 2 * m, PanelBotones->y() - 6 - yFlex);
    txt = new QPlainTextEdit(this);
    txt->setObjectName(QStringLiteral("txt"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    txt->setFont(tahoma);
    txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt->setGeometry(0, 0, Px(5550), 40);
    txt->hide();

    // The pictures of the events: Image2(0) to (10).
    const struct {
        QColor color;
        const char* letra;
    } iconos[] = {
        {QColor(0x33, 0x66, 0xCC), "O"}, {QColor(0x99, 0x33, 0x99), "T"}, {QColor(0xCC, 0x33, 0x33), "H"},
        {QColor(0xE6, 0x8A, 0x00), "C"}, {QColor(0x33, 0x99, 0x66), "A"}, {QColor(0x66, 0x99, 0x00), "H"},
        {QColor(0xCC, 0x66, 0x00), "T"}, {QColor(0x00, 0x99, 0x99), "D"}, {QColor(0x99, 0x66, 0x33), "M"},
        {QColor(0x33, 0x33, 0x99), "P"}, {QColor(0x66, 0x66, 0x66), "L"}};
    for (const auto& i : iconos)
        Image2.append(Dibujo(16, i.color, QString::fromLatin1(i.letra)));

    // "&Dietas" stands between "&Imprimir" and "&Salir".
    XpBs3 = new QPushButton(QStringLiteral("&Dietas"), PanelBotones);
    XpBs3->setObjectName(QStringLiteral("XpBs3"));
    XpBs3->setGeometry(cmdSalir->geometry());
    cmdSalir->move(cmdSalir->x() + cmdSalir->width() + 4, cmdSalir->y());

    connect(cmdBuscar, &QPushButton::clicked, this, &frmPersonas::cmdBuscar_Click);
    connect(Command2, &QPushButton::clicked, this, &frmPersonas::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmPersonas::Command4_Click);
    connect(XpBs1, &QPushButton::clicked, this, &frmPersonas::XpBs1_Click);
    connect(XpBs2, &QPushButton::clicked, this, &frmPersonas::XpBs2_Click);
    connect(XpBs3, &QPushButton::clicked, this, &frmPersonas::XpBs3_Click);
    connect(ListView, &QListWidget::itemClicked, this, &frmPersonas::ListView_ItemClick);
    connect(DT1, &QDateEdit::dateChanged, this, &frmPersonas::DT1_Change);
    connect(cboLocalidad, &QComboBox::activated, this, &frmPersonas::cboLocalidad_Click);
    connect(cboObra, &QComboBox::activated, this, &frmPersonas::cboObra_Click);
    connect(cboLocalidad, &ListaDesplegable::Desplegando, this, &frmPersonas::cboLocalidad_DropDown);
    connect(cboObra, &ListaDesplegable::Desplegando, this, &frmPersonas::cboObra_DropDown);
}

QPixmap frmPersonas::IconoEvento(const QString& tabla) const {
    static const QHash<QString, int> indices{
        {QStringLiteral("nObse"), 0}, {QStringLiteral("nTurn"), 1}, {QStringLiteral("nHist"), 2},
        {QStringLiteral("nAnte"), 2}, {QStringLiteral("nCalo"), 3}, {QStringLiteral("nAntr"), 4},
        {QStringLiteral("nAlim"), 5}, {QStringLiteral("nTabl"), 6}, {QStringLiteral("nDist"), 7},
        {QStringLiteral("nMosa"), 8}, {QStringLiteral("nPlat"), 9}, {QStringLiteral("nLabo"), 10}};
    const auto it = indices.constFind(tabla);
    return it == indices.constEnd() ? QPixmap() : Image2.value(*it);
}

// ---- Pick lists ----

void frmPersonas::CargaTiposDoc() {
    RsTipos = AbreRecordset(QStringLiteral("SELECT Descripcion FROM Tipo_Doc WHERE IdTipo <> 0"));
    cboTipo1->clear();
    for (RsTipos->MoveFirst(); !RsTipos->Eof(); RsTipos->MoveNext())
        cboTipo1->addItem(RsTipos->Texto(QStringLiteral("Descripcion")));
    cboTipo1->setCurrentIndex(-1);
}

void frmPersonas::CargaLocalidades() {
    RsLocalidades = AbreRecordset(
        QStringLiteral("SELECT * FROM Localidades WHERE IdLocalidad <> 0 ORDER BY Descripcion"));
    cboLocalidad->clear();
    cboIdLocalidad->clear();
    for (RsLocalidades->MoveFirst(); !RsLocalidades->Eof(); RsLocalidades->MoveNext()) {
        cboLocalidad->addItem(RsLocalidades->Texto(QStringLiteral("Descripcion")));
        cboIdLocalidad->addItem(RsLocalidades->Texto(QStringLiteral("IdLocalidad")));
    }
    cboLocalidad->setCurrentIndex(-1);
    cboIdLocalidad->setCurrentIndex(-1);
}

void frmPersonas::CargaObras() {
    RsObras =
        AbreRecordset(QStringLiteral("SELECT IdObra, Descripcion FROM ObraSocial ORDER BY Descripcion"));
    cboObra->clear();
    cboIdObra->clear();
    for (RsObras->MoveFirst(); !RsObras->Eof(); RsObras->MoveNext()) {
        cboObra->addItem(RsObras->Texto(QStringLiteral("Descripcion")));
        cboIdObra->addItem(RsObras->Texto(QStringLiteral("IdObra")));
    }
    cboObra->setCurrentIndex(-1);
    cboIdObra->setCurrentIndex(-1);
}

void frmPersonas::cboLocalidad_Click(int indice) {
    cboIdLocalidad->setCurrentIndex(indice);
}
void frmPersonas::cboObra_Click(int indice) {
    cboIdObra->setCurrentIndex(indice);
}

void frmPersonas::cboLocalidad_DropDown() {
    Protege([this] {
        const QString texto = cboLocalidad->currentText(), id = cboIdLocalidad->currentText();
        CargaLocalidades();
        cboLocalidad->setEditText(texto);
        cboIdLocalidad->setEditText(id);
    });
}

void frmPersonas::cboObra_DropDown() {
    Protege([this] {
        const QString texto = cboObra->currentText(), id = cboIdObra->currentText();
        CargaObras();
        cboObra->setEditText(texto);
        cboIdObra->setEditText(id);
    });
}

bool frmPersonas::ValidaLista(QComboBox* lista) {
    const QString t = lista->currentText();
    if (t.trimmed().isEmpty()) return true;
    if (lista->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) return true;
    Mensaje(QStringLiteral("Ingrese un valor de la lista"), Msg::vbInformation, TituloMensajes);
    QTimer::singleShot(0, lista, [lista] { lista->setFocus(); });
    return false;
}

bool frmPersonas::ResuelveLista(QComboBox* lista, QComboBox* ids, QString& id) {
    id.clear();
    const QString t = lista->currentText();
    if (t.trimmed().isEmpty()) return true;
    const int i = lista->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return false;
    ids->setCurrentIndex(i);
    id = ids->itemText(i);
    return true;
}

bool frmPersonas::FechaVacia(const QDateEdit* fecha) {
    return fecha->date() == fecha->minimumDate();
}
void frmPersonas::VaciaFecha(QDateEdit* fecha) {
    fecha->setDate(fecha->minimumDate());
}

// ---- Event list ----

void frmPersonas::PreparaGrillaEventos() {
    Flex->Redraw(false);
    Flex->Clear();
    Flex->FormatString(QStringLiteral("|^Fecha|<Evento|<Descripción del Especialista|Tabla"));
    const int anchos[] = {300, 1500, 2500, 5500, 4};
    for (int c = 0; c < 5; ++c)
        Flex->ColWidth(c, anchos[c]);
    Flex->ColAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
    for (int c = 2; c < 5; ++c)
        Flex->ColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    Flex->Rows(1);
    Flex->Rows(2);
    Flex->RowHeight(1, 300);
    Flex->Redraw(true);
}

void frmPersonas::CargaEventos() {
    const RsPtr rs =
        AbreRecordset(ArmaHistorial(static_cast<std::int32_t>(txtCodigo->text().trimmed().toLongLong())));
    // The measuring box's inner width: its width less the scroll bar, frame and margins.
    const int anchoTexto =
        Px(5550) - txt->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * txt->frameWidth() - 8;
    // No row is lower than 20 pixels.
    const int altoMinimo = 20 * 15;
    Flex->Redraw(false);
    int fila = 1;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const QDate fecha = ComoFecha(rs->Texto(QStringLiteral("Fecha")));
        Flex->TextMatrix(fila, 1, fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        const QString tabla = rs->Texto(QStringLiteral("Tabla"));
        Flex->TextMatrix(fila, 2, TraeNombreTabla(tabla));
        const QString texto = rs->Texto(QStringLiteral("Observaciones"));
        Flex->TextMatrix(fila, 3, texto);
        Flex->RowHeight(fila,
                        std::max(altoMinimo, AltoFilaEvento(LineasTexto(texto, txt->font(), anchoTexto))));
        Flex->TextMatrix(fila, 4, tabla);
        Flex->EstableceFondo(fila, 0, Qt::white);
        Flex->EstableceFondo(fila, 1, Qt::white);
        Flex->Rows(Flex->Rows() + 1);
        ++fila;
    }
    if (fila > 1) Flex->Rows(Flex->Rows() - 1);
    Flex->ColWidth(0, altoMinimo);
    for (int f = 1; f < Flex->Rows(); ++f) {
        const QPixmap icono = IconoEvento(Flex->TextMatrix(f, 4));
        if (icono.isNull()) continue;
        Flex->Row(f);
        Flex->Col(0);
        Flex->CellPicture(icono);
    }
    Flex->clearSelection();
    Flex->Redraw(true);
}

// ---- Launcher ----

void frmPersonas::ArmaLanzador() {
    ListView->clear();
    const QColor colores[] = {QColor(0xCC, 0x33, 0x33), QColor(0x66, 0x99, 0x00), QColor(0x33, 0x66, 0xCC),
                              QColor(0x33, 0x99, 0x66), QColor(0xE6, 0x8A, 0x00), QColor(0xCC, 0x66, 0x00),
                              QColor(0x00, 0x99, 0x99), QColor(0x99, 0x33, 0x99), QColor(0x66, 0x66, 0x99),
                              QColor(0x99, 0x66, 0x33), QColor(0x33, 0x33, 0x99), QColor(0x66, 0x66, 0x66)};
    int i = 0;
    for (const ItemLanzador& it : ItemsLanzador()) {
        auto* item =
            new QListWidgetItem(QIcon(Dibujo(32, colores[i], QString::number(i + 1))), it.texto, ListView);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // captions cannot be edited
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        ++i;
    }
}

void frmPersonas::ListView_ItemClick(QListWidgetItem* item) {
    Protege([&] {
        if (txtCodigo->text().trimmed().isEmpty() || Caja(0).trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
            return;
        }
        if (Caja(0).trimmed() != txtCodigo->text().trimmed()) {
            Mensaje(QStringLiteral("Verifique Nº Documento"), Msg::vbInformation, TituloMensajes);
            return;
        }
        IdPadronActual = txtCodigo->text();
        if (!item) return;
        const int indice = ListView->row(item);
        if (indice < 0 || indice >= ItemsLanzador().size()) return;
        const ItemLanzador& it = ItemsLanzador()[indice];
        // The gate comes first: a user who may not open the habits gets no record either.
        if (!Permisos::MenuHabilitado(it.menu)) return;
        if (indice == 1) {
            const qlonglong id = IdPadronActual.trimmed().toLongLong();
            if (ValorUnico(QStringLiteral("SELECT COUNT(*) FROM nHabitos WHERE IdPadron = ?"), {id})
                    .toLongLong() == 0) {
                Ejecuta(QStringLiteral("INSERT INTO nHabitos (IdRegistro, IdPadron, Fecha, IdUsuario) "
                                       "VALUES (?, ?, ?, ?)"),
                        {TraeProximoId(QStringLiteral("nHabitos"), QStringLiteral("IdRegistro")), id,
                         FormatoFecha(QDate::currentDate()), static_cast<int>(IdUsuarioActual)});
            }
        }
        if (indice == 2)
            Ventanas::Abre<frmObservaciones>();
        else
            Ventanas::AbrePantalla(it.pantalla); // a module not built yet opens nothing
    });
}

void frmPersonas::XpBs3_Click() {
    Protege([this] {
        IdPadronActual = txtCodigo->text();
        if (IdPadronActual.trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
            return;
        }
        if (Permisos::MenuHabilitado(QStringLiteral("MnuImprimirDietas")))
            Ventanas::AbrePantalla(QStringLiteral("frmCarpetas"));
    });
}

// ---- Procedures ----

void frmPersonas::ModoEdicion(bool modo) {
    FormularioABM::ModoEdicion(modo);
    cmdBuscar->setEnabled(!modo);
}

void frmPersonas::LimpiaCajas() {
    for (int i = 0; i <= 28 && i < txtFields.size(); ++i)
        PoneCaja(i, QString());
    for (QComboBox* c : {static_cast<QComboBox*>(cboTipo1), static_cast<QComboBox*>(cboSexo),
                         static_cast<QComboBox*>(cboGSan), static_cast<QComboBox*>(cboECivil),
                         static_cast<QComboBox*>(cboLocalidad), static_cast<QComboBox*>(cboObra),
                         cboIdLocalidad, cboIdObra}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    Image1->clear();
    txtFields[0]->setEnabled(true);
    PreparaGrillaEventos();
    DT2->setDate(QDate::currentDate());
}

QString frmPersonas::MuestraFoto(const QString& ruta) {
    QImageReader lector(ruta);
    lector.setDecideFormatFromContent(true);
    const QImage imagen = lector.read();
    if (imagen.isNull()) {
        Image1->clear();
        return lector.errorString().isEmpty() ? QStringLiteral("Imagen no válida") : lector.errorString();
    }
    Image1->setPixmap(QPixmap::fromImage(imagen));
    return {};
}

void frmPersonas::SeleccionaCodigo() {
    try {
        // 1.
        const RsPtr rs = AbreRecordset(
            QStringLiteral(
                "SELECT Padron.*, Localidades.Descripcion AS Localidad, ObraSocial.Descripcion AS Obra "
                "FROM (Padron INNER JOIN Localidades ON Padron.IdLocalidad = Localidades.IdLocalidad) "
                "INNER JOIN ObraSocial ON Padron.IdObra = ObraSocial.IdObra WHERE Padron.IdPadron = ?"),
            {static_cast<qlonglong>(ValorNumerico(txtCodigo->text()))});
        // 2.
        if (rs->RecordCount() == 0) {
            Mensaje(QStringLiteral("Código no se encuentra"), Msg::vbExclamation, TituloMensajes);
            LimpiaCajas();
            return;
        }
        rs->MoveFirst();
        // 3.
        const auto& cajas = Definicion().cajas;
        for (int i = 0; i <= 28; ++i) {
            QString t = rs->Texto(cajas[i].columna);
            if (cajas[i].letra == QLatin1String("F") && !t.isEmpty()) {
                const QDate d = ComoFecha(t);
                if (d.isValid()) t = d.toString(QStringLiteral("dd/MM/yyyy"));
            }
            PoneCaja(i, t);
        }
        // 4.
        cboTipo1->setEditText(Caja(1));
        txtCodigo->setText(rs->Texto(QStringLiteral("IdPadron")));
        const QDate nacimiento = ComoFecha(Caja(4)), ingreso = ComoFecha(Caja(5));
        nacimiento.isValid() ? DT1->setDate(nacimiento) : VaciaFecha(DT1);
        ingreso.isValid() ? DT2->setDate(ingreso) : VaciaFecha(DT2);
        cboSexo->setEditText(Caja(6));
        cboGSan->setEditText(Caja(7));
        cboECivil->setEditText(Caja(8));
        cboLocalidad->setEditText(rs->Texto(QStringLiteral("Localidad")));
        cboIdLocalidad->setEditText(rs->Texto(QStringLiteral("IdLocalidad")));
        cboObra->setEditText(rs->Texto(QStringLiteral("Obra")));
        cboIdObra->setEditText(rs->Texto(QStringLiteral("IdObra")));
        // 5. A path that is no longer a picture shows no photo; the reading goes on.
        if (!Caja(28).trimmed().isEmpty())
            MuestraFoto(Caja(28));
        else
            Image1->clear();
        // 6.
        DT1_Change();
        // 7.
        PreparaGrillaEventos();
        CargaEventos();
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

void frmPersonas::DT1_Change() {
    lblEdad->setText(FechaVacia(DT1) ? QString() : QString::number(CalculaEdad(DT1->date())));
}

bool frmPersonas::ValidaDatos() {
    try {
        auto clave = [this] {
            const QVariant v = ValorUnico(QStringLiteral("SELECT IdPadron FROM Padron WHERE IdPadron = ") +
                                          LiteralNumero(Caja(0).trimmed()));
            if (!v.isValid()) return true;
            Mensaje(QStringLiteral("El Nº de Documento ") + QString::number(v.toLongLong()) +
                        QStringLiteral(" ya existe."),
                    Msg::vbCritical, QStringLiteral("Error"));
            txtFields[0]->setFocus();
            return false;
        };
        // 1 and 2.
        if (Agregando && !Caja(0).trimmed().isEmpty() && !clave()) return false;
        if (Modificando && Caja(0).trimmed() != txtCodigo->text() && !clave()) return false;
        // 3, and the birth date, which a new patient no longer inherits.
        const struct {
            QString texto;
            const char* caption;
            QWidget* foco;
        } requeridas[] = {{Caja(0), "Nº Documento", txtFields[0]},
                          {Caja(1), "Tipo Doc.", cboTipo1},
                          {Caja(2), "Apellido y Nombre", txtFields[2]},
                          {cboSexo->currentText(), "Sexo", cboSexo},
                          {Caja(4), "F. Nacimiento", DT1}};
        for (const auto& r : requeridas) {
            if (!r.texto.trimmed().isEmpty()) continue;
            Mensaje(QStringLiteral("Ingrese ") + QString::fromUtf8(r.caption) + QStringLiteral(". "),
                    Msg::vbCritical, QStringLiteral("Error"));
            r.foco->setFocus();
            return false;
        }
        // A typed text that is no entry is never saved.
        for (QComboBox* c : {static_cast<QComboBox*>(cboSexo), static_cast<QComboBox*>(cboGSan),
                             static_cast<QComboBox*>(cboECivil), static_cast<QComboBox*>(cboLocalidad),
                             static_cast<QComboBox*>(cboObra)})
            if (!ValidaLista(c)) return false;
        return true;
    } catch (const std::exception& e) {
        MuestraError(e);
        return false;
    }
}

void frmPersonas::GrabaRegistro() {
    // Only the statements: the caller holds the transaction and reports after the commit.
    const Entradas entradas = EntradasCajas(0);
    if (Agregando) {
        Ejecuta(ArmaInsert(NombreTabla, entradas, 28));
    } else if (Modificando) {
        if (Caja(0).trimmed() != txtCodigo->text())
            RenumeraPaciente(LiteralNumero(txtCodigo->text().trimmed()).toLongLong(),
                             LiteralNumero(Caja(0).trimmed()).toLongLong());
        Entradas condicion(1);
        condicion[0].columna = CampoClave;
        condicion[0].valor = txtCodigo->text();
        condicion[0].letra = QStringLiteral("N");
        Ejecuta(ArmaUpdate(NombreTabla, entradas, condicion, 28, 1));
    }
}

void frmPersonas::BorraRegistro() {
    try {
        Ejecuta(QStringLiteral("DELETE FROM Padron WHERE IdPadron = ?"), {ValorClave(Caja(0))});
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
        LimpiaCajas();
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

// ---- Events ----

void frmPersonas::Form_Load() {
    Protege([this] {
        ArmaLanzador();
        L1_EstableceTabla();
        ModoEdicion(false);
        LimpiaCajas();
        CargaTiposDoc();
        CargaLocalidades();
        CargaObras();
        DT1->setDate(QDate::currentDate());
        DT2->setDate(QDate::currentDate());
    });
}

void frmPersonas::Form_Activate() {
    // While adding or editing, a reading would replace what the user has typed.
    if (Agregando || Modificando) return;
    if (txtCodigo->text().trimmed().isEmpty()) return;
    SeleccionaCodigo();
}

void frmPersonas::changeEvent(QEvent* e) {
    FormularioABM::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        // A message box taking the focus is no visit to another window: coming back from it
        // must not read again (its own messages would then follow each other for ever).
        inactivoPorMensaje_ = qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr;
        return;
    }
    if (inactivoPorMensaje_) {
        inactivoPorMensaje_ = false;
        return;
    }
    Form_Activate();
}

void frmPersonas::txtCodigo_KeyPress(int& KeyAscii) {
    Protege([&] {
        SoloNumeros(KeyAscii);
        if (KeyAscii != 13) return;
        KeyAscii = 0;
        if (txtCodigo->text().trimmed().isEmpty()) {
            Mensaje(QStringLiteral("Ingrese Código"), Msg::vbCritical, QStringLiteral("Error"));
            txtCodigo->setFocus();
            return;
        }
        SeleccionaCodigo();
    });
}

void frmPersonas::cmdBuscar_Click() {
    Protege([this] {
        ConsultaBusqueda = QStringLiteral("SELECT IdPadron AS Codigo, Apellido AS Nombre FROM Padron "
                                          "WHERE IdPadron <> 0 ORDER BY Apellido");
        TituloBusqueda = QStringLiteral("Personas");
        CampoBusqueda = QStringLiteral("Nombre");
        AnchoColumnasFijo = true;
        {
            frmBuscarVariable dialogo(this);
            dialogo.exec();
        }
        if (CodigoElegido != QLatin1String("0") && !CodigoElegido.isEmpty()) {
            txtCodigo->setText(CodigoElegido);
            SeleccionaCodigo();
        }
    });
}

void frmPersonas::cmdAgregar_Click() {
    Protege([this] {
        ModoEdicion(true);
        Agregando = true;
        LimpiaCajas();
        txtCodigo->clear();
        // A new patient starts without a birth date: it must be entered.
        VaciaFecha(DT1);
        lblEdad->clear();
        PoneCaja(0, QString::number(TraeProximoId(NombreTabla, CampoClave)));
        txtFields[0]->setFocus();
        PoneCaja(17, QStringLiteral("1"));
    });
}

void frmPersonas::cmdModificar_Click() {
    Protege([this] {
        if (Caja(0).isEmpty()) {
            Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
            txtCodigo->setFocus();
            return;
        }
        ModoEdicion(true);
        Modificando = true;
    });
}

void frmPersonas::cmdAceptar_Click() {
    try {
        // 1.
        PoneCaja(1, cboTipo1->currentText());
        PoneCaja(4, FechaVacia(DT1) ? QString() : DT1->date().toString(QStringLiteral("dd/MM/yyyy")));
        PoneCaja(5, FechaVacia(DT2) ? QString() : DT2->date().toString(QStringLiteral("dd/MM/yyyy")));
        PoneCaja(6, cboSexo->currentText());
        PoneCaja(7, cboGSan->currentText());
        PoneCaja(8, cboECivil->currentText());
        // The locality and the insurer come from the text shown, never from an older pick;
        // an emptied text clears a stored one.
        QString id;
        if (ResuelveLista(cboLocalidad, cboIdLocalidad, id))
            PoneCaja(14, id.isEmpty() && Modificando ? QStringLiteral("0") : id);
        if (ResuelveLista(cboObra, cboIdObra, id))
            PoneCaja(15, id.isEmpty() && Modificando ? QStringLiteral("0") : id);
        PoneCaja(17, QStringLiteral("1"));
        // 2.
        if (!ValidaDatos()) return;
        // 3.
        const bool renumera = Modificando && Caja(0).trimmed() != txtCodigo->text();
        const QString nuevo =
            renumera ? QString::number(LiteralNumero(Caja(0).trimmed()).toLongLong()) : QString();
        {
            Transaccion t;
            GrabaRegistro();
            t.Confirma();
        }
        // Only now, with the transaction closed, the report and the clearing.
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
        LimpiaCajas();
        if (renumera) txtCodigo->setText(nuevo);
        // 4.
        ModoEdicion(false);
        txtCodigo->setFocus();
    } catch (const std::exception& e) {
        // 5. The transaction has been rolled back.
        MuestraError(e);
        Protege([this] {
            ModoEdicion(false);
            LimpiaCajas();
        });
    }
}

void frmPersonas::cmdCancelar_Click() {
    Protege([this] {
        ModoEdicion(false);
        LimpiaCajas();
    });
}

void frmPersonas::cmdEliminar_Click() {
    Protege([this] {
        if (Caja(0).isEmpty()) {
            Mensaje(QStringLiteral("Seleccione registro"), Msg::vbInformation, TituloMensajes);
            txtCodigo->setFocus();
            return;
        }
        if (Mensaje(QStringLiteral("¿Desea eliminar a ") + Caja(2) + QStringLiteral(" ") + Caja(3) +
                        QStringLiteral("?"),
                    Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) != Msg::vbYes)
            return;
        BorraRegistro();
    });
}

void frmPersonas::cmdImprimir_Click() {
    Protege([this] {
        frmPersonasImp dialogo(txtCodigo->text(), this);
        dialogo.exec();
    });
}

void frmPersonas::Command2_Click() {
    Protege([this] {
        const QString ruta = QFileDialog::getOpenFileName(this, QStringLiteral("Fotografía"),
                                                          RutaPrograma(QStringLiteral("Imagenes")),
                                                          QStringLiteral("Todos los archivos (*)"));
        if (ruta.isEmpty()) return;
        PoneCaja(28, ruta);
        const QString error = MuestraFoto(ruta);
        if (!error.isEmpty()) throw ErrorTavelo(error);
    });
}

void frmPersonas::Command4_Click() {
    Image1->clear();
    PoneCaja(28, QStringLiteral(" "));
}

void frmPersonas::XpBs1_Click() {
    Protege([] {
        if (Permisos::MenuHabilitado(QStringLiteral("MnuLocalidades"))) Ventanas::Abre<frmlocalidades>();
    });
}

void frmPersonas::XpBs2_Click() {
    Protege([] {
        if (Permisos::MenuHabilitado(QStringLiteral("MnuObras"))) Ventanas::Abre<frmobra>();
    });
}

bool frmPersonas::eventFilter(QObject* o, QEvent* e) {
    for (QDateEdit* d : {DT1, DT2}) {
        if (!d || !FechaVacia(d)) continue;
        // The empty picker's calendar opens on today's month, not on the "no date" one.
        if (o == d->calendarWidget() && e->type() == QEvent::Show)
            d->calendarWidget()->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
        // A digit typed into the empty picker starts a date from today's, day first.
        if (o == d && e->type() == QEvent::KeyPress) {
            const QString t = static_cast<QKeyEvent*>(e)->text();
            if (!t.isEmpty() && t.at(0).isDigit()) {
                d->setDate(QDate::currentDate());
                d->setSelectedSection(QDateTimeEdit::DaySection);
            }
        }
    }
    auto* lista = qobject_cast<QComboBox*>(o);
    if (lista && (lista == cboTipo1 || lista == cboSexo || lista == cboGSan || lista == cboECivil ||
                  lista == cboLocalidad || lista == cboObra)) {
        if (e->type() == QEvent::KeyPress && lista == cboTipo1) {
            // The document type is only picked, never typed.
            const auto* k = static_cast<QKeyEvent*>(e);
            if (!k->text().isEmpty() && k->text().at(0).isPrint()) return true;
        }
        if (e->type() == QEvent::FocusOut && lista != cboTipo1 &&
            static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason && Frame1->isEnabled())
            ValidaLista(lista);
    }
    return FormularioABM::eventFilter(o, e);
}
