/*
 * Lays out a report: a template and its rows become pages of strokes placed in millimetres.
 * Compone checks parameters and columns, opens a page, runs the body and closes the last page.
 * Each band is measured by Mide into strokes relative to its own top and then placed by Coloca at
 * the running height y_, breaking pages where needed. Subreports run through the same Cuerpo with
 * their own rows and share y_ and the page limits, while page bands read the main rows, tracked by
 * primeraFila_ and ultimaFila_.
 */
#include "core/reports/composicion.h"
#include "core/base/error.h"
#include "core/database/constructores.h"
#include "core/database/recordset.h"
#include "core/reports/dibujo.h"
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QTextLayout>
#include <algorithm>

namespace Informes {

// Cells are read by row and column index into plain vectors, so the layout can look ahead and back
// over the rows without the recordset.
Datos Datos::DesdeRecordset(const Recordset& rs) {
    Datos d;
    d.campos = rs.Campos();
    const int n = rs.RecordCount(), c = rs.CantidadCampos();
    d.filas.reserve(n);
    for (int f = 0; f < n; ++f) {
        QVector<QVariant> fila(c);
        for (int k = 0; k < c; ++k)
            fila[k] = rs.ValorEn(f, k);
        d.filas.append(std::move(fila));
    }
    return d;
}

QString TextoNumeroPagina(const QString& patron, int n, int total) {
    QString r = patron;
    r.replace(QStringLiteral("{N}"), QString::number(n));
    r.replace(QStringLiteral("{M}"), QString::number(total));
    return r;
}

QString Documento::TextoPagina(int pagina) const {
    QVector<const Trazo*> t;
    if (pagina < 0 || pagina >= paginas.size()) return QString();
    for (const Trazo& x : paginas.at(pagina).trazos)
        if (x.tipo == Trazo::Tipo::Texto) t.append(&x);
    std::stable_sort(t.begin(), t.end(), [](const Trazo* a, const Trazo* b) {
        // Tops within 0.05 mm count as the same row and are read left to right: 10.00 and 10.03
        // are compared by their left edges.
        if (qAbs(a->rect.top() - b->rect.top()) > 0.05) return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QString r;
    for (const Trazo* x : t) {
        QString linea = x->lineas.join(u' ');
        // Page texts keep their {N} and {M} marks in the strokes, since the total is known only
        // once the layout has finished.
        if (x->numeroPagina) linea = TextoNumeroPagina(linea, pagina + 1, paginas.size());
        r += linea + u'\n';
    }
    return r;
}

QString Documento::Texto() const {
    QString r;
    for (int i = 0; i < paginas.size(); ++i)
        r += TextoPagina(i) + u'\f';
    return r;
}

namespace {

// Text is measured once, at the reference resolution, and broken into lines there;
// every device then draws the same lines.
struct Medidor {
    // A single pixel is enough: the image serves as a paint device that carries the resolution,
    // and nothing is drawn on it.
    QImage referencia{1, 1, QImage::Format_ARGB32};
    QHash<QString, std::pair<QFont, double>> fuentes; // font, line height in mm

    Medidor() {
        const int dpm = qRound(ResolucionReferencia / 0.0254);
        referencia.setDotsPerMeterX(dpm);
        referencia.setDotsPerMeterY(dpm);
    }
    const std::pair<QFont, double>& De(const Fuente& f) {
        // Fonts with the same key share one entry, so a property that affects measuring has to be
        // part of the key.
        const QString clave = QStringLiteral("%1|%2|%3%4%5")
                                  .arg(f.familia)
                                  .arg(f.tamano)
                                  .arg(f.negrita)
                                  .arg(f.cursiva)
                                  .arg(f.subrayado);
        auto it = fuentes.find(clave);
        if (it == fuentes.end()) {
            const QFont q = FuenteQt(f);
            const double alto = QFontMetricsF(q, &referencia).height() * 25.4 / ResolucionReferencia;
            it = fuentes.insert(clave, {q, alto});
        }
        return *it;
    }
    QStringList Lineas(const QString& texto, const Fuente& f, double anchoMm, bool ajusta) {
        // Most texts are one line as they stand.
        if (!ajusta && !texto.contains(u'\r') && !texto.contains(u'\n')) return QStringList{texto};
        QString t = texto;
        // The pair goes first; otherwise "a\r\nb" would become two breaks with an empty line
        // between them.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(u'\r', u'\n');
        if (!ajusta) return t.split(u'\n');
        QStringList r;
        // This reference points into the hash and holds only until De inserts another font, so De
        // must not be called inside the loop below.
        const QFont& q = De(f).first;
        const double ancho = anchoMm * ResolucionReferencia / 25.4;
        for (const QString& parrafo : t.split(u'\n')) {
            // Kept as an empty entry so that a blank line still takes its height in the block.
            if (parrafo.isEmpty()) {
                r.append(QString());
                continue;
            }
            QTextLayout capa(parrafo, q, &referencia);
            QTextOption op;
            // Breaks fall between words, but a single word wider than the item is split rather
            // than left to overflow.
            op.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            capa.setTextOption(op);
            capa.beginLayout();
            for (QTextLine l = capa.createLine(); l.isValid(); l = capa.createLine()) {
                l.setLineWidth(ancho);
                QString s = parrafo.mid(l.textStart(), l.textLength());
                // The space at which a line breaks stays at its end, where it could shift
                // right-aligned or centred text.
                while (!s.isEmpty() && s.back().isSpace())
                    s.chop(1);
                r.append(s);
            }
            capa.endLayout();
        }
        return r;
    }
};

Medidor& Medida() {
    static Medidor m;
    // The static makes the registration happen once. The routine calls Medida only at shutdown,
    // when m is already built.
    static const bool limpieza = [] {
        // Fonts must go before the application does.
        qAddPostRoutine([] { Medida().fuentes.clear(); });
        return true;
    }();
    Q_UNUSED(limpieza);
    return m;
}

// The workstation's locale without group separators, made again only when the
// default locale changes: a listing formats a number on every row.
const QLocale& LocaleNumeros() {
    // base keeps the default locale untouched because number options take part in QLocale's
    // comparison; comparing against numeros would report a change on calls where there was none.
    static QLocale base, numeros = [] {
        QLocale l;
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    const QLocale actual;
    if (!(actual == base)) {
        base = actual;
        numeros = actual;
        numeros.setNumberOptions(QLocale::OmitGroupSeparator);
    }
    return numeros;
}

// The format "entero" wins over the decimals and rounds halves away from zero, so 2.5 gives 3.
// With a comma locale and two decimals 1234.5 gives 1234,50; with negative decimals the shortest
// exact form is written.
QString FormateaNumero(double v, const Objeto& o) {
    const QLocale& l = LocaleNumeros();
    if (o.formato == u"entero") return l.toString(qRound64(v));
    if (o.decimales >= 0) return l.toString(v, 'f', o.decimales);
    return l.toString(v, 'f', QLocale::FloatingPointShortest);
}

QString Formatea(const QVariant& v, const Objeto& o) {
    if (!v.isValid() || v.isNull()) return QString();
    if (o.formato == u"fecha" || v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime) {
        const QDate d = ModZelt::ComoFecha(v);
        // A value that cannot be read as a date is shown as its own text.
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
    }
    if (ModZelt::EsNumero(v)) {
        // Without format or decimals, a number that is not floating point keeps its own digits;
        // going through double would alter integers above 2^53, such as 9007199254740993.
        if (o.formato.isEmpty() && o.decimales < 0 && v.typeId() != QMetaType::Double &&
            v.typeId() != QMetaType::Float)
            return v.toString();
        return FormateaNumero(v.toDouble(), o);
    }
    // Numbers stored as text are formatted only when the item asks for it: "12.5" with two
    // decimals is written like a number, while a plain "0012" keeps its zeros. The text is read
    // with a decimal point, whatever the locale.
    if ((o.decimales >= 0 || o.formato == u"entero") && v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        if (ok) return FormateaNumero(d, o);
    }
    return v.toString();
}

// Where the rows of a band come from: the row its fields read and the rows its sums count.
struct Ambito {
    const Datos* datos = nullptr;
    // -1 stands for no row: fields then come out empty.
    int fila = -1;
    // Half-open range: hasta is one past the last row, so equal values mean no rows and a sum of
    // zero.
    int desde = 0, hasta = 0;
};

struct Banda {
    // Vertical positions count from the band's top until Agrega moves them; horizontal ones are
    // already those of the page.
    QVector<Trazo> trazos;
    double alto = 0;
    QVector<const Objeto*> subinformes;
};

class Compositor {
  public:
    Compositor(const Plantilla& p, const QMap<QString, Datos>& sub, const QMap<QString, QString>& par)
        : p_(p), subdatos_(sub), parametros_(par) {}

    Documento Compone(const Datos& datos) {
        for (const QString& n : p_.Parametros())
            if (!parametros_.contains(n))
                throw ErrorTavelo(
                    QStringLiteral("Falta el valor del campo de fórmula \"%1\" del informe \"%2\".")
                        .arg(n, p_.nombre),
                    ErrorTavelo::ValorInvalido);
        // Set before Valida, which checks the columns of page bands against these rows.
        principal_ = &datos;
        Valida(p_, datos);
        // A subreport without data passes here; Seccion_ raises the error if its item is reached.
        for (auto it = p_.subinformes.cbegin(); it != p_.subinformes.cend(); ++it)
            if (subdatos_.contains(it.key())) Valida(**it, subdatos_[it.key()]);
        doc_.horizontal = p_.horizontal;
        // The footers' height must be complete before AbrePagina, which takes it off the space for
        // the body.
        for (const Seccion& s : p_.secciones)
            if (s.tipo == Seccion::Tipo::PiePagina) altoPie_ += s.alto;
        AbrePagina();
        Cuerpo(p_, datos, p_.margenIzquierdo, p_.AnchoUtil(), true);
        CierraPagina();
        // The document is moved out, so a Compositor serves for one call.
        return std::move(doc_);
    }

  private:
    int Indice(const Datos& d, const QString& columna, int posicion, int linea) const {
        // Positions count from 1 and win over the name: position 3 of 5 columns gives index 2, and
        // position 6 raises the error. Zero or less means searching by name, where the first match
        // counts.
        if (posicion > 0) {
            if (posicion > d.campos.size())
                throw ErrorTavelo(
                    QStringLiteral(
                        "El informe \"%1\" (línea %2) usa la columna número %3 y los datos traen %4.")
                        .arg(p_.nombre)
                        .arg(linea)
                        .arg(posicion)
                        .arg(d.campos.size()),
                    ErrorTavelo::IndiceFueraDeRango);
            return posicion - 1;
        }
        for (int i = 0; i < d.campos.size(); ++i)
            if (d.campos[i].compare(columna, Qt::CaseInsensitive) == 0) return i;
        throw ErrorTavelo(
            QStringLiteral("El informe \"%1\" (línea %2) usa la columna \"%3\", que los datos no traen.")
                .arg(p_.nombre)
                .arg(linea)
                .arg(columna),
            ErrorTavelo::IndiceFueraDeRango);
    }

    // Indice is called for its exception alone, so a wrong column stops the report before the
    // first page, even in a band that would not have printed.
    void Valida(const Plantilla& p, const Datos& d) {
        for (const Seccion& s : p.secciones) {
            if (!s.columna.isEmpty() || s.posicion > 0) Indice(d, s.columna, s.posicion, s.linea);
            for (const Objeto& o : s.objetos) {
                const bool columna = !o.columna.isEmpty() || o.posicion > 0;
                if (!columna) continue;
                // Page bands read the main report's rows.
                const bool pagina =
                    s.tipo == Seccion::Tipo::EncabezadoPagina || s.tipo == Seccion::Tipo::PiePagina;
                Indice(pagina ? *principal_ : d, o.columna, o.posicion, o.linea);
            }
        }
    }

    // The column of an item in a set of rows, found once.
    int Columna(const Datos& d, const Objeto& o) const {
        const auto clave = std::make_pair(&o, &d);
        auto it = columnas_.constFind(clave);
        if (it == columnas_.constEnd())
            it = columnas_.insert(clave, Indice(d, o.columna, o.posicion, o.linea));
        return *it;
    }

    QVariant Valor(const Ambito& a, const Objeto& o) const {
        if (a.fila < 0 || a.fila >= a.datos->filas.size()) return {};
        return a.datos->filas[a.fila].value(Columna(*a.datos, o));
    }

    QString TextoDe(const Objeto& o, const Ambito& a) const {
        switch (o.tipo) {
        case Objeto::Tipo::Texto:
        case Objeto::Tipo::Pagina:
            return o.texto;
        case Objeto::Tipo::Parametro:
            return parametros_.value(o.nombre);
        case Objeto::Tipo::Campo:
            return Campo(Valor(a, o), o);
        case Objeto::Tipo::Suma: {
            const int c = Indice(*a.datos, o.columna, o.posicion, o.linea);
            double total = 0;
            // Nulls are skipped and text that is not a number adds zero; with no rows the total is
            // still written, as zero.
            for (int f = a.desde; f < a.hasta; ++f) {
                const QVariant& v = a.datos->filas[f].at(c);
                if (!v.isNull()) total += v.toDouble();
            }
            return FormateaNumero(total, o);
        }
        case Objeto::Tipo::Cuenta: {
            // Without a column the rows are counted, with one only its non-null values: 3, null, 5
            // gives 3 rows but 2 values.
            if (o.columna.isEmpty() && o.posicion == 0) return QString::number(a.hasta - a.desde);
            const int c = Indice(*a.datos, o.columna, o.posicion, o.linea);
            int n = 0;
            for (int f = a.desde; f < a.hasta; ++f)
                n += a.datos->filas[f].at(c).isNull() ? 0 : 1;
            return QString::number(n);
        }
        default:
            return QString();
        }
    }

    // A field's text. Dates are read from their text and written again, which costs far
    // more than the rest of a row, and a listing repeats the same few hundred days.
    QString Campo(const QVariant& v, const Objeto& o) const {
        // The caches are keyed by the value alone, without the item. That holds while Formatea
        // writes every valid date in one format; a format per item would have to enter the key.
        const bool fecha = o.formato == u"fecha" || v.typeId() == QMetaType::QDate;
        if (!fecha || v.isNull()) return Formatea(v, o);
        // Bounds the memory of a report with very many different dates; both caches start again
        // from empty.
        if (fechas_.size() + dias_.size() > 10000) {
            fechas_.clear();
            dias_.clear();
        }
        if (v.typeId() == QMetaType::QString) {
            const QString t = v.toString();
            auto it = fechas_.constFind(t);
            if (it == fechas_.constEnd()) it = fechas_.insert(t, Formatea(v, o));
            return *it;
        }
        if (v.typeId() == QMetaType::QDate) {
            const qint64 dia = v.toDate().toJulianDay();
            auto it = dias_.constFind(dia);
            if (it == dias_.constEnd()) it = dias_.insert(dia, Formatea(v, o));
            return *it;
        }
        return Formatea(v, o);
    }

    // The line height of an item's font, looked up once per item.
    double AltoLinea(const Objeto& o) {
        auto it = altos_.constFind(&o);
        if (it == altos_.constEnd()) it = altos_.insert(&o, Medida().De(o.fuente).second);
        return *it;
    }

    // Builds a band's strokes without placing them, growing the height to the lowest stroke.
    // Cuerpo also calls it just to learn a height in advance, so it must change nothing but the
    // caches.
    Banda Mide(const Seccion& s, const Ambito& a, double x0, double ancho) {
        Banda b;
        b.alto = s.alto;
        for (const Objeto& o : s.objetos) {
            Trazo t;
            t.color = o.color;
            t.grosor = o.grosor;
            switch (o.tipo) {
            case Objeto::Tipo::Subinforme:
                // Subreports add nothing to the band's height here; Seccion_ lays them out once
                // the band is placed.
                b.subinformes.append(&o);
                continue;
            case Objeto::Tipo::Linea:
                t.tipo = Trazo::Tipo::Linea;
                t.rect = QRectF(x0 + o.x, o.y, o.ancho, o.alto);
                break;
            case Objeto::Tipo::Caja:
                t.tipo = Trazo::Tipo::Caja;
                t.rect = QRectF(x0 + o.x, o.y, o.ancho, o.alto);
                t.relleno = o.relleno;
                break;
            case Objeto::Tipo::Imagen: {
                t.tipo = Trazo::Tipo::Imagen;
                t.rect = QRectF(x0 + o.x, o.y, o.ancho, o.alto);
                const QVariant v = Valor(a, o);
                // A missing or undecodable picture leaves no stroke and does not stretch the band.
                if (v.isNull() || !v.isValid()) continue;
                t.imagen = QImage::fromData(v.toByteArray());
                if (t.imagen.isNull()) continue;
                break;
            }
            default: {
                t.tipo = Trazo::Tipo::Texto;
                t.fuente = o.fuente;
                t.alinea = o.alinea;
                t.numeroPagina = o.tipo == Objeto::Tipo::Pagina;
                Medidor& m = Medida();
                t.altoLinea = AltoLinea(o);
                // Page numbers are not wrapped, because their marks are not yet the text that will
                // be shown.
                t.lineas = m.Lineas(TextoDe(o, a), o.fuente, o.ancho, o.ajusta && !t.numeroPagina);
                t.unaLinea = t.lineas.size() == 1;
                const double bloque = t.lineas.size() * t.altoLinea;
                // A block that fits is centred like a single line; a longer one starts
                // where a single line would, so first lines of a row share a baseline.
                t.desplazamiento =
                    std::max(0.0, bloque <= o.alto ? (o.alto - bloque) / 2 : (o.alto - t.altoLinea) / 2);
                // For an item 10 mm high with 4 mm lines, two lines start at 1 mm and the height
                // stays 10. Three lines need 12, so they start at 3 mm, where a single line would,
                // and the height grows to 15.
                const double alto =
                    t.unaLinea ? std::max(o.alto, t.altoLinea) : std::max(o.alto, t.desplazamiento + bloque);
                t.rect = QRectF(x0 + o.x, o.y, o.ancho, alto);
                break;
            }
            }
            b.alto = std::max(b.alto, t.rect.bottom());
            b.trazos.append(std::move(t));
        }
        // Done after the loop, when the band's height is final, and put first so that it lies
        // behind the rest.
        if (s.fondo.isValid()) {
            Trazo f;
            f.tipo = Trazo::Tipo::Caja;
            f.rect = QRectF(x0, 0, ancho, b.alto);
            f.relleno = s.fondo;
            b.trazos.prepend(f);
        }
        return b;
    }

    void Agrega(QVector<Trazo>& trazos, double dy) {
        for (Trazo& t : trazos) {
            t.rect.translate(0, dy);
            // The strokes are moved out, so the caller must not read them afterwards.
            pagina().trazos.append(std::move(t));
        }
    }

    Pagina& pagina() { return doc_.paginas.last(); }

    // Places a body band at the current height, on a new page when it does not fit;
    // a band taller than a whole page is cut between its lines.
    bool Coloca(Banda b) {
        // On a page whose body is still empty a jump would gain no room and leave a blank page.
        // The 0.001 mm absorbs rounding from the added heights. The result is true when the band
        // stands whole on one page and false when it was cut.
        if (y_ + b.alto > limite_ + 0.001 && !cuerpoVacio_) SaltaPagina();
        if (y_ + b.alto <= limite_ + 0.001) {
            Agrega(b.trazos, y_);
            y_ += b.alto;
            cuerpoVacio_ = false;
            return true;
        }
        QVector<Trazo> resto;
        for (Trazo& t : b.trazos) {
            // Texts of several lines become one stroke per line, so that a page break can fall
            // between them.
            if (t.tipo == Trazo::Tipo::Texto && !t.unaLinea && t.lineas.size() > 1) {
                for (int i = 0; i < t.lineas.size(); ++i) {
                    Trazo l = t;
                    l.lineas = QStringList{t.lineas[i]};
                    l.rect = QRectF(t.rect.left(), t.rect.top() + t.desplazamiento + i * t.altoLinea,
                                    t.rect.width(), t.altoLinea);
                    l.desplazamiento = 0;
                    resto.append(l);
                }
            } else if (!(t.tipo == Trazo::Tipo::Caja && t.rect.top() == 0 && t.rect.height() == b.alto)) {
                // A box covering the full height of the band, such as the section's background, is
                // left out of a cut band.
                resto.append(t);
            }
        }
        std::stable_sort(resto.begin(), resto.end(),
                         [](const Trazo& a, const Trazo& c) { return a.rect.top() < c.rect.top(); });
        double desde = 0;
        for (;;) {
            // The page's end in the band's own coordinates. With y_ at 30, limite_ at 280 and
            // desde at 0 the cut is at 250, and a line from 249 to 253 goes to the next page,
            // where desde becomes 249.
            const double corte = desde + (limite_ - y_);
            QVector<Trazo> aqui, siguen;
            for (Trazo& t : resto) {
                // The second condition places whatever starts at desde even if it is taller than
                // the page; without it the loop would not advance.
                if (t.rect.bottom() <= corte + 0.001 || t.rect.top() <= desde + 0.001)
                    aqui.append(std::move(t));
                else
                    siguen.append(std::move(t));
            }
            Agrega(aqui, y_ - desde);
            cuerpoVacio_ = false;
            if (siguen.isEmpty()) {
                y_ += b.alto - desde;
                return false;
            }
            SaltaPagina();
            // The split keeps the sorted order, so the first remaining stroke is the highest and
            // lands at the top of the new body.
            desde = siguen.first().rect.top();
            resto = std::move(siguen);
        }
    }

    void AbrePagina() {
        doc_.paginas.append(Pagina());
        y_ = p_.margenSuperior;
        primeraFila_ = -1;
        const int n = principal_->filas.size();
        // Page headers read the row about to be placed: after row index 11 they read 12. Past the
        // end they stay on the last row, and without rows they read none. Their sums cover no
        // rows.
        Ambito a{principal_, n ? std::min(ultimaFila_ + 1, n - 1) : -1, 0, 0};
        for (const Seccion& s : p_.secciones) {
            if (s.tipo != Seccion::Tipo::EncabezadoPagina) continue;
            Banda b = Mide(s, a, p_.margenIzquierdo, p_.AnchoUtil());
            Agrega(b.trazos, y_);
            y_ += b.alto;
        }
        // Where the body starts, kept so that Cuerpo can tell whether a group would fit on a fresh
        // page.
        topeCuerpo_ = y_;
        limite_ = p_.AltoPagina() - p_.margenInferior - altoPie_;
        cuerpoVacio_ = true;
    }

    // Page footers read the main rows placed on the page.
    void CierraPagina() {
        double y = p_.AltoPagina() - p_.margenInferior - altoPie_;
        // A page without main rows, such as one filled by a long subreport, gets an empty range,
        // so its sums and counts are zero.
        Ambito a{principal_, ultimaFila_, primeraFila_ < 0 ? 0 : primeraFila_,
                 primeraFila_ < 0 ? 0 : ultimaFila_ + 1};
        for (const Seccion& s : p_.secciones) {
            if (s.tipo != Seccion::Tipo::PiePagina) continue;
            Banda b = Mide(s, a, p_.margenIzquierdo, p_.AnchoUtil());
            Agrega(b.trazos, y);
            // Advances by the declared height, the one summed into altoPie_, so that the footers
            // fill exactly the space reserved for them.
            y += s.alto;
        }
    }

    void SaltaPagina() {
        // The old page must be closed first: its footers need primeraFila_, which AbrePagina
        // resets.
        CierraPagina();
        AbrePagina();
    }

    // 'sinSalto': the first group's header does not start a page of its own.
    void Seccion_(const Plantilla& p, const Seccion& s, const Ambito& a, double x0, double ancho,
                  bool sinSalto = false) {
        if (s.nuevaPagina && !sinSalto && !cuerpoVacio_) SaltaPagina();
        Banda b = Mide(s, a, x0, ancho);
        const QVector<const Objeto*> subs = b.subinformes;
        // Saved because the band is moved into Coloca; the band's top is worked out from it
        // afterwards.
        const double bajo = b.alto;
        const bool entera = Coloca(std::move(b));
        const int paginaBanda = doc_.paginas.size();
        const double topeBanda = y_ - bajo;
        // A subreport starts at its item's place in the band (when the band stood whole
        // on this page) or after whatever came before it.
        bool primero = true;
        for (const Objeto* o : subs) {
            // With a band top at 50 and subreports at 5 and 20, the first starts at 55. If it ends
            // at 90, the second starts at 90, not at 70, so they do not overlap. After a page
            // change they simply follow on.
            if (entera && doc_.paginas.size() == paginaBanda)
                y_ = primero ? topeBanda + o->y : std::max(y_, topeBanda + o->y);
            primero = false;
            if (!subdatos_.contains(o->nombre))
                throw ErrorTavelo(
                    QStringLiteral("No se asignaron los datos del subinforme \"%1\" del informe \"%2\".")
                        .arg(o->nombre, p_.nombre),
                    ErrorTavelo::ValorInvalido);
            Cuerpo(**p.subinformes.constFind(o->nombre), subdatos_[o->nombre], x0 + o->x, o->ancho, false);
        }
        // Subreports shorter than the band must not pull the next band up over it.
        if (entera && !subs.isEmpty() && doc_.paginas.size() == paginaBanda)
            y_ = std::max(y_, topeBanda + bajo);
    }

    void Secciones(const Plantilla& p, Seccion::Tipo tipo, int nivel, const QVector<Plantilla::Grupo>& grupos,
                   const Ambito& a, double x0, double ancho, bool primero = true) {
        for (const Seccion& s : p.secciones) {
            if (s.tipo != tipo) continue;
            // A negative level skips this test, for sections that belong to no group; otherwise
            // the section must name the group's column and position.
            if (nivel >= 0 && (s.columna != grupos[nivel].columna || s.posicion != grupos[nivel].posicion))
                continue;
            // The items are read in place: their addresses key the lookups above.
            Seccion_(p, s, a, x0, ancho, tipo == Seccion::Tipo::EncabezadoGrupo && primero);
        }
    }

    void Cuerpo(const Plantilla& p, const Datos& d, double x0, double ancho, bool principal) {
        const QVector<Plantilla::Grupo> grupos = p.Grupos();
        QVector<int> columnas;
        for (const auto& g : grupos)
            columnas.append(Indice(d, g.columna, g.posicion, 0));
        const int n = d.filas.size();
        const int niveles = grupos.size();
        // Compares the outer levels too, so a change outside also breaks the inner groups: (Norte,
        // A) followed by (Sur, A) differs at every level. A null is a value apart from an empty
        // text.
        auto igual = [&](int f, int g, int nivel) {
            for (int k = 0; k <= nivel; ++k) {
                const QVariant& a = d.filas[f].at(columnas[k]);
                const QVariant& b = d.filas[g].at(columnas[k]);
                if (a.isNull() != b.isNull() || a.toString() != b.toString()) return false;
            }
            return true;
        };
        Secciones(p, Seccion::Tipo::EncabezadoInforme, -1, grupos, Ambito{&d, n ? 0 : -1, 0, n}, x0, ancho);
        QVector<int> inicio(niveles, 0);
        for (int r = 0; r < n; ++r) {
            // The outermost level that changed; niveles means none. The first row opens all the
            // groups.
            int cambio = niveles;
            if (r == 0)
                cambio = 0;
            else
                for (int k = 0; k < niveles; ++k)
                    if (!igual(r, r - 1, k)) {
                        cambio = k;
                        break;
                    }
            if (r > 0)
                for (int k = niveles - 1; k >= cambio; --k)
                    Secciones(p, Seccion::Tipo::PieGrupo, k, grupos, Ambito{&d, r - 1, inicio[k], r}, x0,
                              ancho);
            if (cambio < niveles) {
                // Group headers stay with their first detail.
                double junto = 0;
                QVector<Ambito> ambitos;
                for (int k = cambio; k < niveles; ++k) {
                    int fin = r + 1;
                    // Looks ahead to the group's end, so that sums and counts in its header cover
                    // the whole group.
                    while (fin < n && igual(fin, r, k))
                        ++fin;
                    inicio[k] = r;
                    ambitos.append(Ambito{&d, r, r, fin});
                    for (const Seccion& s : p.secciones)
                        if (s.tipo == Seccion::Tipo::EncabezadoGrupo && s.columna == grupos[k].columna &&
                            s.posicion == grupos[k].posicion)
                            junto += Mide(s, ambitos.last(), x0, ancho).alto;
                }
                for (const Seccion& s : p.secciones)
                    if (s.tipo == Seccion::Tipo::Detalle)
                        junto += Mide(s, Ambito{&d, r, 0, n}, x0, ancho).alto;
                // Jumps only when a fresh page would hold it all. With y_ at 250, junto at 40, the
                // limit at 280 and the body from 30, 290 does not fit here but 40 fits in 250. A
                // taller set stays, and Coloca breaks it where it must.
                if (y_ + junto > limite_ && !cuerpoVacio_ && junto <= limite_ - topeCuerpo_) SaltaPagina();
                for (int k = cambio; k < niveles; ++k)
                    Secciones(p, Seccion::Tipo::EncabezadoGrupo, k, grupos, ambitos[k - cambio], x0, ancho,
                              r == 0);
            }
            Secciones(p, Seccion::Tipo::Detalle, -1, grupos, Ambito{&d, r, 0, n}, x0, ancho);
            // Noted after the detail is placed: if the row jumps to a new page, the footer of the
            // page it left does not count it. Rows of subreports are not tracked.
            if (principal) {
                if (primeraFila_ < 0) primeraFila_ = r;
                ultimaFila_ = r;
            }
        }
        // Closes the groups still open after the last row; without rows none was opened.
        if (n > 0)
            for (int k = niveles - 1; k >= 0; --k)
                Secciones(p, Seccion::Tipo::PieGrupo, k, grupos, Ambito{&d, n - 1, inicio[k], n}, x0, ancho);
        // Without rows n - 1 is -1, so the report's footer still prints, with empty fields and
        // zero sums.
        Secciones(p, Seccion::Tipo::PieInforme, -1, grupos, Ambito{&d, n - 1, 0, n}, x0, ancho);
    }

    // References to the caller's objects, which must outlive the layout.
    const Plantilla& p_;
    const QMap<QString, Datos>& subdatos_;
    const QMap<QString, QString>& parametros_;
    const Datos* principal_ = nullptr;
    // By the address of a template's item, which stays put while the report is laid out.
    mutable QHash<std::pair<const Objeto*, const Datos*>, int> columnas_;
    QHash<const Objeto*, double> altos_;
    mutable QHash<QString, QString> fechas_; // a date's text as stored, as shown
    mutable QHash<qint64, QString> dias_;    // by Julian day
    Documento doc_;
    double y_ = 0, limite_ = 0, topeCuerpo_ = 0, altoPie_ = 0;
    // Page headers do not count: it turns false when the first body band is placed.
    bool cuerpoVacio_ = true;
    int ultimaFila_ = -1;  // last main row placed
    int primeraFila_ = -1; // first main row of the current page, -1 while none
};

} // namespace

Documento Compone(const Plantilla& plantilla, const Datos& datos, const QMap<QString, Datos>& subdatos,
                  const QMap<QString, QString>& parametros) {
    // A fresh Compositor per call keeps the caches keyed by address from outliving the template
    // and rows they point to.
    return Compositor(plantilla, subdatos, parametros).Compone(datos);
}

} // namespace Informes
