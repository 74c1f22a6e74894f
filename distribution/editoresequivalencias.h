#pragma once
#include "core/screens/formularioequivalencias.h"

// What the line household-measure editors of a daily distribution and of a replacement list
// share: one window built twice, whose grid has five columns (the food, its name, the
// amount, the household text and a hidden second key) and 240 twips for each line a name
// wraps into. Each member adds its own table, query, key, written rows and background.
DefinicionEquivalencias DefinicionEditorLineas(const QString& nombre, const QString& formato);
