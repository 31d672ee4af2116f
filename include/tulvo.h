/* tulvo.h - the C interface of libtulvo: one analysis of a laterally loaded
** pile per call.
** Before a call the caller writes, in the run directory, the run control file
** NAMES.DAT (the names of the input data file, the output report, the plot
** output file and the run message file, the user name and the user company,
** one a line) and M_vs_EI_report_names.txt (the names of the
** moment-curvature files, one a line; it may be empty).
** TGO runs in the process's working directory and must not be called from
** two threads at once. TGO_In_Directory runs in the directory given and may
** be called from many threads at once, each run in a directory of its own.
** Both return the run code below; nothing thrown inside the engine crosses
** this interface. */
#ifndef TULVO_H
#define TULVO_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The interface version a caller passes; any other value returns
** TULVO_RUN_VERSION_MISMATCH before a file is touched. */
#define TULVO_INTERFACE_VERSION 9002

/* Decimal mode: a decimal point (1) or comma (2) in the report and the run
** messages; the plot file always has a decimal point. */
#define TULVO_DECIMAL_POINT 1
#define TULVO_DECIMAL_COMMA 2

/* Run codes. */
#define TULVO_RUN_CLEAN 0                 /* the run ended normally */
#define TULVO_RUN_VERSION_MISMATCH 99     /* interface version not this engine's */
#define TULVO_RUN_INPUT_ERROR_BASE 100    /* 100 + n: input error n */
#define TULVO_RUN_RUNTIME_ERROR_BASE 200  /* 200 + n: runtime error n */
#define TULVO_RUN_MANY_WARNINGS (-300)    /* several warning codes; one alone is returned as it is (< 0) */

int32_t TGO(int32_t InterfaceVersion, int32_t DecimalMode);
int32_t TGO_In_Directory(const char* run_dir, int32_t InterfaceVersion, int32_t DecimalMode);

#ifdef __cplusplus
}
#endif

#endif
