"""The art builder and the kits that recipes draw, animate and compose with. See docs/art.md."""
