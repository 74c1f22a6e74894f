#pragma once
#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

// A report template (.rpt): UTF-8 text read by our parser; nothing in it is evaluated.
//
//   # a comment line
//   [informe orientacion=vertical|horizontal margenes="izq sup der inf" fuente="Liberation Sans" tamano=9]
//   [encabezado-pagina alto=20]                 sections: encabezado-informe, encabezado-pagina,
//   parametro x=0 y=0 ancho=180 alto=6 nombre=TituloInforme negrita alinea=centro ajusta
//   [encabezado-grupo columna=IdGrupo alto=8]   groups nest in the order they first appear;
//   [detalle alto=6]                            pie-grupo, pie-pagina, pie-informe likewise
//   campo x=0 y=0 ancho=20 alto=5 columna=Descripcion      (or posicion=14, 1-based)
//   [subinforme nombre=Componentes]             the sections that follow belong to it
//
// One line per item: its kind, then key=value pairs ("quoted" values, "" for a quote)
// and flags. Sizes and positions are millimetres from the section's top left corner,
// inside the page margins (a subreport's: inside its item). Items: texto (texto=),
// parametro (nombre=), campo, suma, cuenta (columna=/posicion=; a cuenta without one
// counts rows), pagina (texto= pattern, "Página {N} de {M}" by default), linea (from
// x,y to x+ancho,y+alto), caja (relleno=#rrggbb), imagen (a BLOB column), subinforme
// (nombre=). Text attributes: fuente, tamano, negrita, cursiva, subrayado, color,
// alinea=izquierda|centro|derecha, ajusta (word wrap; the section grows), formato=
// fecha|entero, decimales=N. Section attributes: alto, columna/posicion (groups),
// nueva-pagina, fondo=#rrggbb. Sums and counts add up the rows of their section's
// scope: the group, the report, or the page (page footer only).
namespace Informes {

enum class Alineacion { Izquierda, Centro, Derecha };

struct Fuente {
    QString familia;
    double tamano = 9;
    bool negrita = false, cursiva = false, subrayado = false;
};

struct Objeto {
    enum class Tipo { Texto, Parametro, Campo, Suma, Cuenta, Pagina, Linea, Caja, Imagen, Subinforme };
    Tipo tipo = Tipo::Texto;
    int linea = 0; // line of the template, for error texts
    double x = 0, y = 0, ancho = 0, alto = 0;
    Fuente fuente;
    Alineacion alinea = Alineacion::Izquierda;
    bool ajusta = false; // word wrap: the item grows downwards
    QColor color = Qt::black;
    QString texto;      // Texto: the text; Pagina: the pattern with {N} and {M}
    QString nombre;     // Parametro: its name; Subinforme: the subreport's name
    QString columna;    // Campo, Suma, Cuenta, Imagen: column name
    int posicion = 0;   // 1-based column number, for columns that share a name
    QString formato;    // "fecha", "entero" or empty
    int decimales = -1; // fixed decimals for numbers; -1 shows them as they are
    double grosor = 0.3;
    QColor relleno; // Caja: fill, invalid for none
};

struct Seccion {
    enum class Tipo {
        EncabezadoInforme,
        EncabezadoPagina,
        EncabezadoGrupo,
        Detalle,
        PieGrupo,
        PiePagina,
        PieInforme
    };
    Tipo tipo = Tipo::Detalle;
    int linea = 0;
    double alto = 0;
    QString columna;          // groups: the column whose change starts a new group
    int posicion = 0;         // or its 1-based position
    bool nuevaPagina = false; // starts on a new page (groups: every group but the first)
    QColor fondo;
    QVector<Objeto> objetos;
};

struct Plantilla {
    QString nombre; // file name, for error texts
    bool horizontal = false;
    double margenIzquierdo = 15, margenSuperior = 12, margenDerecho = 15, margenInferior = 12;
    Fuente fuente{QStringLiteral("Liberation Sans"), 9};
    QVector<Seccion> secciones;
    // Subreports by name, in the order the file defines them.
    QMap<QString, std::shared_ptr<Plantilla>> subinformes;

    double AnchoPagina() const { return horizontal ? 297 : 210; }
    double AltoPagina() const { return horizontal ? 210 : 297; }
    double AnchoUtil() const { return AnchoPagina() - margenIzquierdo - margenDerecho; }
    // Names of the parameters the template (subreports included) uses.
    QStringList Parametros() const;
    // Group levels, outermost first: the column of each (name or position).
    struct Grupo {
        QString columna;
        int posicion = 0;
    };
    QVector<Grupo> Grupos() const;
};

// Reads a template file; raises ErrorTavelo when it is missing or malformed.
Plantilla LeePlantilla(const QString& ruta);
// Parses template text; 'nombre' names it in error texts.
Plantilla AnalizaPlantilla(const QString& texto, const QString& nombre);

} // namespace Informes
