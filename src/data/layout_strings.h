#pragma once

/// Has layouts look their string keys up in `NStringTable`, with "<br>" as a line break. Each `NStringTable::reload`
/// calls this, since layouts are arranged around their texts.
void installLayoutStrings();
