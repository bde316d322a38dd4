// The record-database engine's reading operations: open a database file,
// count, read and skip its records, close it. The engine keeps one list of
// open databases for the process, with a current database that every
// operation but OpenDatabase and CloseDatabase acts on, and one last result
// code per thread (0 for success, else a negative code of the error table).
// Nothing is cached between calls: counts and fields are read from the file
// each time, each under a byte-range lock that the call gives back.
#pragma once

#include "database/FieldValue.h"
#include "runtime/Text.h"

// sharing 1 to 4 stands for share modes 0 to 3 (others may read and write,
// may write, may read, may do neither). True when the file was opened: it
// is then the last of the open databases and the current one, on record 0.
bool OpenDatabase(const Text& path, const Text& alias = "", bool readOnly = false, int sharing = 1,
                  const Text& password = "");

// The current database's record count as its header holds it now; 0 when
// there is no current database or the count cannot be read.
int CountRecords();

// A field of the current record: by name (ASCII case ignored, first match in
// file order) or by 1-based number. A failed read gives the kind's empty value;
// no current database or no such field ends the program.
FieldValue ReadField(const Text& name);
FieldValue ReadField(int number);

// Moves the current record by n (backwards when negative); true when it
// moved or n is 0.
bool SkipRecords(int n = 1);

// Closes the database the name designates (alias, default name, full path);
// an empty name designates the current database. Unknown names do nothing.
void CloseDatabase(const Text& name);

// The calling thread's last result code.
int DatabaseLastError();

// The error table's text for a code; "未知错误" outside the table.
Text DatabaseErrorText(int code);

// The orderly end: closes every open database, oldest first.
void CloseAllDatabases();
