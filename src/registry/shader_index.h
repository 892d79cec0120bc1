#pragma once

/// The looks that the effect service can give to a skeleton or a picture.
enum class ShaderIndex {
  Normal = 0,
  DarkNormal = 1,
  White = 2,
  Fire = 3,
  Ice = 4,
  Poison = 5,
  Gray = 6,
  DarkGray = 7,
  SkillAwaken = 8,
  OutLine = 9,
  NonSelect = 10,
  Berserker = 11,
  Danger = 12,
  Alpha = 13,
  SecondDarkNormal = 14,
  Isometric = 15,
};
