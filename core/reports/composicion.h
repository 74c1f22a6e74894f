#pragma once
#include "core/reports/plantilla.h"
#include <QImage>
#include <QMap>
#include <QRectF>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Recordset;

// Layout of a report onto pages: the data are copied in, so the pages outlive the
// result sets they came from.
namespace Informes {

// The rows of a result set as the report reads them.
struct Datos {
    QStringList campos;
    QVector<QVector<QVariant>> filas;
    // The visible rows of an open set, in their order.
    static Datos DesdeRecordset(const Recordset& rs);
};

// One drawing operation on a page, in millimetres from the paper's top left corner.
struct Trazo {
    enum class Tipo { Texto, Linea, Caja, Imagen };
    Tipo tipo = Tipo::Texto;
    QRectF rect;
    // Texto: the lines already broken, each 'altoLinea' high; single-line items are
    // centred vertically in 'rect' and clipped to it.
    QStringList lineas;
    double altoLinea = 0;
    double desplazamiento = 0; // from the top of 'rect' to the first line
    bool unaLinea = false;
    bool numeroPagina = false; // lines hold {N} and {M}, replaced when drawn
    Fuente fuente;
    Alineacion alinea = Alineacion::Izquierda;
    QColor color = Qt::black;
    double grosor = 0;
    QColor relleno;
    QImage imagen;
};

struct Pagina {
    QVector<Trazo> trazos;
};

struct Documento {
    bool horizontal = false;
    QVector<Pagina> paginas;
    double AnchoPagina() const { return horizontal ? 297 : 210; }
    double AltoPagina() const { return horizontal ? 210 : 297; }
    // The text of a page's items, top to bottom and left to right, one item a line,
    // page numbers resolved; for tests and checks.
    QString TextoPagina(int pagina) const;
    QString Texto() const;
};

// The text of a page-number item on page 'n' of 'total'.
QString TextoNumeroPagina(const QString& patron, int n, int total);

// Lays the report out. 'subdatos' holds each subreport's rows by name; every parameter
// the template uses must be in 'parametros'. Raises ErrorTavelo on a column the data
// lack or a parameter that is missing.
Documento Compone(const Plantilla& plantilla, const Datos& datos, const QMap<QString, Datos>& subdatos,
                  const QMap<QString, QString>& parametros);

} // namespace Informes
