#pragma once
#include <QVector>
#include <functional>

class QCheckBox;

// The run of the screens that print several reports at once (the diet folder, the annex
// forms): the ticked parts in their fixed order, each opening the shared report result set
// afresh and handing it to its runner, then losing its tick; the result set is closed
// after the last part. The parts form one print run (their previews cascade; in print mode
// without a printer they go into one PDF file, proposed under the screen's caption). An
// error ends the run and reaches the caller: the parts handed over are unticked (and
// written), the failed one and those after it stay ticked, and the result set stays open
// until the next run replaces it. A cancelled file choice ends the run with every tick kept.
namespace Secuencia {

struct Parte {
    QCheckBox* tilde = nullptr;
    std::function<void()> imprime;
};

// Whether any part is ticked.
bool HayTildadas(const QVector<Parte>& partes);
void Imprime(const QVector<Parte>& partes);

} // namespace Secuencia
