/* Refuses, with EIO, every rename onto a name whose last component is
   $TAVRUNE_FAIL_RENAME_ONTO; other renames go to the C library. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Stands in front of the C library's rename calls: the three wrappers below share this check,
   which reads the environment anew on each call, and a match makes them return -1 before anything
   on disk moves. With the variable set to prog.asm, a rename onto /tmp/x/prog.asm fails, while one
   onto prog.asm.new goes through. */
static int refused(const char* target) {
  const char* name = getenv("TAVRUNE_FAIL_RENAME_ONTO");
  if (name == NULL || target == NULL) return 0;
  const char* slash = strrchr(target, '/');
  if (strcmp(slash ? slash + 1 : target, name) != 0) return 0;
  errno = EIO;
  return 1;
}

int rename(const char* from, const char* to) {
  if (refused(to)) return -1;
  /* RTLD_NEXT looks past this definition; calling rename by name here would recurse without end. */
  int (*real)(const char*, const char*) = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  return real(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  if (refused(to)) return -1;
  int (*real)(int, const char*, int, const char*) =
      (int (*)(int, const char*, int, const char*))dlsym(RTLD_NEXT, "renameat");
  return real(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
  if (refused(to)) return -1;
  int (*real)(int, const char*, int, const char*, unsigned) =
      (int (*)(int, const char*, int, const char*, unsigned))dlsym(RTLD_NEXT, "renameat2");
  return real(fromFolder, from, toFolder, to, flags);
}
