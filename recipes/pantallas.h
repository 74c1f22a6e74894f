#pragma once

// Defines the screens of the recipes and weekly menus.
void RegistraPantallasRecetas();
