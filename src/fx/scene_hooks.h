#pragma once

/// Has the effects, the skeletons and the sounds follow `SceneControl`: a scene that goes takes their caches with it,
/// and the battle scene keeps battle sounds from restarting. The app calls this at start-up; safe to run again.
void registerSceneHooks();
