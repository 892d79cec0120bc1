#pragma once

/// Has layouts look their string keys up in `NStringTable`, with "<br>" as a line break. Call it again after the table
/// is reloaded, since layouts are arranged around their texts.
void installLayoutStrings();
