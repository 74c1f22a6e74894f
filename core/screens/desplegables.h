#pragma once

namespace ModZelt {

// Every pick list of the program, however a screen made it, shows the start of its texts:
// its drop-down list is as wide as its widest entry (up to the screen's width, kept on
// the screen) and cuts a text still too long at its end, never in its middle; and a list
// that takes typing shows the start of its text while it does not have the focus (a text
// the program puts in, or the one left when the focus leaves). Set once for the whole
// application, at start; calling it again changes nothing.
void PreparaDesplegables();

} // namespace ModZelt
