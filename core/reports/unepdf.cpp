/*
 * Joins PDFs by working on their bytes: Lee cuts a file into numbered objects through its
 * cross-reference table, and UnePdf copies the first file's objects as they stand, then appends
 * from each later file what its pages reach, under new numbers. Offsets are noted while the result
 * grows, so the table and trailer come last. The pieces Lee returns are views into the input
 * arrays, which must outlive them. A layout the code does not recognise ends in an empty optional,
 * with no partial result.
 */
#include "core/reports/unepdf.h"
#include <QHash>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Informes {

namespace {

bool EsBlanco(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool EsDelimitador(char c) {
    return EsBlanco(c) || (c != '\0' && std::strchr("()<>[]{}/%", c));
}

bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}

// A whole number at 'i' after any blanks; 'i' is left past it.
std::optional<qint64> Entero(QByteArrayView t, qsizetype& i) {
    while (i < t.size() && EsBlanco(t[i]))
        ++i;
    const qsizetype inicio = i;
    qint64 n = 0;
    // Stops at 18 digits, which still fit a qint64; further digits stay unread at 'i'.
    while (i < t.size() && EsDigito(t[i]) && i - inicio < 18)
        n = n * 10 + (t[i++] - '0');
    if (i == inicio) return std::nullopt;
    return n;
}

// Calls 'f' with each reference ("N G R") of a dictionary or value and where it starts
// and ends.
template <typename F> void Referencias(QByteArrayView t, F&& f) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        // A number starts only after a delimiter, so the 1 of "/F1" is not taken for an object
        // number.
        if (!EsDigito(t[i]) || (i > 0 && !EsDelimitador(t[i - 1]))) continue;
        qsizetype j = i;
        const auto numero = Entero(t, j);
        if (j >= t.size() || !EsBlanco(t[j])) {
            i = j - 1;
            continue;
        }
        qsizetype k = j;
        const auto generacion = Entero(t, k);
        qsizetype r = k;
        while (r < t.size() && EsBlanco(t[r]))
            ++r;
        // For "12 0 R" this reports object 12 from position 0 to 6. The letter must stand alone,
        // so "12 0 RG" is no reference.
        if (generacion && k > j && r > k && r < t.size() && t[r] == 'R' &&
            (r + 1 == t.size() || EsDelimitador(t[r + 1]))) {
            f(int(*numero), i, r + 1);
            i = r;
        } else {
            // Goes back to just after the first number, since the second may begin a reference: in
            // "3 12 0 R" the 3 fails and 12 is tried next.
            i = j - 1;
        }
    }
}

// The object a key of a dictionary refers to.
std::optional<int> Referencia(QByteArrayView dic, const char* clave) {
    const qsizetype n = std::strlen(clave);
    for (qsizetype i = dic.indexOf(clave); i >= 0; i = dic.indexOf(clave, i + 1)) {
        // Skips a longer name that merely begins with the key, such as "/PagesX" for "/Pages".
        if (i + n < dic.size() && !EsDelimitador(dic[i + n])) continue;
        std::optional<int> r;
        const QByteArrayView resto = dic.sliced(i + n);
        Referencias(resto, [&](int numero, qsizetype desde, qsizetype) {
            // Counts only a reference directly after the key, blanks aside. One further on belongs
            // to another key, so a key with a direct value gives nothing.
            if (!r && resto.first(desde).trimmed().isEmpty()) r = numero;
        });
        return r;
    }
    return std::nullopt;
}

// The delimiter test tells a page from a tree node: "/Page" is not found in "/Pages".
bool TieneNombre(QByteArrayView dic, const char* nombre) {
    const qsizetype n = std::strlen(nombre);
    for (qsizetype i = dic.indexOf(nombre); i >= 0; i = dic.indexOf(nombre, i + 1))
        if (i + n == dic.size() || EsDelimitador(dic[i + n])) return true;
    return false;
}

// All three are views into the file's bytes, so copying an Objeto is cheap and copies no content.
struct Objeto {
    QByteArrayView valor; // after "N G obj", up to a stream or through "endobj"
    QByteArrayView flujo; // from the keyword "stream" through "endobj"; empty without one
    QByteArrayView crudo; // the whole object as the file holds it
};

struct Archivo {
    QByteArrayView encabezado; // before the first object
    QHash<int, Objeto> objetos;
    QList<int> orden; // the objects in the file's order
    QByteArrayView trailer;
    // One more than the highest number in the table, hence the first number free for new objects.
    int tamano = 0;
    int arbol = 0; // the page tree
    QList<int> paginas;
};

// Reads the table from the end of the file, slices the objects by their offsets, then follows
// trailer, catalogue and page tree. Each check that fails returns empty, so a caller holding an
// Archivo can rely on its tree and pages being present.
std::optional<Archivo> Lee(const QByteArray& d) {
    Archivo a;
    const qsizetype sx = d.lastIndexOf("startxref");
    if (sx < 0) return std::nullopt;
    qsizetype i = sx + 9;
    const auto xref = Entero(d, i);
    if (!xref || *xref >= sx || !QByteArrayView(d).sliced(*xref).startsWith("xref")) return std::nullopt;
    const QByteArrayView texto(d);
    i = *xref + 4;
    QList<std::pair<qint64, int>> posiciones;
    for (;;) {
        while (i < sx && EsBlanco(d[i]))
            ++i;
        if (texto.sliced(i).startsWith("trailer")) break;
        const auto primero = Entero(d, i), cuantos = Entero(d, i);
        if (!primero || !cuantos) return std::nullopt;
        while (i < sx && EsBlanco(d[i]))
            ++i;
        // Table entries are 20 bytes each: ten digits of offset, a blank, five of generation, a
        // blank, then the letter at index 17, 'n' for an object in use.
        for (qint64 k = 0; k < *cuantos; ++k, i += 20) {
            if (i + 20 > sx) return std::nullopt;
            qsizetype j = i;
            const auto desde = Entero(d, j);
            if (!desde) return std::nullopt;
            const int numero = int(*primero + k);
            a.tamano = std::max(a.tamano, numero + 1);
            if (d[i + 17] == 'n' && *desde > 0 && *desde < *xref) posiciones.append({*desde, numero});
        }
    }
    const qsizetype t0 = d.indexOf("<<", i), t1 = d.lastIndexOf(">>", sx);
    if (t0 < 0 || t1 < t0) return std::nullopt;
    a.trailer = texto.sliced(t0, t1 + 2 - t0);
    if (posiciones.isEmpty()) return std::nullopt;
    // The table is in number order. Sorting by offset lets each object end where the next begins,
    // and the last one at the table.
    std::sort(posiciones.begin(), posiciones.end());
    a.encabezado = texto.first(posiciones.first().first);
    for (qsizetype k = 0; k < posiciones.size(); ++k) {
        const auto [desde, numero] = posiciones[k];
        const qint64 hasta = k + 1 < posiciones.size() ? posiciones[k + 1].first : *xref;
        const QByteArrayView crudo = texto.sliced(desde, hasta - desde);
        qsizetype j = 0;
        const auto n = Entero(crudo, j), g = Entero(crudo, j);
        while (j < crudo.size() && EsBlanco(crudo[j]))
            ++j;
        // The header found at the offset must carry the number the table gives, otherwise the
        // slices cannot be relied on.
        if (!n || *n != numero || !g || !crudo.sliced(j).startsWith("obj")) return std::nullopt;
        j += 3;
        // The stream keyword ends the dictionary: the first "stream" standing alone.
        qsizetype s = crudo.indexOf("stream", j);
        while (s >= 0 && !((EsBlanco(crudo[s - 1]) || crudo[s - 1] == '>') && s + 6 < crudo.size() &&
                           (crudo[s + 6] == '\n' || crudo[s + 6] == '\r')))
            s = crudo.indexOf("stream", s + 1);
        Objeto o;
        o.crudo = crudo;
        // Keeping the stream apart means that references are sought in the dictionary alone, never
        // in binary data that happens to look like one.
        o.valor = s >= 0 ? crudo.sliced(j, s - j) : crudo.sliced(j);
        if (s >= 0) o.flujo = crudo.sliced(s);
        a.objetos.insert(numero, o);
        a.orden.append(numero);
    }
    const auto catalogo = Referencia(a.trailer, "/Root");
    if (!catalogo || !a.objetos.contains(*catalogo)) return std::nullopt;
    const auto arbol = Referencia(a.objetos[*catalogo].valor, "/Pages");
    if (!arbol || !a.objetos.contains(*arbol)) return std::nullopt;
    a.arbol = *arbol;
    const QByteArrayView raiz = a.objetos[a.arbol].valor;
    const qsizetype kids = raiz.indexOf("/Kids");
    const qsizetype abre = kids < 0 ? -1 : raiz.indexOf('[', kids);
    const qsizetype cierra = abre < 0 ? -1 : raiz.indexOf(']', abre);
    // The root must have no parent and, below, its children must all be pages. UnePdf rewrites
    // this one list and would not descend into nested nodes.
    if (cierra < 0 || TieneNombre(raiz, "/Parent")) return std::nullopt;
    bool plano = true;
    Referencias(raiz.sliced(abre, cierra - abre), [&](int numero, qsizetype, qsizetype) {
        const auto it = a.objetos.constFind(numero);
        plano = plano && it != a.objetos.constEnd() && TieneNombre(it->valor, "/Page");
        a.paginas.append(numero);
    });
    if (!plano) return std::nullopt;
    return a;
}

// The text with each reference renumbered.
QByteArray Renumera(QByteArrayView t, const QHash<int, int>& nuevo) {
    QByteArray r;
    r.reserve(t.size() + 16);
    qsizetype hecho = 0;
    Referencias(t, [&](int numero, qsizetype desde, qsizetype hasta) {
        r += t.sliced(hecho, desde - hecho);
        // A number absent from the map would come out as 0, so the map must already hold each
        // reference in the text. UnePdf's queue sees to that.
        r += QByteArray::number(nuevo.value(numero)) + " 0 R";
        hecho = hasta;
    });
    r += t.sliced(hecho);
    return r;
}

// A whole number after a key replaced.
std::optional<QByteArray> CambiaNumero(QByteArrayView dic, const char* clave, qint64 valor) {
    const qsizetype i = dic.indexOf(clave);
    if (i < 0) return std::nullopt;
    qsizetype j = i + qsizetype(std::strlen(clave));
    while (j < dic.size() && EsBlanco(dic[j]))
        ++j;
    qsizetype k = j;
    if (!Entero(dic, k)) return std::nullopt;
    // Changes nothing but the digits: "/Count 3 /Kids" with 12 gives "/Count 12 /Kids". The length
    // may differ, so offsets must be taken from the result.
    return dic.first(j).toByteArray() + QByteArray::number(valor) + dic.sliced(k).toByteArray();
}

} // namespace

std::optional<QByteArray> UnePdf(const QList<QByteArray>& archivos) {
    QList<Archivo> partes;
    for (const QByteArray& d : archivos) {
        auto a = Lee(d);
        if (!a) return std::nullopt;
        partes.append(std::move(*a));
    }
    if (partes.isEmpty()) return std::nullopt;
    const Archivo& base = partes.first();
    qsizetype total = 0;
    for (const QByteArray& d : archivos)
        total += d.size();
    QByteArray r;
    r.reserve(total + total / 64 + 4096);
    r += base.encabezado;
    // Indexed by object number; -1 marks a number with no object written.
    QList<qint64> desplazamientos(base.tamano, -1);
    // Must run immediately before the object is appended, as it records the current end of the
    // result as its offset.
    const auto anota = [&](int numero) {
        if (numero >= desplazamientos.size()) desplazamientos.resize(numero + 1, -1);
        desplazamientos[numero] = r.size();
    };
    for (int n : base.orden)
        if (n != base.arbol) {
            anota(n);
            r += base.objetos[n].crudo;
        }
    QList<int> paginas = base.paginas;
    int siguiente = base.tamano;
    for (qsizetype p = 1; p < partes.size(); ++p) {
        const Archivo& a = partes[p];
        // What the pages use, their own tree taken for the first file's.
        QHash<int, int> nuevo{{a.arbol, base.arbol}};
        // Objects still to be scanned, beginning with the pages. The tree is in the map but not in
        // this queue, so a page's /Parent is redirected without dragging in the old tree.
        QList<int> cola;
        for (int n : a.paginas)
            if (!nuevo.contains(n)) {
                // If the first file ends at number 9, the next file's pages 5 and 6 become 10 and
                // 11, and what they use follows from 12.
                nuevo.insert(n, siguiente++);
                cola.append(n);
            }
        // By index, because the lambda appends to the list while it is walked. The map stops
        // shared or circular references from being queued twice.
        for (qsizetype k = 0; k < cola.size(); ++k) {
            bool falta = false;
            Referencias(a.objetos[cola[k]].valor, [&](int n, qsizetype, qsizetype) {
                if (nuevo.contains(n)) return;
                if (!a.objetos.contains(n)) {
                    falta = true;
                    return;
                }
                nuevo.insert(n, siguiente++);
                cola.append(n);
            });
            if (falta) return std::nullopt;
        }
        // Written in the file's own order, not the queue's. Numbers were settled beforehand, so an
        // object may refer to one that comes later.
        for (int n : a.orden) {
            if (n == a.arbol || !nuevo.contains(n)) continue;
            const Objeto& o = a.objetos[n];
            const int numero = nuevo.value(n);
            anota(numero);
            r += QByteArray::number(numero) + " 0 obj";
            r += Renumera(o.valor, nuevo);
            r += o.flujo;
        }
        for (int n : a.paginas)
            paginas.append(nuevo.value(n));
    }

    // The first file's page tree holding every page.
    const Objeto& raiz = base.objetos[base.arbol];
    const qsizetype abre = raiz.valor.indexOf('[', raiz.valor.indexOf("/Kids"));
    const qsizetype cierra = raiz.valor.indexOf(']', abre);
    QByteArray hijos = "[\n";
    for (int n : paginas)
        hijos += QByteArray::number(n) + " 0 R\n";
    const auto valor =
        CambiaNumero(raiz.valor.first(abre).toByteArray() + hijos + raiz.valor.sliced(cierra).toByteArray(),
                     "/Count", paginas.size());
    if (!valor) return std::nullopt;
    // The tree was held back until now because its list needs the new numbers of the other files'
    // pages. It keeps its old number, so the catalogue still finds it.
    anota(base.arbol);
    r += QByteArray::number(base.arbol) + " 0 obj" + *valor;
    r += raiz.flujo;

    const qint64 xref = r.size();
    const int tamano = int(std::max<qsizetype>(desplazamientos.size(), siguiente));
    desplazamientos.resize(tamano, -1);
    r += "xref\n0 " + QByteArray::number(tamano) + "\n0000000000 65535 f \n";
    char linea[32];
    for (int n = 1; n < tamano; ++n) {
        // Gaps in the first file's numbering become free entries. Both formats make exactly 20
        // bytes, the width Lee steps by.
        if (desplazamientos[n] < 0)
            std::snprintf(linea, sizeof linea, "0000000000 65535 f \n");
        else
            std::snprintf(linea, sizeof linea, "%010lld 00000 n \n",
                          static_cast<long long>(desplazamientos[n]));
        r += linea;
    }
    // The first file's trailer still fits, since its catalogue kept its number; only the object
    // count changes.
    const auto trailer = CambiaNumero(base.trailer, "/Size", tamano);
    if (!trailer) return std::nullopt;
    r += "trailer\n" + *trailer + "\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return r;
}

} // namespace Informes
