/*
 * Keeps a patient's plate records: for each meal of a day a picture from the gallery and a
 * comment. The pattern FormularioABMPaciente drives the add, edit, delete and save steps, and the
 * overrides here add the meals to them. FlexAux, a hidden grid, holds the picture number of each
 * meal while a record is shown or edited; txtId holds the number of the gallery picture in view.
 * Assigning copies the number from txtId to FlexAux, and only the save step G3_Ejecuta writes it
 * to the database. The meal lists must be loaded before FlexAux is shaped, since its rows come
 * from them.
 */
#include "plates/frmgraficarplato.h"

#include "plates/frmgraficarplatomuestra.h"
#include "plates/iconos.h"
#include "plates/platos.h"

#include "core/base/mensajes.h"
#include "core/base/modzelt.h"
#include "core/base/ventanas.h"
#include "core/database/recordsetmodel.h"
#include "core/platform/dialogoarchivos.h"
#include "core/platform/programa.h"
#include "core/screens/escala.h"
#include "core/screens/flexgrid.h"
#include "core/screens/ubica.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

using namespace ModZelt;

namespace {

// Box indexes.
enum { kId = 0, kObservaciones = 1, kFecha = 2, kPadron = 3, kUsuario = 4 };
// Columns of the meal table.
enum { kColIngesta = 1, kColImagen = 2 };

// Describes the screen to the pattern: sizes in twips, the table with its key, the boxes, the list
// and the report. The pattern's constructor gets it, so it is complete before any control of this
// class exists.
DefinicionABMPaciente DefinicionPlatos() {
    DefinicionABMPaciente d;
    d.titulo = QStringLiteral(" Distribución gráfica de Alimentos");
    d.ancho = 9975;
    d.alto = 7935;
    d.tabla = QStringLiteral("nPlatos");
    d.campoClave = QStringLiteral("IdRegistro");
    d.nombreLista = QStringLiteral("DG1");
    d.nombreMarcoFiltro = QStringLiteral("FrameFiltro");
    // The order gives each box its index and must match the enum above: Caja(kId) reads the first
    // one, and txtFields[kObservaciones] is the second.
    d.cajas = {CajaABM::De("", "IdRegistro", "N").Interna(),
               CajaABM::De("Observaciones:", "Observaciones", "C").Ancho(7815),
               CajaABM::De("", "Fecha", "F").Interna(), CajaABM::De("", "IdPadron", "N").Interna(),
               CajaABM::De("", "IdUsuario", "N").Interna()};
    // The list shows the records of one patient, the newest first; the placeholder stands for his
    // number.
    d.consultaLista = QStringLiteral("SELECT * FROM nPlatos WHERE IdPadron = ? ORDER BY Fecha DESC");
    d.columnas = {{QStringLiteral("Fecha"), QStringLiteral("Fecha"), 1020},
                  {QStringLiteral("Observaciones"), QStringLiteral("Observaciones"), 1905}};
    d.preguntaBorrar = QStringLiteral("¿Desea eliminar el Expediente Nº:  %1 ?");
    d.informe.consulta = Platos::ConsultaInforme();
    d.informe.plantilla = QStringLiteral("DistribucionDiariaGrafico.rpt");
    d.informe.titulo = QStringLiteral("Distribución gráfica de Alimentos.");
    d.altoLista = 1215;
    d.muestraAlCargar = false;
    return d;
}

QLabel* Etiqueta(const QString& texto, const char* nombre, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    LegibleDeshabilitado(l);
    return l;
}

// A picture box that shows its picture as it is while its frame is disabled (a label
// would grey it).
class Imagen : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // Calls QFrame's painting and leaves out QLabel's, which would draw the greyed picture. The
    // frame and background still appear, but a text, an alignment or a scaling set on the label
    // has no effect: the picture goes unscaled to the top left corner.
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (pixmap().isNull()) return;
        QPainter p(this);
        p.drawPixmap(contentsRect().topLeft(), pixmap());
    }
};

// A white picture box that keeps its drawing.
QLabel* CajaImagen(const char* nombre, QWidget* padre) {
    auto* l = new Imagen(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFrameShape(QFrame::StyledPanel);
    PintaFondo(l, Qt::white);
    return l;
}

} // namespace

frmGraficarPlato::frmGraficarPlato(QWidget* parent) : FormularioABMPaciente(DefinicionPlatos(), parent) {
    // The pattern's data frame becomes the date and observation frame, always usable.
    Frame1->setObjectName(QStringLiteral("Frame2"));
    // Mind the two names: the member Frame1 is the pattern's frame and now has the object name
    // "Frame2", while the object name "Frame1" belongs to MarcoIngestas. A search by object name
    // and the member therefore give different frames.
    MarcoIngestas = new QGroupBox(this);
    MarcoIngestas->setObjectName(QStringLiteral("Frame1"));

    lblPlato = Etiqueta(QStringLiteral("Plato:"), "lblPlato", MarcoIngestas);
    lblPlato->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboDis = new QComboBox(MarcoIngestas);
    cboDis->setObjectName(QStringLiteral("cboDis"));
    // Needed for eventFilter to drop characters typed over the list.
    cboDis->installEventFilter(this);
    LegibleDeshabilitado(cboDis);
    // A hidden twin of cboDis: the item at an index here is the Id of the meal at the same index
    // there. Both must be filled and moved together.
    cboId = new QComboBox(MarcoIngestas);
    cboId->setObjectName(QStringLiteral("cboId"));
    cboId->hide();
    Picture1 = CajaImagen("Picture1", MarcoIngestas);
    lblComentarios = Etiqueta(QStringLiteral("Comentarios"), "lblComentarios", MarcoIngestas);
    // An empty place at index 0, so that the boxes are reached as 1 to 4 without shifting. Loops
    // over txtObs have to start at 1, as entry 0 is null.
    txtObs.append(nullptr);
    for (int k = 1; k <= 4; ++k) {
        auto* t = new QPlainTextEdit(MarcoIngestas);
        t->setObjectName(QStringLiteral("txtObs_%1").arg(k));
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setTabChangesFocus(true);
        LegibleDeshabilitado(t);
        t->hide();
        txtObs.append(t);
    }
    // Never shown; it serves as the working table of meals and their pictures until the record is
    // saved.
    FlexAux = new FlexGrid(MarcoIngestas);
    FlexAux->setObjectName(QStringLiteral("FlexAux"));
    FlexAux->hide();

    Frame3 = new QGroupBox(QStringLiteral("Imagen Asignada"), MarcoIngestas);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    LegibleDeshabilitado(Frame3);
    cmdIMGAsignar = Boton(Frame3, QStringLiteral("cmdIMGAsignar"), QStringLiteral("&Asignar"));
    cmdIMGEliminar = Boton(Frame3, QStringLiteral("cmdIMGEliminar"), QStringLiteral("&Eliminar"));
    // The frame's caption stays readable when disabled, its buttons show that they are.
    for (QPushButton* b : {cmdIMGAsignar, cmdIMGEliminar}) {
        QPalette p = b->palette();
        p.setColor(QPalette::Disabled, QPalette::ButtonText,
                   QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText));
        b->setPalette(p);
    }
    // Two lamps that share one spot: the red one means the meal has no picture, the green one that
    // it has. MuestraAsignacion shows one and hides the other.
    const int lado = Px(480);
    Image1 = new Imagen(Frame3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(IconosPlatos::Bola(QColor(0xe5, 0x1c, 0x23), lado));
    Image2 = new Imagen(Frame3);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(IconosPlatos::Bola(QColor(0x2e, 0xb8, 0x3a), lado));
    Image2->hide();

    lbl_9 = BandaTitulo(QStringLiteral("Seleccione Imagen"), QStringLiteral("lbl_9"), MarcoIngestas);
    Picture2 = CajaImagen("Picture2", MarcoIngestas);
    // A label has no click signal, so eventFilter turns the mouse release into Picture2_Click.
    Picture2->installEventFilter(this);
    const char* ayudas[] = {"Primera imagen", "Imagen anterior", "Imagen siguiente", "Última imagen"};
    for (int k = 0; k < 4; ++k) {
        auto* b = BotonImagen(MarcoIngestas, QStringLiteral("cmdReg_%1").arg(k), IconosPlatos::Navegador(k),
                              QString::fromUtf8(ayudas[k]));
        cmdReg.append(b);
        // The index is captured by value, since k changes and is gone by the time the button is
        // pressed.
        connect(b, &QPushButton::clicked, this, [this, k] { cmdReg_Click(k); });
    }
    cmdIMGSeleccionar = BotonImagen(MarcoIngestas, QStringLiteral("cmdIMGSeleccionar"),
                                    IconosPlatos::BuscarImagen(), QStringLiteral("Buscar imagenes ..."));
    cmdIMGNueva = BotonImagen(MarcoIngestas, QStringLiteral("cmdIMGNueva"), IconosPlatos::NuevoComponente(),
                              QStringLiteral("Crear nueva imagen ..."));
    cmdIMGBorrar = BotonImagen(MarcoIngestas, QStringLiteral("cmdIMGBorrar"), IconosPlatos::BorrarImagen(),
                               QStringLiteral("Eliminar imagen de la base de datos ..."));
    // "0" stands for no picture in view. The box is hidden, but it is the one place where the
    // navigator, the assignment, the deletion and the large view find the current picture's
    // number.
    txtId = new QLineEdit(QStringLiteral("0"), this);
    txtId->setObjectName(QStringLiteral("txtId"));
    txtId->hide();

    Dispone();

    // The signal activated comes only from a choice by the user, not from setCurrentIndex; code
    // that changes the meal has to call cboDis_Click itself, as S3_MuestraRegistro does.
    connect(cboDis, &QComboBox::activated, this, [this] { cboDis_Click(); });
    connect(cmdIMGSeleccionar, &QPushButton::clicked, this, [this] { cmdIMGSeleccionar_Click(); });
    connect(cmdIMGNueva, &QPushButton::clicked, this, [this] { cmdIMGNueva_Click(); });
    connect(cmdIMGBorrar, &QPushButton::clicked, this, [this] { cmdIMGBorrar_Click(); });
    connect(cmdIMGAsignar, &QPushButton::clicked, this, [this] { cmdIMGAsignar_Click(); });
    connect(cmdIMGEliminar, &QPushButton::clicked, this, [this] { cmdIMGEliminar_Click(); });
}

void frmGraficarPlato::Dispone() {
    // Positions in twips as the screen was drawn, a little wider where this platform's
    // fonts need it.
    auto pone = [](QWidget* w, int x, int y, int ancho, int alto) {
        w->setGeometry(Px(x), Px(y), Px(ancho), Px(alto));
    };

    // The header in two lines: the patient, then the document, sex and age.
    pone(Frame4, 120, 120, 6135, 1215);
    Ubica(lblConsulta[3], txtConsulta[3], 120, 300, 1000, 4850);
    // Each Ubica result is the start for the next pair, 180 twips further on, so a wider label or
    // box moves what follows instead of being covered by it.
    int x = Ubica(lblConsulta[5], txtConsulta[5], 120, 700, 1000, 1500) + 180;
    x = Ubica(lblConsulta[7], txtConsulta[7], x, 700, 660, 1200) + 180;
    Ubica(lblConsulta[8], txtConsulta[8], x, 700, 660, 600);
    pone(Grilla, 6360, 200, 3495, 1135);

    // Date and observation.
    pone(Frame1, 120, 1410, 9735, 990);
    // Here pixels are added to converted twips: the labels are 21 pixels high, and the boxes start
    // 22 below the labels' top, which leaves one pixel between them at any scale.
    const int yEtiqueta = Px(240), yCaja = yEtiqueta + 22;
    lblFecha->setGeometry(Px(240), yEtiqueta, Px(1500), 21);
    DT1->setGeometry(Px(240), yCaja, Px(1500), 21);
    lblLabels[kObservaciones]->setGeometry(Px(1860), yEtiqueta, Px(2000), 21);
    txtFields[kObservaciones]->setGeometry(Px(1860), yCaja, Px(7635), 21);

    // The meal area: the meal, its picture and comment, the assignment and the gallery.
    pone(MarcoIngestas, 120, 2490, 9735, 4695);
    pone(lblPlato, 120, 270, 1560, 315);
    pone(cboDis, 1800, 240, 3495, 345);
    pone(Picture1, 120, 720, 5175, 3735);
    pone(lblComentarios, 5400, 420, 2000, 300);
    // All four comment boxes lie on the same place, as only that of the chosen meal is shown.
    for (int k = 1; k <= 4; ++k)
        pone(txtObs[k], 5400, 720, 4215, 1095);
    pone(lbl_9, 5400, 1920, 4215, 255);
    pone(Frame3, 5400, 2235, 1695, 2340);
    pone(cmdIMGAsignar, 300, 360, 1095, 375);
    pone(cmdIMGEliminar, 300, 840, 1095, 375);
    pone(Image1, 600, 1440, 480, 480);
    pone(Image2, 600, 1440, 480, 480);
    pone(Picture2, 7200, 2280, 1935, 1815);
    const int xs[] = {7200, 7560, 8400, 8760};
    for (int k = 0; k < 4; ++k)
        pone(cmdReg[k], xs[k], 4200, 360, 360);
    pone(cmdIMGSeleccionar, 9240, 2280, 360, 360);
    pone(cmdIMGNueva, 9240, 2640, 360, 360);
    pone(cmdIMGBorrar, 9240, 3000, 360, 360);

    // The buttons' row, "&Salir" apart.
    const int alto = Px(7935);
    // Comes before the panel and buttons are placed, because the panel takes its width from the
    // window.
    resize(Px(9975), alto);
    PanelBotones->setGeometry(0, alto - PanelBotones->height(), width(), PanelBotones->height());
    const struct {
        QPushButton* boton;
        int x;
    } botones[] = {{cmdAgregar, 240},   {cmdAceptar, 1440},  {cmdCancelar, 2640}, {cmdModificar, 3840},
                   {cmdEliminar, 5040}, {cmdImprimir, 6240}, {cmdSalir, 8640}};
    // Only the x position and the size are set; the height at which the pattern placed each button
    // in its row is kept.
    for (const auto& b : botones)
        b.boton->setGeometry(Px(b.x), b.boton->y(), Px(1095), Px(375));
}

// ---- The meals ----

void frmGraficarPlato::CargaIngestas() {
    // Filling both lists in one pass keeps their indexes equal. Qt selects the first item added to
    // an empty combo box, so cboDis is set back to no choice at the end.
    cboDis->clear();
    cboId->clear();
    const RsPtr rs = Platos::Ingestas();
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        cboId->addItem(rs->Texto(QStringLiteral("Id")));
        cboDis->addItem(rs->Texto(QStringLiteral("Descripcion")));
    }
    cboDis->setCurrentIndex(-1);
}

void frmGraficarPlato::FormaGrillaIngestas() {
    FlexAux->Clear();
    FlexAux->FormatString(QStringLiteral("|IdIngesta|IdImagen"));
    FlexAux->ColWidth(0, 0);
    FlexAux->ColWidth(kColIngesta, 1000);
    FlexAux->ColWidth(kColImagen, 1000);
    FlexAux->ColAlignment(kColIngesta, Qt::AlignLeft | Qt::AlignVCenter);
    FlexAux->ColAlignment(kColImagen, Qt::AlignRight | Qt::AlignVCenter);
    // One heading row plus one for each meal, and never fewer than 2: four meals give 5 rows, an
    // empty list still gives 2. The meal at index i of cboId stands in row i + 1.
    FlexAux->Rows(std::max(2, cboId->count() + 1));
    for (int i = 0; i < cboId->count(); ++i) {
        FlexAux->TextMatrix(i + 1, kColIngesta, cboId->itemText(i));
        FlexAux->TextMatrix(i + 1, kColImagen, QString());
    }
}

// Finds the row by the meal's Id, not by its place. Row 0 is the heading and can never be a match,
// so 0 safely tells callers that no meal is chosen or that it is not in the grid.
int frmGraficarPlato::FilaIngesta() const {
    if (cboId->currentIndex() < 0) return 0;
    const QString id = cboId->currentText();
    for (int f = 1; f < FlexAux->Rows(); ++f)
        if (FlexAux->TextMatrix(f, kColIngesta) == id) return f;
    return 0;
}

void frmGraficarPlato::MuestraAsignacion() {
    const int f = FilaIngesta();
    // A picture is assigned only when its number is above 0; the "0" written when an assignment is
    // removed counts as none.
    const bool asignada = f > 0 && ValorNumerico(FlexAux->TextMatrix(f, kColImagen)) > 0;
    Image2->setVisible(asignada);
    Image1->setVisible(!asignada);
}

void frmGraficarPlato::cboDis_Click() {
    Protege([this] {
        // Has to come first: the Id below and FilaIngesta both read cboId, which would still name
        // the meal chosen before.
        cboId->setCurrentIndex(cboDis->currentIndex());
        const int id = cboId->currentText().toInt();
        // The box is picked by the meal's Id: Id 3 shows txtObs[3], while an Id outside 1 to 4, or
        // no choice (which reads as 0), hides them all.
        for (int k = 1; k <= 4; ++k)
            txtObs[k]->setVisible(k == id);
        const int f = FilaIngesta();
        const qint64 imagen =
            f > 0 ? static_cast<qint64>(ValorNumerico(FlexAux->TextMatrix(f, kColImagen))) : 0;
        // With no picture assigned LeeImagen is not called and MuestraImagen gets an empty value.
        Platos::MuestraImagen(imagen > 0 ? Platos::LeeImagen(imagen) : std::nullopt, Picture1);
        MuestraAsignacion();
    });
}

// ---- The gallery ----

void frmGraficarPlato::AbreGaleria() {
    // Reads the gallery anew, which drops the former position, and then lets cmdReg_Click show the
    // first picture and set txtId.
    RsGaleria = Platos::Galeria();
    if (RsGaleria->RecordCount() == 0)
        Picture2->clear();
    else
        cmdReg_Click(0);
}

void frmGraficarPlato::cmdReg_Click(int Index) {
    Protege([&] {
        // RsGaleria is null before the gallery is first opened and after U1_LiberaLista; the tests
        // below cover that along with an empty set, and both end with "0" and a blank picture.
        Recordset* rs = RsGaleria.get();
        // The navigator never leaves the set: past either end it stays on the last picture
        // reached.
        if (rs && rs->RecordCount() > 0 && !rs->Eof()) {
            switch (Index) {
            case 0:
                rs->MoveFirst();
                break;
            case 1:
                if (rs->Bof()) {
                    rs->MoveFirst();
                } else {
                    // On the first picture this step runs before the start, and MoveFirst brings
                    // it back; MoveNext followed by MoveLast does the same at the other end. The
                    // user sees the same picture again.
                    rs->MovePrevious();
                    if (rs->Bof()) rs->MoveFirst();
                }
                break;
            case 2:
                rs->MoveNext();
                if (rs->Eof()) rs->MoveLast();
                break;
            case 3:
                rs->MoveLast();
                break;
            default:
                break;
            }
        }
        if (!rs || rs->RecordCount() == 0 || rs->Bof() || rs->Eof()) {
            txtId->setText(QStringLiteral("0"));
            Picture2->clear();
            return;
        }
        // The set's first column is the picture's number. The picture itself is read only for the
        // row in view.
        const qint64 id = rs->Valor(0).toLongLong();
        txtId->setText(QString::number(id));
        Platos::MuestraImagen(Platos::LeeImagen(id), Picture2);
    });
}

QString frmGraficarPlato::EligeArchivo() {
    // Starts in the folder where the picture designer saves its files, so a new drawing is at
    // hand.
    QFileDialog dialogo(this, QString(), RutaPrograma(QStringLiteral("Imagenes")),
                        QStringLiteral("Archivos bmp (*.bmp *.BMP)"));
    dialogo.setObjectName(QStringLiteral("CommonDialog1"));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    // Any name typed is returned, so a missing one gets the screen's own message.
    dialogo.setFileMode(QFileDialog::AnyFile);
    PreparaDialogoArchivos(&dialogo);
    // Stays empty unless a file is accepted, and callers take empty as cancelled. The signal that
    // fills it comes while exec() runs, so the captured reference is valid.
    QString ruta;
    connect(&dialogo, &QFileDialog::fileSelected, this, [&ruta](const QString& f) { ruta = f; });
    if (dialogo.exec() != QDialog::Accepted) return {};
    return ruta;
}

bool frmGraficarPlato::ImportaImagen(const QString& ruta) {
    // Refuses a missing file as well as a folder before the import is tried.
    if (!QFileInfo(ruta).isFile()) {
        Mensaje(QStringLiteral("Ruta de Archivo inválida"), Msg::vbExclamation, QString());
        return false;
    }
    return Platos::ImportaImagen(ruta) > 0;
}

void frmGraficarPlato::cmdIMGSeleccionar_Click() {
    Protege([this] {
        const QString ruta = EligeArchivo();
        // The set is read again, so the new picture is its last.
        if (!ruta.isEmpty() && ImportaImagen(ruta)) RsGaleria = Platos::Galeria();
        // Runs after a cancelled or failed import too, so the gallery moves to its last picture in
        // those cases as well.
        cmdReg_Click(3);
    });
}

void frmGraficarPlato::cmdIMGNueva_Click() {
    Protege([] {
        VuelveDeDialogo = true;
        // Opened by its registered name, so this file needs no header of that screen. The designer
        // only saves a file; the picture enters the gallery when it is imported with
        // cmdIMGSeleccionar.
        Ventanas::AbrePantalla(QStringLiteral("frmGraficarImagen"));
    });
}

void frmGraficarPlato::cmdIMGBorrar_Click() {
    Protege([this] {
        const qint64 id = static_cast<qint64>(ValorNumerico(txtId->text()));
        // A picture a record names, stored or being edited here, stays: the record would
        // show nothing, or another picture once the number is given again.
        bool enUso = id > 0 && Platos::ImagenEnUso(id);
        for (int f = 1; !enUso && f < FlexAux->Rows(); ++f)
            enUso = id > 0 && static_cast<qint64>(ValorNumerico(FlexAux->TextMatrix(f, kColImagen))) == id;
        if (enUso) {
            Mensaje(QStringLiteral("No se puede eliminar: el registro está en uso."), Msg::vbExclamation,
                    TituloMensajes);
            return;
        }
        if (Mensaje(QStringLiteral("Este proceso elimina la imagen de la base de datos, ¿ Desea continuar ?"),
                    Msg::vbYesNo + Msg::vbQuestion, TituloMensajes) != Msg::vbYes)
            return;
        Platos::BorraImagen(id);
        // The open set still lists the deleted picture, so it is read again and shown from its
        // start.
        AbreGaleria();
        Mensaje(QStringLiteral("Operación realizada"), Msg::vbInformation, TituloMensajes);
    });
}

// Shared check of the two assignment buttons: without a chosen meal it tells the user, moves the
// focus to the list and returns false, and the caller stops.
bool frmGraficarPlato::HayIngesta() {
    if (!cboDis->currentText().trimmed().isEmpty()) return true;
    Mensaje(QStringLiteral("Ingrese Plato."), Msg::vbExclamation, TituloMensajes);
    cboDis->setFocus();
    return false;
}

void frmGraficarPlato::cmdIMGAsignar_Click() {
    Protege([this] {
        if (!HayIngesta()) return;
        const int f = FilaIngesta();
        const qint64 id = static_cast<qint64>(ValorNumerico(txtId->text()));
        // The picture is read before its number is noted: with 12 in txtId the cell gets "12" if
        // picture 12 is found and "0" if it is not. The grid so never names a picture that could
        // not be read, and nothing is stored until the record is saved.
        const std::optional<QByteArray> imagen = id > 0 ? Platos::LeeImagen(id) : std::nullopt;
        if (f > 0) FlexAux->TextMatrix(f, kColImagen, imagen ? QString::number(id) : QStringLiteral("0"));
        Platos::MuestraImagen(imagen, Picture1);
        MuestraAsignacion();
    });
}

void frmGraficarPlato::cmdIMGEliminar_Click() {
    Protege([this] {
        if (!HayIngesta()) return;
        // Undoes the assignment of this meal only; the picture stays in the gallery and can be
        // assigned again.
        Picture1->clear();
        if (const int f = FilaIngesta()) FlexAux->TextMatrix(f, kColImagen, QStringLiteral("0"));
        MuestraAsignacion();
    });
}

void frmGraficarPlato::Picture2_Click() {
    Protege([this] {
        VuelveDeDialogo = true;
        // The view is given txtId itself, not just the number in it, and exec() holds this method
        // until the view is closed, so the local object lives long enough.
        frmGraficarPlatoMuestra vista(txtId, this);
        vista.exec();
    });
}

// ---- The pattern's steps ----

void frmGraficarPlato::Form_Load() {
    Protege([this] {
        // Before the pattern's own load, because the steps that show or clear a record look the
        // meals up in these lists and in FlexAux.
        CargaIngestas();
        FormaGrillaIngestas();
    });
    FormularioABMPaciente::Form_Load();
}

void frmGraficarPlato::M1_HabilitaMarcos(bool modo) {
    FormularioABMPaciente::M1_HabilitaMarcos(modo);
    // Date and observation can always be typed; only a save in edit mode keeps them.
    Frame1->setEnabled(true);
    MarcoIngestas->setEnabled(modo);
}

void frmGraficarPlato::C1_VaciaCajas() {
    FormularioABMPaciente::C1_VaciaCajas();
    for (int k = 1; k <= 4; ++k)
        txtObs[k]->clear();
    // Both lists go to no choice together. FilaIngesta then returns 0, so the closing
    // MuestraAsignacion shows the red lamp; the grid is shaped anew in between to drop the numbers
    // of the former record.
    cboDis->setCurrentIndex(-1);
    cboId->setCurrentIndex(-1);
    for (int k = 1; k <= 4; ++k)
        txtObs[k]->hide();
    Picture1->clear();
    Picture2->clear();
    FormaGrillaIngestas();
    MuestraAsignacion();
}

void frmGraficarPlato::N5_Foco() {
    FormularioABMPaciente::N5_Foco();
    // The gallery is opened when adding begins, as E4_BloqueaClave does for editing, since
    // C1_VaciaCajas leaves its picture blank.
    AbreGaleria();
}

void frmGraficarPlato::E4_BloqueaClave() {
    FormularioABMPaciente::E4_BloqueaClave();
    // The list it leaves had the focus: the date takes it, as when adding.
    DT1->setFocus();
    AbreGaleria();
}

bool frmGraficarPlato::D2_Confirma() {
    // The question names the record's number.
    return Mensaje(Definicion().preguntaBorrar.arg(Caja(kId)), Msg::vbYesNo + Msg::vbQuestion,
                   Titulo(Definicion().titulos.preguntaBorrar)) == Msg::vbYes;
}

void frmGraficarPlato::B1_Borra() {
    // Stands in place of the pattern's deletion, which is not called: Platos::BorraPlato does the
    // whole step from the record's number.
    Platos::BorraPlato(ValorClave(Caja(kId)));
}

void frmGraficarPlato::G3_Ejecuta(const QString& sentencia) {
    // The record is written first and its meals after it, under the number in box kId, which must
    // be filled by then.
    FormularioABMPaciente::G3_Ejecuta(sentencia);
    // Comment box k goes with the k-th meal of the list.
    QVector<Platos::Ingesta> ingestas;
    // The second condition matters when there are no meals: FlexAux still has its blank row 1,
    // which must not be saved as a meal.
    for (int f = 1; f < FlexAux->Rows() && f <= cboId->count(); ++f) {
        Platos::Ingesta i;
        i.id = FlexAux->TextMatrix(f, kColIngesta).toLongLong();
        i.imagen = static_cast<qint64>(ValorNumerico(FlexAux->TextMatrix(f, kColImagen)));
        // txtObs has 5 entries with the empty one at 0, so rows 1 to 4 carry a comment and a meal
        // further down goes with an empty one. A meal without picture is still handed over, with
        // 0.
        if (f < txtObs.size()) i.comentario = txtObs[f]->toPlainText();
        ingestas.append(i);
    }
    Platos::GrabaIngestas(ValorClave(Caja(kId)).toLongLong(), ingestas);
}

void frmGraficarPlato::S3_MuestraRegistro(const RsPtr& rs) {
    FormularioABMPaciente::S3_MuestraRegistro(rs);
    const QVariant id = ValorClave(Text1->text());
    // Clears the numbers of the record shown before, since the query returns rows only for meals
    // this one has stored.
    for (int f = 1; f < FlexAux->Rows(); ++f)
        FlexAux->TextMatrix(f, kColImagen, QStringLiteral("0"));
    const RsPtr detalles = AbreRecordset(
        QStringLiteral("SELECT IdPlatoIngesta, IdImagen FROM nPlatosDetalles WHERE IdRegistro = ?"), {id});
    for (detalles->MoveFirst(); !detalles->Eof(); detalles->MoveNext()) {
        // Matched by the text of the meal's Id; a stored row whose meal is not in the list finds
        // no match and is passed over.
        const QString ingesta = detalles->Texto(QStringLiteral("IdPlatoIngesta"));
        for (int f = 1; f < FlexAux->Rows(); ++f)
            if (FlexAux->TextMatrix(f, kColIngesta) == ingesta)
                FlexAux->TextMatrix(f, kColImagen, detalles->Texto(QStringLiteral("IdImagen")));
    }
    // The comments are this record's only, none left from the one shown before.
    for (int k = 1; k <= 4; ++k)
        txtObs[k]->clear();
    const RsPtr comentarios = AbreRecordset(
        QStringLiteral("SELECT IdPlatoIngesta, Observaciones FROM nPlatosComentarios WHERE IdRegistro = ?"),
        {id});
    for (comentarios->MoveFirst(); !comentarios->Eof(); comentarios->MoveNext()) {
        const int k = comentarios->Valor(QStringLiteral("IdPlatoIngesta")).toInt();
        // Only Ids 1 to 4 have a box. The check also keeps index 0, which is null, from being
        // used.
        if (k >= 1 && k <= 4) txtObs[k]->setPlainText(comentarios->Texto(QStringLiteral("Observaciones")));
    }
    cboDis->setCurrentIndex(cboDis->count() > 0 ? 0 : -1);
    // Called directly because setCurrentIndex does not emit activated. It brings cboId, the
    // comment box, the picture and the lamp in line with the first meal.
    cboDis_Click();
}

void frmGraficarPlato::U1_LiberaLista() {
    FormularioABMPaciente::U1_LiberaLista();
    // Lets go of the gallery's set together with the list's; the navigator copes with a null set
    // until AbreGaleria reads it again.
    RsGaleria.reset();
}

bool frmGraficarPlato::eventFilter(QObject* o, QEvent* e) {
    if (o == cboDis && e->type() == QEvent::KeyPress) {
        // The meal is picked from the list: typed characters are ignored.
        auto* k = static_cast<QKeyEvent*>(e);
        // Arrow keys carry no text and pass, so the list can still be walked with them; letters
        // and Enter do carry text and stop here. Tab also has text and is let through by name, or
        // the focus could not leave the list.
        if (!k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) return true;
    }
    if (o == Picture2 && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && MarcoIngestas->isEnabled()) {
        Picture2_Click();
        return true;
    }
    return FormularioABMPaciente::eventFilter(o, e);
}
