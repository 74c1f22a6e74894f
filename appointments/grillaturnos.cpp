/*
 * Turns a laid-out day into grid contents: MuestraDiaTurnos resets the grid through
 * IniciaGrillaTurnos, then copies texts and paints colours row by row. The layout is decided
 * beforehand in DiaTurnos; here it is only drawn.
 */
#include "appointments/grillaturnos.h"

#include "core/screens/flexgrid.h"
#include "core/screens/listas.h"

namespace Turnos {

void IniciaGrillaTurnos(FlexGrid* grilla, const std::array<int, ColumnasTurno>& anchos) {
    grilla->Rows(2);
    grilla->Clear();
    grilla->FormatString(FormatoGrillaTurnos());
    const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignVCenter;
    static const bool centrada[ColumnasTurno] = {true, true, true, false, false, false,
                                                 true, true, true, false, false};
    for (int c = 0; c < ColumnasTurno; ++c) {
        grilla->ColWidth(c, anchos[c]);
        grilla->ColAlignment(c, centrada[c] ? centro : izquierda);
    }
}

void MuestraDiaTurnos(FlexGrid* grilla, const DiaTurnos& dia) {
    grilla->Redraw(false);
    IniciaGrillaTurnos(grilla, dia.anchos);
    grilla->Rows(1 + dia.filas.size());
    for (int i = 0; i < dia.filas.size(); ++i) {
        const FilaTurno& f = dia.filas.at(i);
        // Row 0 is the header, so the day's row 0 lands in grid row 1.
        const int fila = i + 1;
        for (int c = 0; c < ColumnasTurno; ++c)
            if (!f.celdas[c].isEmpty()) grilla->TextMatrix(fila, c, f.celdas[c]);
        // The order of painting matters: the row's shade goes first, then the absence colour over
        // the patient's columns and the overbooking colour on the hour, so the later ones stay
        // visible.
        if (f.sombra != 0) ModZelt::PintaFilaTurno(f.sombra, grilla, fila);
        if (f.noAsistio)
            for (int c = colDocumento; c <= colObservaciones; ++c)
                grilla->EstableceFondo(fila, c, ColorNoAsistio);
        if (f.sobreturno) grilla->EstableceFondo(fila, colHora, ColorSobreturno);
    }
    if (dia.fin == FinDia::Completo) grilla->Row(1);
    // Drawn again even when the layout stopped early, so the grid never stays frozen.
    grilla->Redraw(true);
}

} // namespace Turnos
