/*
 * Computes the indices from the grid's texts and gives each result its class and marker. Calculo
 * gathers the measurements first, then walks the formula rows from top to bottom, writing each
 * value as rounded text. EvaluaResultado reads that text back, so a class is decided by the figure
 * on display and not by the unrounded one. The body-fat row depends on the body-mass index found
 * earlier in the same pass, which makes the order of the rows matter.
 */
#include "anthropometry/indices.h"

#include "core/database/numeros.h"

#include <limits>

namespace Antropometria {

namespace {

// Band edges, in tenths and hundredths.
constexpr Decimal4 Decimas(std::int64_t n) {
    // A Decimal4 counts ten-thousandths, so 185 tenths are 185000 units, exactly 18.5.
    return Decimal4::DeUnidades(n * 1000);
}
constexpr Decimal4 Centesimas(std::int64_t n) {
    return Decimal4::DeUnidades(n * 100);
}

// A computed figure as the grid shows it: rounded to the decimals, an exact half to the
// even digit, in the plain form.
QString Redondeado(double valor, int decimales) {
    return Decimal4::RedondeaDouble(valor, decimales).Texto();
}

// 'texto' points to a string literal, so it stays valid for the whole run and needs no owner.
struct Clase {
    const char* texto;
    Marca marca;
};

void Pone(FilaFormula& fila, const Clase& c) {
    fila.resultado = QString::fromUtf8(c.texto);
    fila.marca = c.marca;
}

// Zero stands for no value and clears class and marker. The edges are tested in rising order and
// each belongs to the band above: 24.9 is "Peso Normal", 25 is "Sobrepeso".
Clase ClaseIMC(Decimal4 v) {
    if (v.EsCero()) return {"", Marca::Quita};
    if (v < Decimas(185)) return {"Bajo Peso", Marca::Amarilla};
    if (v < Decimas(250)) return {"Peso Normal", Marca::Verde};
    if (v < Decimas(300)) return {"Sobrepeso", Marca::Naranja};
    if (v < Decimas(350)) return {"Obesidad 1º", Marca::Roja};
    if (v < Decimas(400)) return {"Obesidad 2º", Marca::Roja};
    return {"Obesidad Mórbida", Marca::Roja};
}

// The ratio falls as the wrist grows, so high values mean a small frame. Both edges count as
// "Mediana": 9.6 to 10.4 for a man, 10.1 to 11 for a woman.
const char* ClaseContextura(Decimal4 v, bool varon) {
    if (v.EsCero()) return "";
    if (v > (varon ? Decimas(104) : Decimas(110))) return "Pequeña";
    if (v >= (varon ? Decimas(96) : Decimas(101))) return "Mediana";
    return "Grande";
}

Clase ClasePesoIdeal(Decimal4 v) {
    if (v.EsCero()) return {"", Marca::Quita};
    if (v < Decimas(750)) return {"Desnutrición Severa", Marca::Amarilla};
    if (v < Decimas(850)) return {"Desnutrición Moderada", Marca::Amarilla};
    if (v < Decimas(900)) return {"Desnutrición Leve", Marca::Amarilla};
    if (v < Decimas(1100)) return {"Normal o Estandar", Marca::Verde};
    if (v < Decimas(1200)) return {"Sobrepeso", Marca::Naranja};
    if (v < Decimas(1400)) return {"Obesidad 1º", Marca::Roja};
    if (v < Decimas(1800)) return {"Obesidad 2º", Marca::Roja};
    return {"Obesidad Mórbida", Marca::Roja};
}

// The limit itself is not obesity: a man at 25 gets the green class, at 25.1 the red one. Zero has
// no class of its own here.
Clase ClaseMasaGrasa(Decimal4 v, bool varon) {
    if (v > (varon ? Decimas(250) : Decimas(300))) return {"Obesidad", Marca::Roja};
    return {"No presenta Obesidad", Marca::Verde};
}

// Unlike the other scales, 20 still belongs to the lower band, while 30 already belongs to the
// upper one.
Clase ClaseSobrepeso(Decimal4 v) {
    if (v <= Decimal4(0)) return {"No Presenta", Marca::Verde};
    if (v <= Decimas(200)) return {"Sobrepeso", Marca::Naranja};
    if (v < Decimas(300)) return {"Obesidad Media", Marca::Roja};
    return {"Obesidad Grave", Marca::Roja};
}

const char* ClaseCinturaCadera(Decimal4 v, bool varon) {
    if (v > (varon ? Centesimas(95) : Centesimas(85))) return "Obesidad Androide";
    if (v < (varon ? Centesimas(75) : Centesimas(70))) return "Obesidad Ginoide";
    return "Generalizada";
}

// The key in a grid's column 0; none when it holds no whole number.
std::optional<qint64> Clave(const QString& texto) {
    // The int limits make the later cast to int in Calculo lossless.
    return ModZelt::LeeEntero(texto, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

} // namespace

Decimal4 LeeValor(const QString& texto) {
    return Decimal4::Lee(texto).value_or(Decimal4());
}

QString LetraSexo(const QString& sexo) {
    return sexo == QLatin1String("VARON") ? QStringLiteral("V") : QStringLiteral("M");
}

// EvaluaResultado compares against these same texts; a code changed here must change there too.
QString CodigoFormula(int id) {
    switch (id) {
    case AntroFormulaIMC:
        return QStringLiteral("IMC");
    case AntroFormulaCC:
        return QStringLiteral("CC");
    case AntroFormulaPI:
        return QStringLiteral("%PI");
    case AntroFormulaMG:
        return QStringLiteral("%MG");
    case AntroFormulaSobre:
        return QStringLiteral("%Sobre");
    case AntroFormulaPCP:
        return QStringLiteral("PCP");
    case AntroFormulaRCC:
        return QStringLiteral("RCC");
    default:
        return {};
    }
}

void EvaluaResultado(FilaFormula& fila, const QString& codigo, const QString& sexo) {
    const bool varon = LetraSexo(sexo) == QLatin1String("V");
    const Decimal4 v = LeeValor(fila.valor);
    if (codigo == QLatin1String("IMC")) {
        Pone(fila, ClaseIMC(v));
    } else if (codigo == QLatin1String("CC")) {
        // Frame size and waist-hip ratio write only the class and leave the marker as it was.
        fila.resultado = QString::fromUtf8(ClaseContextura(v, varon));
    } else if (codigo == QLatin1String("%PI")) {
        Pone(fila, ClasePesoIdeal(v));
    } else if (codigo == QLatin1String("%MG")) {
        Pone(fila, ClaseMasaGrasa(v, varon));
    } else if (codigo == QLatin1String("%Sobre")) {
        const Clase c = ClaseSobrepeso(v);
        Pone(fila, c);
        // A weight below the ideal gives a negative percentage, which is shown as 0: 60 kg against
        // 70 gives -14.3, then "0".
        if (c.marca == Marca::Verde) fila.valor = QStringLiteral("0");
    } else if (codigo == QLatin1String("RCC")) {
        fila.resultado = QString::fromUtf8(ClaseCinturaCadera(v, varon));
    }
}

// The rows and labels are taken by value, so the caller's own stay untouched if a calculation
// throws.
Pasada Calculo(const QVector<FilaDato>& datos, const Paciente& paciente, QVector<FilaFormula> formulas,
               Etiquetas etiquetas) {
    etiquetas.sexo = LetraSexo(paciente.sexo);
    const bool varon = etiquetas.sexo == QLatin1String("V");

    // The measurements; a later row of a datum overwrites an earlier one.
    Decimal4 peso, talla, muneca, habitual, cintura, cadera;
    for (const FilaDato& d : datos) {
        const auto id = Clave(d.id);
        if (!id) continue;
        const Decimal4 v = LeeValor(d.valor);
        switch (*id) {
        case AntroDatoPeso:
            peso = v;
            etiquetas.peso = v.Texto();
            break;
        case AntroDatoTalla:
            talla = v;
            etiquetas.talla = v.Texto();
            break;
        case AntroDatoMuneca:
            muneca = v;
            break;
        case AntroDatoPesoHabitual:
            habitual = v;
            break;
        case AntroDatoCintura:
            cintura = v;
            break;
        case AntroDatoCadera:
            cadera = v;
            break;
        default:
            break;
        }
    }
    const Decimal4 ideal = LeeValor(paciente.pesoIdeal);
    const double edad = static_cast<double>(ModZelt::LeeEntero(paciente.edad, -100000, 100000).value_or(0));
    const Decimal4 cero;

    // The running body-mass index: the rounded one of this pass's "IMC" row.
    Decimal4 indice;
    // An "%MG" row placed above the "IMC" row would find the index still at 0 and keep its old
    // value.
    for (FilaFormula& f : formulas) {
        const auto id = Clave(f.id);
        if (!id) continue;
        const QString codigo = CodigoFormula(static_cast<int>(*id));
        switch (*id) {
        case AntroFormulaIMC:
            if (talla > cero) {
                // The height squared in fixed point, the rest in double precision.
                const Decimal4 cuadrado = talla * talla;
                // The height is in centimetres, hence the 10000: 70 kg at 175 cm is 70 / 3.0625,
                // rounded to 22.9.
                f.valor = Redondeado(peso.ADouble() / (cuadrado.ADouble() / 10000.0), 1);
                indice = LeeValor(f.valor);
                etiquetas.imc = indice.Texto();
            }
            EvaluaResultado(f, codigo, paciente.sexo);
            break;
        case AntroFormulaCC:
            // Without a wrist measurement the cell is emptied, where the body-mass index would
            // keep its old value.
            f.valor = muneca > cero ? Redondeado(talla.ADouble() / muneca.ADouble(), 1) : QString();
            EvaluaResultado(f, codigo, paciente.sexo);
            break;
        case AntroFormulaPI:
            if (ideal > cero) f.valor = Redondeado(peso.ADouble() / ideal.ADouble() * 100.0, 1);
            EvaluaResultado(f, codigo, paciente.sexo);
            break;
        case AntroFormulaMG:
            if (indice > cero) {
                // With an index of 22.9 at age 30 the base is 27.48 + 6.9 = 34.38, giving 18.2 for
                // a man and 29 for a woman.
                const double base = 1.2 * indice.ADouble() + 0.23 * edad;
                f.valor = Redondeado(varon ? base - 10.8 - 5.4 : base - 5.4, 1);
            }
            EvaluaResultado(f, codigo, paciente.sexo);
            break;
        case AntroFormulaSobre:
            if (ideal > cero) f.valor = Redondeado((peso - ideal).ADouble() / ideal.ADouble() * 100.0, 1);
            EvaluaResultado(f, codigo, paciente.sexo);
            break;
        case AntroFormulaPCP:
            // The loss is relative to the usual weight: from 80 to 76 kg is 5. A gain comes out
            // negative.
            f.valor = habitual > cero
                          ? Redondeado((habitual - peso).ADouble() / habitual.ADouble() * 100.0, 1)
                          : QStringLiteral("0");
            f.resultado = QStringLiteral("Ver tabla de valores");
            break;
        case AntroFormulaRCC:
            // When either girth is absent the row is left whole, its old class included. A ratio
            // of 0.9 is "Generalizada" for a man but "Obesidad Androide" for a woman.
            if (cintura > cero && cadera > cero) {
                f.valor = Redondeado(cintura.ADouble() / cadera.ADouble(), 2);
                EvaluaResultado(f, codigo, paciente.sexo);
            }
            break;
        default:
            break;
        }
    }
    return {formulas, etiquetas};
}

} // namespace Antropometria
