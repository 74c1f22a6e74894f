#pragma once

// Qt's own dialogs (print, page setup, file, colour) and the texts of its widgets speak
// Spanish: Qt's Spanish translation, loaded once into the application. False when the
// translation is not installed (qt6-translations-l10n).
namespace ModZelt {
bool CargaTraduccionQt();
} // namespace ModZelt
