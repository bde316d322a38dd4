// Writes one version of the rewrite tests' database with a memo file over
// the one there (RewriteVersions.h), as make_catalogue replaces a catalogue:
//   db_rewriter <path> <password> <records> <version>
// Exits 1 with the writer's reason when it could not.
#include "RewriteVersions.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 5 || std::string(argv[4]).size() != 1) {
    std::fprintf(stderr, "usage: db_rewriter <path> <password> <records> <version>\n");
    return 2;
  }
  std::string why;
  if (!dbwriter::WriteDatabase(MemoDatabase(argv[4][0], std::stoi(argv[3]), argv[2]), argv[1], &why)) {
    std::fprintf(stderr, "db_rewriter: %s\n", why.c_str());
    return 1;
  }
  return 0;
}
