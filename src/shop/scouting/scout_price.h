#pragma once

/// The gems of a premium scout of a card of that rarity (0 to 3) and stars (1 to 6), worked out in single precision
/// as the server does: an SR of four stars costs 909. Nothing (0) outside those ranges.
[[nodiscard]] int premiumScoutPrice(int rarity, int stars);
