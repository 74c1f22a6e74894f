#pragma once

// Defines the screens of the daily distribution, replacements and recommendations.
void RegistraPantallasDistribucion();
