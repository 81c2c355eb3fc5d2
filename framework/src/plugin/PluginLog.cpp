/*
 * Defines the "rb.plugin" category that the plug-in code logs through.
 */
#include "plugin/PluginLog.h"

Q_LOGGING_CATEGORY(rbPlugin, "rb.plugin")
