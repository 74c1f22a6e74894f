/*
 * Parses the text of a report template into a Plantilla: sections holding items, plus named
 * subreports that are templates themselves. Bracketed lines open a report header, a subreport or a
 * section; the other lines add an item to the section open at that point. Lines are split into
 * attributes, which typed readers check and convert. Fonts are inherited by copying at the moment
 * a line is read, so the order of lines matters. Rules that need the whole template are checked at
 * the end, and a fault in the text raises ErrorTavelo with the template's name and line.
 */
#include "core/reports/plantilla.h"
#include "core/base/error.h"
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace Informes {

namespace {

// Marked noreturn because the readers below call it as a guard and carry on as if the value were
// good.
[[noreturn]] void Falla(const QString& nombre, int linea, const QString& detalle) {
    throw ErrorTavelo(
        QStringLiteral("Error en el informe \"%1\", línea %2: %3.").arg(nombre).arg(linea).arg(detalle),
        ErrorTavelo::ValorInvalido);
}

// One token of a line. conValor tells a bare word such as negrita from a key with an empty value,
// as in "texto=".
struct Atributo {
    QString clave;
    QString valor;
    bool conValor = false;
};

// Splits a line into blank-separated tokens; a value may be quoted, with "" for a quote.
QVector<Atributo> Divide(const QString& texto, const QString& nombre, int linea) {
    // For example, texto="Di ""hola""" x=2 gives two tokens: texto with the value Di "hola", and x
    // with the value 2.
    QVector<Atributo> r;
    int i = 0;
    const int n = texto.size();
    while (i < n) {
        while (i < n && texto[i].isSpace())
            ++i;
        if (i >= n) break;
        Atributo a;
        while (i < n && !texto[i].isSpace() && texto[i] != u'=')
            a.clave += texto[i++];
        // This also refuses blanks around the sign: in "x = 3" the x ends as a bare word and the
        // next token starts with "=".
        if (a.clave.isEmpty()) Falla(nombre, linea, QStringLiteral("falta el nombre antes de \"=\""));
        if (i < n && texto[i] == u'=') {
            ++i;
            a.conValor = true;
            if (i < n && texto[i] == u'"') {
                ++i;
                bool cerrada = false;
                while (i < n) {
                    if (texto[i] == u'"') {
                        // The doubled quote has to be tested before the closing one, or the value
                        // would end at its first inner quote.
                        if (i + 1 < n && texto[i + 1] == u'"') {
                            a.valor += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        cerrada = true;
                        break;
                    }
                    a.valor += texto[i++];
                }
                if (!cerrada) Falla(nombre, linea, QStringLiteral("falta la comilla de cierre"));
                // Without this, the c in a="b"c would be taken as an attribute of its own.
                if (i < n && !texto[i].isSpace())
                    Falla(nombre, linea, QStringLiteral("falta un blanco tras la comilla"));
            } else {
                // An unquoted value runs to the next blank, so it may hold "=" or a quote after
                // its first character.
                while (i < n && !texto[i].isSpace())
                    a.valor += texto[i++];
            }
        }
        r.append(a);
    }
    return r;
}

double Numero(const Atributo& a, const QString& nombre, int linea) {
    bool ok = false;
    const double v = a.valor.toDouble(&ok);
    if (!a.conValor || !ok || v < 0)
        Falla(nombre, linea, QStringLiteral("\"%1\" lleva un número no negativo").arg(a.clave));
    return v;
}

int Entero(const Atributo& a, const QString& nombre, int linea, int minimo) {
    bool ok = false;
    const int v = a.valor.toInt(&ok);
    // The caller sets the lowest value: 1 for posicion, where 0 stands for not given, and 0 for
    // decimales.
    if (!a.conValor || !ok || v < minimo)
        Falla(nombre, linea, QStringLiteral("\"%1\" lleva un número entero").arg(a.clave));
    return v;
}

QColor Color(const Atributo& a, const QString& nombre, int linea) {
    const QColor c = QColor::fromString(a.valor);
    // Qt also accepts colour names such as "red"; asking for the leading # shuts them out.
    if (!a.conValor || !a.valor.startsWith(u'#') || !c.isValid())
        Falla(nombre, linea, QStringLiteral("\"%1\" lleva un color #rrggbb").arg(a.clave));
    return c;
}

QString Texto(const Atributo& a, const QString& nombre, int linea) {
    if (!a.conValor) Falla(nombre, linea, QStringLiteral("\"%1\" lleva un valor").arg(a.clave));
    return a.valor;
}

// Font attributes shared by the report, subreport and item lines; true when taken.
bool AtributoFuente(Fuente& f, const Atributo& a, const QString& nombre, int linea) {
    // The font passed in already holds the inherited values, and this overrides just what the line
    // names. The three style words can only switch a style on, so an item cannot undo bold taken
    // from its report.
    if (a.clave == u"fuente")
        f.familia = Texto(a, nombre, linea);
    else if (a.clave == u"tamano") {
        f.tamano = Numero(a, nombre, linea);
        // Numero lets 0 and fractions below 1 through, which are no use as a letter size.
        if (f.tamano < 1) Falla(nombre, linea, QStringLiteral("tamaño de letra inválido"));
    } else if (a.clave == u"negrita")
        f.negrita = true;
    else if (a.clave == u"cursiva")
        f.cursiva = true;
    else if (a.clave == u"subrayado")
        f.subrayado = true;
    else
        return false;
    return true;
}

// The section words a template may use. Callers test contains before value, because value would
// turn an unknown word into a default type without an error.
const QMap<QString, Seccion::Tipo>& TiposSeccion() {
    static const QMap<QString, Seccion::Tipo> t{
        {QStringLiteral("encabezado-informe"), Seccion::Tipo::EncabezadoInforme},
        {QStringLiteral("encabezado-pagina"), Seccion::Tipo::EncabezadoPagina},
        {QStringLiteral("encabezado-grupo"), Seccion::Tipo::EncabezadoGrupo},
        {QStringLiteral("detalle"), Seccion::Tipo::Detalle},
        {QStringLiteral("pie-grupo"), Seccion::Tipo::PieGrupo},
        {QStringLiteral("pie-pagina"), Seccion::Tipo::PiePagina},
        {QStringLiteral("pie-informe"), Seccion::Tipo::PieInforme},
    };
    return t;
}

// The words that may start an item line, looked up in the same way as the section words: contains
// first, then value.
const QMap<QString, Objeto::Tipo>& TiposObjeto() {
    static const QMap<QString, Objeto::Tipo> t{
        {QStringLiteral("texto"), Objeto::Tipo::Texto},
        {QStringLiteral("parametro"), Objeto::Tipo::Parametro},
        {QStringLiteral("campo"), Objeto::Tipo::Campo},
        {QStringLiteral("suma"), Objeto::Tipo::Suma},
        {QStringLiteral("cuenta"), Objeto::Tipo::Cuenta},
        {QStringLiteral("pagina"), Objeto::Tipo::Pagina},
        {QStringLiteral("linea"), Objeto::Tipo::Linea},
        {QStringLiteral("caja"), Objeto::Tipo::Caja},
        {QStringLiteral("imagen"), Objeto::Tipo::Imagen},
        {QStringLiteral("subinforme"), Objeto::Tipo::Subinforme},
    };
    return t;
}

void Cabecera(Plantilla& p, const QVector<Atributo>& at, const QString& nombre, int linea, bool principal) {
    // Token 0 is the section word itself, so the attributes start at 1.
    for (int i = 1; i < at.size(); ++i) {
        const Atributo& a = at[i];
        if (AtributoFuente(p.fuente, a, nombre, linea)) continue;
        // AnalizaPlantilla has already read and checked the subreport's name. Beyond that a
        // subreport takes only font attributes; orientation, paper and margins belong to the main
        // report.
        if (a.clave == u"nombre" && !principal) continue;
        if (principal && a.clave == u"orientacion") {
            if (a.valor == u"vertical")
                p.horizontal = false;
            else if (a.valor == u"horizontal")
                p.horizontal = true;
            else
                Falla(nombre, linea, QStringLiteral("la orientación es vertical u horizontal"));
        } else if (principal && a.clave == u"papel") {
            if (a.valor != u"A4") Falla(nombre, linea, QStringLiteral("el único papel es A4"));
        } else if (principal && a.clave == u"margenes") {
            // The value holds blanks, so it must be quoted: margenes="1 1.5 1 2" sets left 1, top
            // 1.5, right 1 and bottom 2.
            const QStringList m = Texto(a, nombre, linea).split(u' ', Qt::SkipEmptyParts);
            bool ok = m.size() == 4;
            double v[4] = {};
            // The loop stops at the first number that fails, since the next conversion would
            // overwrite ok. The template's margins are touched only after all four are good.
            for (int k = 0; ok && k < 4; ++k)
                v[k] = m[k].toDouble(&ok);
            if (!ok)
                Falla(
                    nombre, linea,
                    QStringLiteral("\"margenes\" lleva cuatro números: izquierdo superior derecho inferior"));
            p.margenIzquierdo = v[0];
            p.margenSuperior = v[1];
            p.margenDerecho = v[2];
            p.margenInferior = v[3];
        } else {
            Falla(nombre, linea, QStringLiteral("atributo desconocido \"%1\"").arg(a.clave));
        }
    }
}

void ColumnaDe(const Atributo& a, QString& columna, int& posicion, const QString& nombre, int linea) {
    // Callers pass only columna or posicion, so whatever is not columna is read as a position,
    // counted from 1.
    if (a.clave == u"columna")
        columna = Texto(a, nombre, linea);
    else
        posicion = Entero(a, nombre, linea, 1);
}

Objeto LeeObjeto(const QVector<Atributo>& at, const Fuente& fuente, const QString& nombre, int linea) {
    Objeto o;
    // Kept so that Comprueba, which runs after all the lines are read, can still name the line at
    // fault.
    o.linea = linea;
    o.tipo = TiposObjeto().value(at[0].clave);
    // A copy, so the font attributes of this line change this item alone.
    o.fuente = fuente;
    // A default that a texto attribute on the line replaces.
    if (o.tipo == Objeto::Tipo::Pagina) o.texto = QStringLiteral("Página {N} de {M}");
    // Tells a missing width from an explicit ancho=0, which is accepted.
    bool hayAncho = false;
    for (int i = 1; i < at.size(); ++i) {
        const Atributo& a = at[i];
        if (AtributoFuente(o.fuente, a, nombre, linea)) continue;
        const QString& k = a.clave;
        if (k == u"x")
            o.x = Numero(a, nombre, linea);
        else if (k == u"y")
            o.y = Numero(a, nombre, linea);
        else if (k == u"ancho")
            o.ancho = Numero(a, nombre, linea), hayAncho = true;
        else if (k == u"alto")
            o.alto = Numero(a, nombre, linea);
        else if (k == u"alinea") {
            if (a.valor == u"izquierda")
                o.alinea = Alineacion::Izquierda;
            else if (a.valor == u"centro")
                o.alinea = Alineacion::Centro;
            else if (a.valor == u"derecha")
                o.alinea = Alineacion::Derecha;
            else
                Falla(nombre, linea, QStringLiteral("la alineación es izquierda, centro o derecha"));
        } else if (k == u"ajusta")
            o.ajusta = true;
        else if (k == u"color")
            o.color = Color(a, nombre, linea);
        else if (k == u"relleno")
            o.relleno = Color(a, nombre, linea);
        else if (k == u"grosor")
            o.grosor = Numero(a, nombre, linea);
        else if (k == u"texto")
            o.texto = Texto(a, nombre, linea);
        else if (k == u"nombre")
            o.nombre = Texto(a, nombre, linea);
        else if (k == u"columna" || k == u"posicion")
            ColumnaDe(a, o.columna, o.posicion, nombre, linea);
        else if (k == u"decimales")
            o.decimales = Entero(a, nombre, linea, 0);
        else if (k == u"formato") {
            o.formato = Texto(a, nombre, linea);
            if (o.formato != u"fecha" && o.formato != u"entero")
                Falla(nombre, linea, QStringLiteral("el formato es fecha o entero"));
        } else
            Falla(nombre, linea, QStringLiteral("atributo desconocido \"%1\"").arg(k));
    }
    // Either way of naming the column will do: "campo posicion=2 ancho=3" passes with no column
    // name.
    const bool conColumna = !o.columna.isEmpty() || o.posicion > 0;
    // What an item must carry depends on its type, and attributes may come in any order, so this
    // waits until the whole line is read. A cuenta needs no column.
    switch (o.tipo) {
    case Objeto::Tipo::Parametro:
        if (o.nombre.isEmpty()) Falla(nombre, linea, QStringLiteral("el parámetro lleva \"nombre\""));
        break;
    case Objeto::Tipo::Subinforme:
        if (o.nombre.isEmpty()) Falla(nombre, linea, QStringLiteral("el subinforme lleva \"nombre\""));
        break;
    case Objeto::Tipo::Campo:
    case Objeto::Tipo::Suma:
    case Objeto::Tipo::Imagen:
        if (!conColumna) Falla(nombre, linea, QStringLiteral("falta \"columna\" o \"posicion\""));
        break;
    default:
        break;
    }
    if (!hayAncho && o.tipo != Objeto::Tipo::Linea) Falla(nombre, linea, QStringLiteral("falta \"ancho\""));
    return o;
}

bool EsPagina(Seccion::Tipo t) {
    return t == Seccion::Tipo::EncabezadoPagina || t == Seccion::Tipo::PiePagina;
}

// Runs once the whole text is parsed, because a section may place a subreport that is defined
// further down.
void Comprueba(const Plantilla& p, const QString& nombre, bool principal) {
    for (const Seccion& s : p.secciones) {
        if (!principal && EsPagina(s.tipo))
            Falla(nombre, s.linea, QStringLiteral("un subinforme no tiene encabezado ni pie de página"));
        for (const Objeto& o : s.objetos) {
            const bool agregado = o.tipo == Objeto::Tipo::Suma || o.tipo == Objeto::Tipo::Cuenta;
            // Page footers may hold a sum or count; page headers may not.
            if (agregado && s.tipo == Seccion::Tipo::EncabezadoPagina)
                Falla(nombre, o.linea, QStringLiteral("una suma o cuenta no va en el encabezado de página"));
            if (o.tipo == Objeto::Tipo::Subinforme) {
                if (!principal)
                    Falla(nombre, o.linea, QStringLiteral("un subinforme no contiene subinformes"));
                if (EsPagina(s.tipo))
                    Falla(nombre, o.linea,
                          QStringLiteral("un subinforme no va en el encabezado ni el pie de página"));
                // Only the main template gets this far, since a subreport holding another has
                // raised above, so p.subinformes is the full list of definitions.
                if (!p.subinformes.contains(o.nombre))
                    Falla(nombre, o.linea,
                          QStringLiteral("no está definido el subinforme \"%1\"").arg(o.nombre));
            }
        }
    }
}

} // namespace

// Lists parameter names without repeats, in order of first use: the main report's first, then
// those of its subreports, whether or not an item places them.
QStringList Plantilla::Parametros() const {
    QStringList r;
    auto recorre = [&r](const Plantilla& p) {
        for (const Seccion& s : p.secciones)
            for (const Objeto& o : s.objetos)
                if (o.tipo == Objeto::Tipo::Parametro && !r.contains(o.nombre)) r.append(o.nombre);
    };
    recorre(*this);
    for (const auto& sub : subinformes)
        recorre(*sub);
    return r;
}

QVector<Plantilla::Grupo> Plantilla::Grupos() const {
    QVector<Grupo> r;
    for (const Seccion& s : secciones) {
        if (s.tipo != Seccion::Tipo::EncabezadoGrupo && s.tipo != Seccion::Tipo::PieGrupo) continue;
        bool existe = false;
        // A group is identified by column name and position together, so a header and a footer
        // with the same pair count once. Headers for A and B followed by footers for B and A give
        // A, B.
        for (const Grupo& g : r)
            existe = existe || (g.columna == s.columna && g.posicion == s.posicion);
        if (!existe) r.append({s.columna, s.posicion});
    }
    return r;
}

Plantilla AnalizaPlantilla(const QString& texto, const QString& nombre) {
    Plantilla principal;
    principal.nombre = nombre;
    // The template that new sections go to. Once a subreport starts, nothing leads back to the
    // main report, so the main report's sections must come before the first subreport.
    Plantilla* actual = &principal;
    Seccion* seccion = nullptr;
    QSet<QString> definidos;
    bool hayCabecera = false;

    const QStringList lineas = texto.split(u'\n');
    for (int n = 0; n < lineas.size(); ++n) {
        const int linea = n + 1;
        // Trimming also removes the carriage return of files with Windows line ends.
        QString l = lineas[n].trimmed();
        // A # marks a comment only at the start of a line, so colour values further along are
        // unaffected.
        if (l.isEmpty() || l.startsWith(u'#')) continue;
        if (l.startsWith(u'[')) {
            if (!l.endsWith(u']')) Falla(nombre, linea, QStringLiteral("falta \"]\""));
            const QVector<Atributo> at = Divide(l.mid(1, l.size() - 2), nombre, linea);
            if (at.isEmpty()) Falla(nombre, linea, QStringLiteral("sección sin nombre"));
            const QString& clase = at[0].clave;
            if (clase == u"informe") {
                // The header must come first because items and subreports copy the main font as
                // they are read; a later change would not reach them. The header may also be left
                // out, and the defaults then stand.
                if (hayCabecera || actual != &principal || !principal.secciones.isEmpty())
                    Falla(nombre, linea, QStringLiteral("[informe] va una sola vez, al principio"));
                hayCabecera = true;
                Cabecera(principal, at, nombre, linea, true);
                // With no open section, an item placed straight after the header raises instead of
                // joining an earlier section.
                seccion = nullptr;
                continue;
            }
            if (clase == u"subinforme") {
                QString sub;
                for (const Atributo& a : at)
                    if (a.clave == u"nombre") sub = a.valor;
                if (sub.isEmpty()) Falla(nombre, linea, QStringLiteral("el subinforme lleva \"nombre\""));
                if (definidos.contains(sub))
                    Falla(nombre, linea, QStringLiteral("subinforme repetido \"%1\"").arg(sub));
                definidos.insert(sub);
                auto p = std::make_shared<Plantilla>();
                // The subreport carries the main template's name, which is what messages show; its
                // own name is just the key in subinformes.
                p->nombre = nombre;
                // Copied before Cabecera runs, so the subreport's own font attributes win over the
                // inherited ones.
                p->fuente = principal.fuente;
                Cabecera(*p, at, nombre, linea, false);
                // The map shares ownership of the template that actual points to, so sections
                // added from here on appear in the stored subreport, which outlives this block.
                principal.subinformes.insert(sub, p);
                actual = p.get();
                seccion = nullptr;
                continue;
            }
            if (!TiposSeccion().contains(clase))
                Falla(nombre, linea, QStringLiteral("sección desconocida \"%1\"").arg(clase));
            Seccion s;
            s.tipo = TiposSeccion().value(clase);
            s.linea = linea;
            for (int i = 1; i < at.size(); ++i) {
                const Atributo& a = at[i];
                if (a.clave == u"alto")
                    s.alto = Numero(a, nombre, linea);
                else if (a.clave == u"nueva-pagina")
                    s.nuevaPagina = true;
                else if (a.clave == u"fondo")
                    s.fondo = Color(a, nombre, linea);
                else if (a.clave == u"columna" || a.clave == u"posicion")
                    ColumnaDe(a, s.columna, s.posicion, nombre, linea);
                else
                    Falla(nombre, linea, QStringLiteral("atributo desconocido \"%1\"").arg(a.clave));
            }
            const bool grupo = s.tipo == Seccion::Tipo::EncabezadoGrupo || s.tipo == Seccion::Tipo::PieGrupo;
            // A group section without a column could not be told from another group; a column on
            // other sections is refused below.
            if (grupo && s.columna.isEmpty() && s.posicion == 0)
                Falla(nombre, linea, QStringLiteral("el grupo lleva \"columna\" o \"posicion\""));
            if (!grupo && (!s.columna.isEmpty() || s.posicion > 0))
                Falla(nombre, linea, QStringLiteral("sólo los grupos llevan columna"));
            actual->secciones.append(s);
            // Taken again after each append, which may move the sections in memory. It points to
            // the stored section rather than to the local s, so later items reach the template.
            seccion = &actual->secciones.last();
            continue;
        }
        const QVector<Atributo> at = Divide(l, nombre, linea);
        // The line is not blank, so there is at least one token. The first must be a bare type
        // word: "texto=Hola" at the start of a line is refused.
        if (at[0].conValor || !TiposObjeto().contains(at[0].clave))
            Falla(nombre, linea, QStringLiteral("objeto desconocido \"%1\"").arg(at[0].clave));
        if (!seccion) Falla(nombre, linea, QStringLiteral("objeto fuera de una sección"));
        seccion->objetos.append(LeeObjeto(at, actual->fuente, nombre, linea));
    }
    Comprueba(principal, nombre, true);
    for (const auto& sub : principal.subinformes)
        Comprueba(*sub, nombre, false);
    return principal;
}

Plantilla LeePlantilla(const QString& ruta) {
    // Messages about the template's content show the file name without its folder; the two errors
    // below give the full path.
    const QString nombre = QFileInfo(ruta).fileName();
    QFile f(ruta);
    // isFile is false for a folder as well as for a missing path. A file that exists but cannot be
    // opened raises the same code with another text.
    if (!QFileInfo(ruta).isFile())
        throw ErrorTavelo(QStringLiteral("No se encuentra el archivo del informe: %1").arg(ruta),
                          ErrorTavelo::ArchivoNoEncontrado);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorTavelo(QStringLiteral("No se puede leer el archivo del informe: %1").arg(ruta),
                          ErrorTavelo::ArchivoNoEncontrado);
    // Templates are read whole as UTF-8, so accented captions must be saved in that encoding.
    return AnalizaPlantilla(QString::fromUtf8(f.readAll()), nombre);
}

} // namespace Informes
