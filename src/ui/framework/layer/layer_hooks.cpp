/*
 * Holds the one shared set of hooks, created at the first call.
 */
#include "ui/framework/layer/layer_hooks.h"

LayerHooks& layerHooks() {
  static LayerHooks hooks;
  return hooks;
}
