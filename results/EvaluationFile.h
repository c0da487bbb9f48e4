#pragma once

// Saves the evaluation on screen to a text file on the desktop, re-wrapped near eighty columns.
// A failure is reported in a message box naming the file and the reason; nothing else changes.
void SaveEvaluation();
