#pragma once

#include "Driver/Driver.h"

// What the driver knows about the two colour-sorting modes.
namespace Drive::Colours {

/// "bolts" and "holes", each with its "colour", and for trays also "tray": the colour of the open one.
Json Describe();
/// Taps the bolts of the stored solution, or else from the top layer down, each layer in the order of its file.
void FillTrays(Driver& game, float pauseSeconds);
/// Until no bolt flies and no tray changes, or the round is over. A full tray can pull the next one's bolts out of the
/// reserve and fill it in turn, so a row of changes may go on for a long time: the patience starts anew each time
/// another tray opens.
void UntilTraysRest(Driver& game);
void SortNuts(Driver& game, float pauseSeconds);

}  // namespace Drive::Colours
