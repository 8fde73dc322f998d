#pragma once

#include "engine/types.h"

// How this layer runs the storage engine.

namespace quorvel {

/// Starts the engine with the network type of ProgramSettings, or tells the user why it cannot.
bool InitStorageEngine();

/// How every fileblock is opened. It follows the settings as they were at InitStorageEngine: the engine's network type
/// cannot change while it runs, and a database must be reopened as it was opened.
OpenMode DatabaseOpenMode();

/// Choose the extensions for the engine calls that follow.
void UseDataExtensions();
void UseLayoutExtensions();

/// Shows the engine's latest error with its number and text, and keeps the result state.
void ShowEngineError();

}  // namespace quorvel
