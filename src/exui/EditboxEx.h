// A framed single-line edit box whose content is a GBK text.
//
// Every insertion (typed, pasted or committed by an input method) keeps only
// what comes before its first line break or NUL, and is refused whole when it
// holds a character that GBK cannot hold, so the content is always the text
// shown. Maximum length in GBK bytes (0: none, however long): an insertion
// that would exceed it is cut to the bytes still free, never in the middle of
// a double-byte character; an insertion of which nothing fits is refused.
//
// changed() follows every editing step of the user, whether or not the
// content changed: a typed character, an input-method commit, paste, cut,
// undo, redo, and every Backspace or Delete (also one that removes nothing),
// and any other key of the platform's scheme that changes the text (Ctrl+K,
// Ctrl+U on X11). Copy, select all, cursor moves and setContent() raise
// nothing.
#pragma once

#ifdef _WIN32
#include "exui/win32/EditboxEx.h"
#else
#include "exui/qt/EditboxEx.h"
#endif
