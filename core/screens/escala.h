#pragma once

class QWidget;

// Screen scaling. Windows are laid out for a screen of 800 x 600 pixels; positions are
// pixels here (15 twips each).
namespace ModZelt {

// Fits a window's controls to the real screen, once, at the main window's load: every
// control is scaled by the screen's size against 800 x 600 and, with AgrandaFuente, the
// fonts grow or shrink by the vertical factor in points. Never raises.
void AjustaResolucion(QWidget* ventana);
// The same rule for a given screen size in pixels (tests, and AjustaResolucion itself).
void AjustaResolucion(QWidget* ventana, float anchoPx, float altoPx);

// Keeps a window's layout proportional while the user resizes it, from the size the
// last call recorded in AnchoFormaAnterior / AltoFormaAnterior (twips). Never raises.
void RedimensionaForm(QWidget* ventana);

// Twips to pixels and back, at 15 twips per pixel.
constexpr int Px(double twips) {
    return static_cast<int>(twips / 15.0 + (twips >= 0 ? 0.5 : -0.5));
}
constexpr double Twips(double px) {
    return px * 15.0;
}

} // namespace ModZelt
