// SPDX-License-Identifier: GPL-3.0-or-later
/* A Weston module that gives a compositor without input devices (the headless backend) the seat
 * with a keyboard and a pointer that every desktop has. Weston's shells give the keyboard focus to a
 * newly shown window through a seat, so with it a client's window becomes active as it would on a
 * desktop; without one no window ever does. The seat never sends a key: the tests press their own.
 *
 *   weston --backend=headless-backend.so --modules=<path>/cortexia-weston-seat.so ...
 */

#include <libweston/libweston.h>
#include <stdlib.h>

/* Exported by libweston for its backends, which declare them in a header it does not install. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *ec, const char *seat_name);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
int weston_seat_init_pointer(struct weston_seat *seat);

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
    (void)argc;
    (void)argv;
    /* Lives as long as the compositor. */
    struct weston_seat *seat = calloc(1, sizeof *seat);
    if (!seat)
        return -1;
    weston_seat_init(seat, compositor, "default");
    if (weston_seat_init_keyboard(seat, NULL) < 0 || weston_seat_init_pointer(seat) < 0)
        return -1;
    return 0;
}
