/* zelko98: the computer opponent of Kelvara.
 *
 * A random player with a few shape rules. The library keeps only the state
 * of its random generators between calls; it is not re-entrant and is meant
 * to be called from one thread, one call at a time. */
#ifndef ZELKO98_H
#define ZELKO98_H

#if defined(__GNUC__)
#define ZELKO98_API __attribute__((visibility("default")))
#else
#define ZELKO98_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Picks the computer's next move.
 *
 * board holds size pointers to size ints, indexed board[x][y] with x the
 * column from the left and y the row from the top; 0 empty, 1 Black,
 * -1 White. *x and *y carry the previous move in and the chosen point out.
 * strength, seconds and moveCount are accepted and not used.
 *
 * Returns 0 with the move stored through x and y, or -1 when the engine
 * resigns; the resign message has then been shown and *x, *y must be
 * ignored. A size below 1 or a null board, x or y returns -1 at once,
 * without a message and without touching memory. */
ZELKO98_API int zelkoNextMove(int strength, int seconds, int size, int** board, int moveCount,
                              int* x, int* y);

/* Shows text in the library's message box; returns 0. */
ZELKO98_API int zeltest(const char* text);

/* Receives every message the library shows. title is "zelko98"; both texts
 * are only valid during the call. The handler must not return before the
 * user has seen the text (a modal box in the program). */
typedef void (*ZelkoMessageHandler)(const char* title, const char* text, void* context);

/* Registers the message handler (null restores the default, which writes
 * "zelko98: <text>" and a line feed to standard error). */
ZELKO98_API void zelkoSetMessageHandler(ZelkoMessageHandler handler, void* context);

/* Restarts the random generators from seed, as loading does from the
 * current time. For tests only: the program never calls it. */
ZELKO98_API void zelkoSeed(unsigned int seed);

#ifdef __cplusplus
}
#endif

#endif
