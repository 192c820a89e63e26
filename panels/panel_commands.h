#pragma once
// The Translate of every panel, and the numeric style and slot switches. Each hands its color to
// the refresh only through the RGB texts, written in the current style, and ends by running it.
// Like the refresh they throw OverflowError at a limit; the window and the command line run
// them through the command guard (command_guard.h) or drop what they worked on.

#include "panels/color_state.h"
#include "platform/message_box.h"

namespace tintwright {

// The Click of the panel's Translate button (ComputeRGB, ComputeHSV ... ComputeHTML), one
// handler for every row of the panel table: reads the panel's fields by their rules, converts
// with the row's hand-over, writes the result into the fields of the panel it hands to (RGB, or
// CMY for CMYK) and runs that panel's Translate, which ends in the refresh. RGB's Translate is
// the refresh itself. A panel that refuses what it read (HTML's length) shows its refusal in an
// error box in `box` and changes nothing.
void Translate(ColorState state, platform::MessageBox& box, FieldArray panel);

// Run after the selection has moved, once per change of the selected element: the style switch
// converts the RGB texts from the style just left to the one now selected, so running it for
// an element that was already selected would convert them a second time. `index` is unused.
// Both ways round to the nearest (halves to even), so the color stays as it was: a unit value
// becomes its nearest byte, and a byte shown as a unit value comes back as that byte.
void NumberStyle_Click(ColorState state, int index);
// Loads slot `index` (0 Inner, 1 Outer) into the RGB fields and runs the refresh.
void ColorOption_Click(ColorState state, int index);

}  // namespace tintwright
