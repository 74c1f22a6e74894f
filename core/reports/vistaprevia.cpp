/*
 * Shows a finished report in a window and prints it or saves it as PDF. The toolbar, keys and page
 * box lead to IrAPagina or EstableceZoom, which update pagina_ or zoom_ and call Dibuja; that
 * renders the current page to an image and brings the controls into line. Printing and page setup
 * share one lazily made printer, while saving goes through EligeArchivoPdf, which asks a
 * replaceable function or a file dialog for the path. Pages count from 0 inside and from 1 on
 * screen.
 */
#include "core/reports/vistaprevia.h"
#include "core/base/mensajes.h"
#include "core/platform/dialogoarchivos.h"
#include "core/reports/dibujo.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {
// In the order of the entries of cboZoom_, whose index picks the value. 0 fits the page width and
// -1 the whole page; the rest multiply the real size.
const double Zooms[] = {0, -1, 0.5, 0.75, 1, 1.5, 2};
// Shared by all previews; while it is set, EligeArchivoPdf calls it and opens no dialog.
ElectorArchivoPdf elector;
} // namespace

VistaPrevia::VistaPrevia(Informes::Documento documento, const QString& titulo, QWidget* parent)
    : QMainWindow(parent), documento_(std::move(documento)), titulo_(titulo) {
    setObjectName(QStringLiteral("VistaPrevia"));
    setWindowTitle(titulo);
    // Closing destroys the window, so it must live on the heap and callers must not keep using the
    // pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* barra = barra_ = addToolBar(QStringLiteral("Vista previa"));
    barra->setObjectName(QStringLiteral("tbVistaPrevia"));
    barra->setMovable(false);
    auto accion = [&](const QString& nombre, const QString& texto, QStyle::StandardPixmap icono, auto metodo,
                      const QString& tema = QString()) {
        // The style's standard icon stands in when the theme has none of that name, and for the
        // page buttons, which name no theme icon.
        QAction* a = barra->addAction(QIcon::fromTheme(tema, style()->standardIcon(icono)), texto);
        a->setObjectName(nombre);
        a->setToolTip(texto);
        connect(a, &QAction::triggered, this, metodo);
        // The commands carry their names; the page buttons only their icons.
        if (!tema.isEmpty())
            if (auto* b = qobject_cast<QToolButton*>(barra->widgetForAction(a)))
                b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return a;
    };
    accion(QStringLiteral("cmdImprimir"), QStringLiteral("Imprimir"), QStyle::SP_DialogApplyButton,
           &VistaPrevia::cmdImprimir_Click, QStringLiteral("document-print"));
    accion(QStringLiteral("cmdConfigurar"), QStringLiteral("Configurar impresión"),
           QStyle::SP_FileDialogListView, &VistaPrevia::cmdConfigurar_Click,
           QStringLiteral("document-page-setup"));
    accion(QStringLiteral("cmdGuardarPdf"), QStringLiteral("Guardar como PDF"), QStyle::SP_DialogSaveButton,
           &VistaPrevia::cmdGuardarPdf_Click, QStringLiteral("document-save-as"));
    barra->addSeparator();
    primera_ = accion(QStringLiteral("cmdPrimera"), QStringLiteral("Primera página"),
                      QStyle::SP_MediaSkipBackward, [this] { IrAPagina(0); });
    anterior_ = accion(QStringLiteral("cmdAnterior"), QStringLiteral("Página anterior"),
                       QStyle::SP_MediaSeekBackward, [this] { IrAPagina(pagina_ - 1); });
    txtPagina_ = new QSpinBox(barra);
    txtPagina_->setObjectName(QStringLiteral("txtPagina"));
    // At least 1, so that an empty document still gives the box a valid range.
    txtPagina_->setRange(1, std::max<int>(1, documento_.paginas.size()));
    barra->addWidget(txtPagina_);
    lblPaginas_ = new QLabel(QStringLiteral(" de %1 ").arg(documento_.paginas.size()), barra);
    lblPaginas_->setObjectName(QStringLiteral("lblPaginas"));
    barra->addWidget(lblPaginas_);
    siguiente_ = accion(QStringLiteral("cmdSiguiente"), QStringLiteral("Página siguiente"),
                        QStyle::SP_MediaSeekForward, [this] { IrAPagina(pagina_ + 1); });
    ultima_ = accion(QStringLiteral("cmdUltima"), QStringLiteral("Última página"),
                     QStyle::SP_MediaSkipForward, [this] { IrAPagina(CantidadPaginas() - 1); });
    barra->addSeparator();
    cboZoom_ = new QComboBox(barra);
    cboZoom_->setObjectName(QStringLiteral("cboZoom"));
    cboZoom_->addItems({QStringLiteral("Ancho de página"), QStringLiteral("Página completa"),
                        QStringLiteral("50 %"), QStringLiteral("75 %"), QStringLiteral("100 %"),
                        QStringLiteral("150 %"), QStringLiteral("200 %")});
    barra->addWidget(cboZoom_);
    barra->addSeparator();
    accion(QStringLiteral("cmdCerrar"), QStringLiteral("Cerrar"), QStyle::SP_DialogCloseButton,
           &QWidget::close, QStringLiteral("window-close"));

    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("areaHoja"));
    area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area_->setBackgroundRole(QPalette::Dark);
    hoja_ = new QLabel;
    hoja_->setObjectName(QStringLiteral("imgHoja"));
    area_->setWidget(hoja_);
    // The label keeps the size Dibuja gives it, and the area scrolls when that is larger than the
    // view.
    area_->setWidgetResizable(false);
    setCentralWidget(area_);
    // The fitted zooms follow the visible area, which gets its real size only once the
    // window is laid out on the screen.
    area_->viewport()->installEventFilter(this);

    // Connected after the controls are filled: adding the first entries to cboZoom_ changes its
    // index, and the slot would call Dibuja before area_ and hoja_ exist.
    connect(txtPagina_, &QSpinBox::valueChanged, this, &VistaPrevia::txtPagina_Change);
    connect(cboZoom_, &QComboBox::currentIndexChanged, this, &VistaPrevia::cboZoom_Change);

    // Sets the minimum width that the resize below takes into account, so it has to come first.
    AjustaBarra();
    // Room for the cascade and for the frame the window system adds (borders, title bar).
    QSize tam(900, 700);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        tam = tam.boundedTo(s->availableSize() - QSize(PasosCascada, PasosCascada) * PasoCascada -
                            QSize(8, 32));
    resize(tam.expandedTo(minimumSize()));
    move(0, 0);
    Dibuja();
}

void VistaPrevia::AjustaBarra() {
    // The toolbar never hides a command behind its extension button: the window is never
    // narrower than the whole bar, and on a screen narrower than that the commands show
    // their icons only.
    const int pantalla =
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize().width() : 1024;
    // A lambda, because the bar's width is measured again after the buttons may have lost their
    // text.
    const auto anchoBarra = [this] { return barra_->sizeHint().width() + 2; };
    if (anchoBarra() > pantalla)
        for (QToolButton* b : barra_->findChildren<QToolButton*>())
            if (b->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    setMinimumWidth(std::min(anchoBarra(), pantalla));
}

void VistaPrevia::MuestraAlFrente(QPoint esquina) {
    QWidget* modal = QApplication::activeModalWidget();
    // The preview must not become its own transient parent.
    if (modal == this) modal = nullptr;
    if (modal) {
        // Over the dialog and not blocked by it; it comes to the front again when the
        // dialog goes (the window system then gives the focus back to the screen behind).
        winId();
        if (modal->windowHandle() && windowHandle())
            windowHandle()->setTransientParent(modal->windowHandle());
        modal_ = modal;
        modal->installEventFilter(this);
    }
    // The transient parent is set before showing, so the window system knows the relation when the
    // window first appears.
    show();
    move(esquina);
    raise();
    activateWindow();
}

// Defined here, where QPrinter is a complete type, as destroying impresora_ requires.
VistaPrevia::~VistaPrevia() = default;

void VistaPrevia::IrAPagina(int pagina) {
    // Callers pass pagina_ - 1 or pagina_ + 1 unchecked. For an empty document both bounds are 0,
    // so the last-page button's -1 becomes 0.
    pagina = std::clamp(pagina, 0, std::max(0, CantidadPaginas() - 1));
    if (pagina == pagina_) return;
    pagina_ = pagina;
    Dibuja();
}

void VistaPrevia::EstableceZoom(double zoom) {
    zoom_ = zoom;
    Dibuja();
}

void VistaPrevia::txtPagina_Change(int valor) {
    IrAPagina(valor - 1);
}

void VistaPrevia::cboZoom_Change(int indice) {
    if (indice >= 0 && indice < int(std::size(Zooms))) EstableceZoom(Zooms[indice]);
}

// Finds the scale k in logical pixels per millimetre, paints the page at k times the screen's
// pixel ratio, and then updates the page box and buttons. It is the one place that does so, hence
// each change of page or zoom ends here.
void VistaPrevia::Dibuja() {
    // At 96 dpi this is about 3.78 pixels per millimetre, so a page 210 mm wide takes some 794
    // pixels at 100 %.
    const double ppmReal = logicalDpiX() / 25.4;
    double k = ppmReal * zoom_;
    // Leaves 24 pixels free in each direction: a view 864 wide has 840 for the page, which is 4
    // per millimetre for 210 mm.
    const QSize vista = area_->viewport()->size() - QSize(24, 24);
    if (zoom_ == 0)
        k = vista.width() / documento_.AnchoPagina();
    else if (zoom_ < 0)
        k = std::min(vista.width() / documento_.AnchoPagina(), vista.height() / documento_.AltoPagina());
    // Keeps the image from becoming empty or negative in size when the view is tiny or not yet
    // laid out.
    k = std::max(k, 0.5);
    const qreal dpr = devicePixelRatioF();
    QImage img(QSize(qRound(documento_.AnchoPagina() * k * dpr), qRound(documento_.AltoPagina() * k * dpr)),
               QImage::Format_RGB32);
    // Fonts are sized in points: give the image the resolution that makes them match.
    const int dpm = qRound(k * dpr * 1000);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    if (!documento_.paginas.isEmpty()) {
        QPainter p(&img);
        Informes::DibujaPagina(p, documento_, pagina_, k * dpr);
    }
    // Set after painting, since the scale handed to DibujaPagina already includes the ratio; set
    // earlier, the painter would apply it a second time.
    img.setDevicePixelRatio(dpr);
    hoja_->setPixmap(QPixmap::fromImage(img));
    // Back to logical pixels, the unit widgets are measured in.
    hoja_->resize(img.size() / dpr);

    // Updating the box here would otherwise signal a page change and call back into IrAPagina.
    const QSignalBlocker b(txtPagina_);
    txtPagina_->setValue(pagina_ + 1);
    primera_->setEnabled(pagina_ > 0);
    anterior_->setEnabled(pagina_ > 0);
    siguiente_->setEnabled(pagina_ + 1 < CantidadPaginas());
    ultima_->setEnabled(pagina_ + 1 < CantidadPaginas());
}

void VistaPrevia::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // Fixed zooms do not depend on the window's size, so they need no new image.
    if (zoom_ <= 0) Dibuja();
}

bool VistaPrevia::eventFilter(QObject* o, QEvent* e) {
    if (o == area_->viewport() && e->type() == QEvent::Resize && zoom_ <= 0) Dibuja();
    if (modal_ && o == modal_ && e->type() == QEvent::Hide) {
        // Done once per dialog: the filter and the pointer go first, so hiding it again later has
        // no effect here.
        modal_->removeEventFilter(this);
        modal_ = nullptr;
        // After the window system has given the focus back to the screen behind the dialog;
        // from then on the preview is a window of its own, as one opened from the screen is.
        QTimer::singleShot(0, this, [this] {
            if (windowHandle()) windowHandle()->setTransientParent(nullptr);
            raise();
            activateWindow();
        });
    }
    // The events are only watched; passing them on lets the viewport and the dialog handle them as
    // usual.
    return QMainWindow::eventFilter(o, e);
}

void VistaPrevia::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_PageDown:
        IrAPagina(pagina_ + 1);
        break;
    case Qt::Key_PageUp:
        IrAPagina(pagina_ - 1);
        break;
    case Qt::Key_Home:
        // Home and End move between pages only together with Ctrl.
        if (e->modifiers() & Qt::ControlModifier) IrAPagina(0);
        break;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier) IrAPagina(CantidadPaginas() - 1);
        break;
    default:
        QMainWindow::keyPressEvent(e);
    }
}

// Made on first use and then kept, so what is chosen in the page setup still holds when printing.
// PreparaImpresora runs just that once and does not overwrite those choices.
QPrinter& VistaPrevia::Impresora() {
    if (!impresora_) {
        impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Informes::PreparaImpresora(*impresora_, documento_, titulo_);
    }
    return *impresora_;
}

void VistaPrevia::cmdImprimir_Click() {
    // Making the printer is inside the try as well. Qt does not support exceptions leaving a slot,
    // so errors are shown here.
    try {
        QPrinter& imp = Impresora();
        QPrintDialog dialogo(&imp, this);
        dialogo.setMinMax(1, std::max(1, CantidadPaginas()));
        if (dialogo.exec() != QDialog::Accepted) return;
        Informes::ImprimeDocumento(documento_, imp);
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

void VistaPrevia::cmdConfigurar_Click() {
    try {
        QPageSetupDialog dialogo(&Impresora(), this);
        dialogo.exec();
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

// Turns a title into a file name: characters barred in file names become blanks, runs of blanks
// shrink to one, and dots or blanks at the end go. "Stock: A/B." gives "Stock A B.pdf"; a title
// with nothing left gives "Informe.pdf".
QString VistaPrevia::NombrePdf(const QString& titulo) {
    static const QRegularExpression prohibidos(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString nombre = QString(titulo).replace(prohibidos, QStringLiteral(" ")).simplified();
    while (nombre.endsWith(u'.') || nombre.endsWith(u' '))
        nombre.chop(1);
    if (nombre.isEmpty()) nombre = QStringLiteral("Informe");
    return nombre + QStringLiteral(".pdf");
}

// "lista." and "lista" give "lista.pdf", "lista.PDF" stays as it is, and "lista.txt" becomes
// "lista.txt.pdf", since another suffix is kept as part of the name.
QString VistaPrevia::RutaPdf(const QString& elegida) {
    // A name typed with a dot at its end gets no suffix from the dialog.
    QString ruta = elegida;
    while (ruta.endsWith(u'.'))
        ruta.chop(1);
    if (ruta.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) return ruta;
    return ruta + QStringLiteral(".pdf");
}

void VistaPrevia::cmdGuardarPdf_Click() {
    try {
        const QString ruta = EligeArchivoPdf(titulo_, this);
        // An empty path means the choice was cancelled, which is not an error.
        if (ruta.isEmpty()) return;
        Informes::GuardaPdf(documento_, ruta, titulo_);
    } catch (const std::exception& e) {
        MuestraError(e);
    }
}

// Returns the chosen path with its suffix, or an empty string on cancelling. Both ways of choosing
// start from the name NombrePdf suggests and finish in RutaPdf, so they follow the same naming
// rules.
QString EligeArchivoPdf(const QString& titulo, QWidget* padre) {
    if (elector) {
        const QString r = elector(VistaPrevia::NombrePdf(titulo));
        // The empty answer is returned untouched; RutaPdf would turn it into ".pdf" and the
        // cancellation would be lost.
        return r.isEmpty() ? r : VistaPrevia::RutaPdf(r);
    }
    QFileDialog dialogo(padre ? padre : QApplication::activeWindow(), QStringLiteral("Guardar como PDF"),
                        QDir::homePath(), QStringLiteral("Documentos PDF (*.pdf)"));
    dialogo.setObjectName(QStringLiteral("dlgGuardarPdf"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    dialogo.selectFile(VistaPrevia::NombrePdf(titulo));
    ModZelt::PreparaDialogoArchivos(&dialogo);
    // The name as accepted: the dialog's own view may still change after that.
    QString ruta;
    QObject::connect(&dialogo, &QFileDialog::fileSelected, &dialogo, [&ruta](const QString& f) { ruta = f; });
    if (dialogo.exec() != QDialog::Accepted || ruta.isEmpty()) return {};
    return VistaPrevia::RutaPdf(ruta);
}

// Stays in force until replaced; an empty function brings the file dialog back.
void EstableceElectorArchivoPdf(ElectorArchivoPdf e) {
    elector = std::move(e);
}
