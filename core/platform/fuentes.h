#pragma once
#include <QFont>
#include <QString>

// Fonts. The screens were laid out for the narrow 8-point Windows sans fonts; on Debian
// every family they name would fall back to the wide DejaVu Sans and cut numbers and
// names. The families map to the metric-compatible Liberation fonts instead.
namespace ModZelt {

// The Liberation family a Windows family maps to; empty for a family that is not mapped.
QString FamiliaEquivalente(const QString& familia);
// The screens' own default: 8-point MS Sans Serif (8.25 points, as it was stored).
QFont FuentePantallas();
// Maps the families and makes FuentePantallas the application font. Needs the
// application object; safe to call again.
void AplicaFuentes();

} // namespace ModZelt
