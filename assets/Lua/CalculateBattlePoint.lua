-- The game's formulas: the battle point of a set of stats, and the losses of a replayed battle.
-- Lua 5.1 with the base library only: there is no math, string or table here.

local function clamp(value, low, high)
  if value < low then return low end
  if value > high then return high end
  return value
end

local function round(value)
  local shifted = value + 0.5
  return shifted - shifted % 1
end

-- Battle point -------------------------------------------------------------------------------------------------------

-- What one unit of each stat is worth. The sum is linear, so a piece of equipment is worth the same on every wearer.
local POINTS = {
  [0] = 0.2, -- hit points
  [1] = 5,   -- hit points %
  [2] = 2,   -- least attack
  [3] = 2,   -- greatest attack
  [4] = 6,   -- attack %
  [5] = 3,   -- defence
  [6] = 2,   -- defence %
  [7] = 4,   -- critical chance %
  [8] = 0.2, -- critical damage %
  [9] = 1,   -- critical damage resisted %
  [10] = 5,  -- attack speed %
  [11] = 1,  -- move speed %
  [12] = 4,  -- cool-down saved %
  [13] = 6,  -- life steal %
  [14] = 2,  -- healing %
  [15] = 3,  -- special hit chance %
  [16] = 1,  -- burn resistance %
  [17] = 1,  -- poison resistance %
  [18] = 1,  -- stun resistance %
  [19] = 1,  -- knock-down resistance %
}
local LAST_STAT = 19

local stats = {}

function set_player_affect_value(index, value)
  stats[index] = value
end

function get_player_affect_point()
  local sum = 0
  for index = 0, LAST_STAT do
    sum = sum + POINTS[index] * (stats[index] or 0)
  end
  return sum > 0 and round(sum) or 0
end

-- Replayed battles ---------------------------------------------------------------------------------------------------

-- The server has decided the winner already. These numbers only set how fast the gauges drop; 100 is a whole gauge.
local ATTRIBUTE_EDGE = 0.3   -- the gain of a deck whose every card beats every card of the other
local ABILITY_WEIGHT = 0.1   -- what a player's ability point counts beside the deck's battle point
local EVEN_DAMAGE = 80       -- what each side suffers in an even fight
local EVEN_MORALE_LOSS = 60
local LEAST_LOSS, GREATEST_LOSS = 5, 300

-- Rock (0) beats scissors (1), scissors beat paper (2), and paper beats rock.
local cards = { atk = { [0] = 0, 0, 0 }, def = { [0] = 0, 0, 0 } }

function set_rock_scissors_paper(side, attribute, count)
  cards[side][attribute] = count
end

-- The share, from 0 to 1, of all pairings of cards in which the own card has the better attribute.
local function winning_share(own, other)
  local pairings = (own[0] + own[1] + own[2]) * (other[0] + other[1] + other[2])
  if pairings <= 0 then return 0 end
  return (own[0] * other[1] + own[1] * other[2] + own[2] * other[0]) / pairings
end

local function power(strength, ability, own, other)
  local base = strength + ability * ABILITY_WEIGHT
  if base < 1 then base = 1 end
  return base * (1 + ATTRIBUTE_EDGE * winning_share(own, other))
end

-- The damage and the morale loss of a side that faces `odds` times its own power. Morale gives way sooner.
local function losses(odds)
  return clamp(EVEN_DAMAGE * odds ^ 0.5, LEAST_LOSS, GREATEST_LOSS),
         clamp(EVEN_MORALE_LOSS * odds, LEAST_LOSS, GREATEST_LOSS)
end

function Simple_Battle(attacker_strength, attacker_ability, defender_strength, defender_ability)
  local attacker = power(attacker_strength, attacker_ability, cards.atk, cards.def)
  local defender = power(defender_strength, defender_ability, cards.def, cards.atk)
  attacker_dmg, attacker_morale_dmg = losses(defender / attacker)
  defencer_dmg, defencer_morale_dmg = losses(attacker / defender)
end

-- Checks that the game runs once after loading -------------------------------------------------------------------------

function Get_Battle_Test()
  local weaker, stronger = losses(2), losses(0.5)
  assert(weaker > stronger, "the weaker side must suffer more")
end

function Get_Loading_Test()
  for index = 0, LAST_STAT do
    assert(POINTS[index], "stat " .. index .. " has no worth")
  end
end
