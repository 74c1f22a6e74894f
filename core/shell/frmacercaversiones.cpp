/*
 * Shows the central service's version history as a three-level tree: a root, one node per version
 * and one per change. Use has two steps: the constructor makes an empty window with its pictures,
 * then the caller runs Form_Load, which opens the connection and has ConstruyeArbol read the rows.
 * ConstruyeArbol reports a failed query by throwing, and Form_Load turns that into a message and a
 * false result. Closing, destruction and a failed load all release the connection through
 * Form_Unload.
 */
#include "core/shell/frmacercaversiones.h"

#include "core/base/error.h"
#include "core/base/mensajes.h"
#include "core/database/conexion.h"
#include "core/platform/imagenes.h"
#include "core/shell/remoto.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>

#include <memory>

namespace {
// Converts at 15 twips to the pixel, adding 7 so that the integer division rounds to the nearest:
// 5280 gives 352, 200 gives 13 and 120 gives 8. The rounding holds for values from zero up.
constexpr int Px(int twips) {
    return (twips + 7) / 15;
}
constexpr const char* NombreConexion = "TaveloCentralVersiones";

QIcon Dibujo(const std::function<void(QPainter&)>& dibuja) {
    return QIcon(ModZelt::Lienzo(16, [&](QPainter& g) { dibuja(g); }));
}

// The keys have to match those ConstruyeArbol passes to AgregaNodo. QMap::value returns a null
// icon for an unknown key, so a mistyped one leaves a node without a picture and raises no error.
QMap<QString, QIcon> Imagenes() {
    QMap<QString, QIcon> m;
    m.insert(QStringLiteral("Salir"), Dibujo([](QPainter& g) {
                 g.setPen(QPen(QColor(0xC0, 0x20, 0x20), 2.5));
                 g.drawLine(4, 4, 12, 12);
                 g.drawLine(12, 4, 4, 12);
             }));
    m.insert(QStringLiteral("Agregar"), Dibujo([](QPainter& g) {
                 g.setPen(QPen(QColor(0x20, 0x90, 0x20), 2.5));
                 g.drawLine(8, 3, 8, 13);
                 g.drawLine(3, 8, 13, 8);
             }));
    m.insert(QStringLiteral("Reparar"), Dibujo([](QPainter& g) {
                 g.setPen(QPen(QColor(0x50, 0x50, 0x70), 3));
                 g.drawLine(4, 12, 10, 6);
                 g.setPen(QPen(QColor(0x50, 0x50, 0x70), 1.5));
                 g.drawEllipse(QRectF(9, 2, 5, 5));
             }));
    const auto calendario = [](const QColor& color) {
        // The colour is captured by value, so the drawing keeps its own copy and does not depend
        // on the argument of calendario.
        return Dibujo([color](QPainter& g) {
            g.setPen(QPen(Qt::darkGray, 1));
            g.setBrush(Qt::white);
            g.drawRect(QRectF(2.5, 3.5, 11, 10));
            g.fillRect(QRectF(3, 4, 10, 3), color);
        });
    };
    m.insert(QStringLiteral("Fecha"), calendario(QColor(0x34, 0x66, 0xA9)));
    m.insert(QStringLiteral("Fecha1"), calendario(QColor(0xC0, 0x40, 0x20)));
    m.insert(QStringLiteral("lt"), Dibujo([](QPainter& g) {
                 g.setPen(Qt::NoPen);
                 g.setBrush(QColor(0x34, 0x66, 0xA9));
                 g.drawPolygon(QPolygonF({QPointF(11, 3), QPointF(5, 8), QPointF(11, 13)}));
             }));
    return m;
}
} // namespace

frmAcercaVersiones::frmAcercaVersiones(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAcercaVersiones"));
    setWindowTitle(QStringLiteral(" Actualizaciones."));
    resize(Px(5280), Px(7095));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(fondo);

    // Filled before any node exists, since AgregaNodo looks up each node's icon here at the moment
    // it creates the node.
    ImageList2 = Imagenes();
    tvTreeView = new QTreeWidget(this);
    tvTreeView->setObjectName(QStringLiteral("tvTreeView"));
    tvTreeView->setHeaderHidden(true);
    tvTreeView->setColumnCount(1);
    // Node texts are never edited.
    tvTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Called directly because Qt holds back the resize event of a hidden window until it is shown;
    // without this the tree would have no proper geometry before then.
    Form_Resize();

    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

// Covers a window destroyed without passing through done(). Defining the destructor here also lets
// unique_ptr delete a ConexionCentral, which the header only declares.
frmAcercaVersiones::~frmAcercaVersiones() {
    Form_Unload();
}

bool frmAcercaVersiones::Form_Load() {
    try {
        // The connection must exist before ConstruyeArbol, which runs its query on
        // conexion_->Base().
        conexion_ =
            std::make_unique<ConexionCentral>(NombreBaseCentral(), QString::fromLatin1(NombreConexion));
        ConstruyeArbol();
        return true;
    } catch (const std::exception& e) {
        // The connection is released before the error is shown, so it is not held while the user
        // reads the message.
        Form_Unload();
        MuestraError(e);
        return false;
    }
}

QTreeWidgetItem* frmAcercaVersiones::AgregaNodo(QTreeWidgetItem* padre, const QString& texto,
                                                const QString& imagen) {
    // A null padre makes a top-level node. Either way the tree ends up owning the item, so callers
    // must not delete the returned pointer.
    auto* nodo = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(tvTreeView);
    nodo->setText(0, texto);
    nodo->setFlags(nodo->flags() & ~Qt::ItemIsEditable);
    // The key is stored beside the icon because an icon cannot be turned back into its key;
    // ClaveImagen reads it from this role.
    nodo->setData(0, Qt::UserRole, imagen);
    if (!imagen.isEmpty()) nodo->setIcon(0, ImageList2.value(imagen));
    return nodo;
}

void frmAcercaVersiones::ConstruyeArbol() {
    // Emptying the tree first keeps a second load from adding the history twice.
    tvTreeView->clear();
    QSqlQuery q(conexion_->Base());
    q.setForwardOnly(true);
    // The grouping below relies on this order: rows with the same OrdenMenu must arrive together,
    // highest first, or one version would be split over several nodes.
    if (!q.exec(QStringLiteral("SELECT * FROM nVersionHistorial "
                               "ORDER BY OrdenMenu desc, OrdenSubMenu asc, TipoActualizacion Desc")))
        throw ModZelt::ErrorDeBase(q.lastError(), conexion_->Base());

    QTreeWidgetItem* raiz = AgregaNodo(nullptr, QStringLiteral("Historial de versiones."), QString());
    QTreeWidgetItem* version = nullptr;
    qint64 anterior = 0;
    while (q.next()) {
        const qint64 orden = q.value(QStringLiteral("OrdenMenu")).toLongLong();
        // A new version node starts whenever OrdenMenu changes, so rows 12, 12, 11 give two nodes.
        // Testing version as well covers a first row whose OrdenMenu is 0, equal to the starting
        // value of anterior. The title comes from the group's first row.
        if (orden != anterior || !version) {
            version = AgregaNodo(raiz, q.value(QStringLiteral("Menu")).toString(), QStringLiteral("Fecha1"));
            anterior = orden;
        }
        QString imagen;
        // A NULL type converts to 0 and so gets the "Salir" picture; values other than 0, 1 and 2
        // leave the key empty and the node without a picture.
        switch (q.value(QStringLiteral("TipoActualizacion")).toInt()) {
        case 0:
            imagen = QStringLiteral("Salir");
            break;
        case 1:
            imagen = QStringLiteral("Agregar");
            break;
        case 2:
            imagen = QStringLiteral("Reparar");
            break;
        default:
            break;
        }
        AgregaNodo(version, q.value(QStringLiteral("SubMenu")).toString(), imagen);
    }
    // Only the root is opened; the version nodes start collapsed.
    raiz->setExpanded(true);
}

QString frmAcercaVersiones::ClaveImagen(const QTreeWidgetItem* nodo) {
    return nodo ? nodo->data(0, Qt::UserRole).toString() : QString();
}

void frmAcercaVersiones::Form_Resize() {
    const int ancho = width() - Px(200);
    const int alto = height() - Px(200);
    // A window smaller than the margins would give a zero or negative size, so the tree keeps its
    // previous geometry. At a width of 352 the tree gets 352 - 13 = 339 pixels.
    if (ancho <= 0 || alto <= 0) return;
    tvTreeView->setGeometry(Px(120), Px(120), ancho, alto);
}

void frmAcercaVersiones::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Form_Resize();
}

// accept(), reject() and the window's close button all end here. A window used again after this
// needs another Form_Load, because its connection is gone.
void frmAcercaVersiones::done(int r) {
    Form_Unload();
    QDialog::done(r);
}

void frmAcercaVersiones::Form_Unload() {
    // Resetting an empty pointer does nothing, so it does not matter that done() and the
    // destructor can both come here.
    conexion_.reset();
}
