/* consumer.c - a C program built against an installed Tulvo: it runs the
** analysis prepared in the run directory given, once through
** TGO_In_Directory and once through TGO in that directory, and prints the
** two run codes. Exit 0 when both runs ended normally. */
#include <stdio.h>
#include <unistd.h>

#include <tulvo.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: consumer RUN_DIR\n");
    return 2;
  }
  const int32_t in_dir = TGO_In_Directory(argv[1], TULVO_INTERFACE_VERSION, TULVO_DECIMAL_POINT);
  if (chdir(argv[1]) != 0) return 2;
  const int32_t here = TGO(TULVO_INTERFACE_VERSION, TULVO_DECIMAL_POINT);
  const int32_t refused = TGO(TULVO_INTERFACE_VERSION + 1, TULVO_DECIMAL_POINT);
  printf("%d %d %d\n", (int)in_dir, (int)here, (int)refused);
  return in_dir == TULVO_RUN_CLEAN && here == TULVO_RUN_CLEAN && refused == TULVO_RUN_VERSION_MISMATCH ? 0 : 1;
}
