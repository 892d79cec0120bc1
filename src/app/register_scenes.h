#pragma once

/// Lends `SceneControl` the builder of every scene, and has the services follow the scene changes. Safe to run again.
void registerScenes();
