/*
 * Builds the two fixed reference tables, activity and injury, and hands them out by constant
 * reference. Texts go through T and numbers through V, so what a link shows and the value it gives
 * back are written separately and must be kept in step by hand. Both tables are built on the first
 * call and stay in memory until the program ends, so references and row positions remain valid.
 */
#include "energy/factores.h"

namespace Factores {

namespace {

// The parsed value is taken without a check, so the literal must be a number written with a dot:
// "1.3", not the "1,3" of the shown text.
Decimal4 V(const char* punto) {
    return *Decimal4::LeePunto(QString::fromLatin1(punto));
}

// The literals carry accents and ñ, so this source has to stay saved as UTF-8.
QString T(const char* texto) {
    return QString::fromUtf8(texto);
}

} // namespace

const QVector<Actividad>& TablaActividad() {
    static const QVector<Actividad> tabla = [] {
        const struct {
            const char* actividad;
            const char* descripcion;
            const char* faHombre;
            const char* faMujer;
            const char* valorHombre;
            const char* valorMujer;
            const char* porcentaje;
        } filas[] = {
            {"Muy leve",
             "Actividades en posición sentada y de pie, sedentaria. Pintar, manejar, trabajo de laboratorio, "
             "oficinista, coser, planchar, cocinar, etc",
             "1,3", "1,3", "1.3", "1.3", "30"},
            {"Leve",
             "Actividades de pie en ambientes cerrados y templado a la intemperie sin mayor desgaste: "
             "caminata "
             "moderada, trabajos en cocheras, trabajos electricos, carpinteria, trabajos en restaurantes, "
             "trabajo "
             "de limpieza, cuidado de los niños, docentes, etc",
             "1,6", "1,5", "1.6", "1.5", "50"},
            {"Moderada",
             "Actividades al aire libre con bastante desgaste, camita intensa, llevar una carga, ciclisto, "
             "esquiar, tenis, bailar, etc",
             "1,7", "1,6", "1.7", "1.6", "75"},
            {"Intensa",
             " Actividades a al intemperie con intenso desgaste, caminata en pendiente hacia arriba, tala de "
             "arboles, excavaciçon manual intensa, portuarios, basquet, fútbol, rugby, etc",
             "2,1", "1,9", "2.1", "1.9", "100"},
        };
        QVector<Actividad> t;
        // One source row gives two entries, the man's and then the woman's: row k lands at 2k and
        // 2k + 1. "Moderada" is row 2, so entry 4 holds 1.7 for "H" and entry 5 holds 1.6 for "M".
        for (const auto& f : filas) {
            t.append(
                {T(f.actividad), T(f.descripcion), T("H"), T(f.faHombre), T(f.porcentaje), V(f.valorHombre)});
            t.append(
                {T(f.actividad), T(f.descripcion), T("M"), T(f.faMujer), T(f.porcentaje), V(f.valorMujer)});
        }
        return t;
    }();
    return tabla;
}

const QVector<Injuria>& TablaInjuria() {
    static const QVector<Injuria> tabla = {
        {T("Desnutrición leve - Ayuno"), T("0,70 - 1,00"), T("-"), V("0.70")},
        {T("Cirugia no complicada"), T("1,00 - 1,05"), T("10"), V("1.00")},
        {T("Trauma Leve"), T("1,05 - 1,25"), T("20 - 30"), V("1.05")},
        {T("Infección y trauma moderano"), T("1,25 - 1,30"), T("20 - 50"), V("1.25")},
        {T("Sepsis severa y politraumáticos"), T("1,30 - 1,55"), T("20 - 60"), V("1.30")},
        {T("10 % SCQ"), T("1,25"), T("40 - 100"), V("1.25")},
        {T("20 % SCQ"), T("1,5"), QString(), V("1.5")},
        {T("30 % SCQ"), T("1,70"), QString(), V("1.7")},
        {T("40 % SCQ"), T("1,85"), QString(), V("1.85")},
        {T("50 % SCQ +"), T("2,00"), QString(), V("2.00")},
    };
    return tabla;
}

} // namespace Factores
