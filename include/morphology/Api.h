#pragma once

/// Marks what the module shares with its host: the interfaces' type information and the exports.
#define MORPHOLOGY_API __attribute__((visibility("default")))
