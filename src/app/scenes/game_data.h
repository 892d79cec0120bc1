#pragma once

// What the start-up scenes load, each list in the order that later entries rely on.

/// Every static table, and what is worked out from them.
void loadTables();
/// For the login scene: the managers that every later scene needs.
void loadCommonManagers();
/// For the loading scene's worker thread. Nothing else touches these managers meanwhile.
void loadHeavyManagers();
/// For the loading scene, on the game thread, once the worker is done.
void loadRemainingManagers();
