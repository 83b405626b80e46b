#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The run window in the page on a laptop's screen, 1366 x 768, where the form's size is
larger than the page: opened from the keyboard (Shift+F10 on an output field), it stands
within the page with its buttons working, and leaves the main window's first row of fields
in view, where a click brings the main window back. Opened again after that, twice, it
comes forward as it first opened, title bar and strip included. Its player plays on the
page's own timer and stops when paused, and a moment typed into it is shown.

usage: run_window_page_test.py BUILD-WEB-FOLDER"""

import asyncio
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
from page_test import middle, until  # noqa: E402

WIDTH, HEIGHT = 1366, 768
# How much of the main window stays in view above the run window.
STRIP = 96
# «Копировать таблицу» at the run window's lower right, the picture of the shop beside the
# table and the player's moment in minutes above it, as the page draws them on this screen.
COPY_TABLE_BUTTON = (1149, 748)
SHOP_PICTURE = (820, 250)
MOMENT_FIELD = (1180, 164)


def differing(a, b, box):
    return sum(1 for p, q in zip(a.crop(box).getdata(), b.crop(box).getdata()) if p != q)


async def run_window_fits(page, check):
    await page.type_into('edt1', '6')
    await page.type_into('edt2', '5')
    await page.type_into('edt8', '10')
    await page.press_button()
    await page.session.click(*middle('edt3'))
    await page.drawn()
    main_window = await page.shot('laptop-main-window')

    # Shift+F10 opens the field's menu; its first item the run window.
    await page.session.key('F10', 'F10', 121, '', 8)
    await page.drawn()
    await page.session.key('ArrowDown', 'ArrowDown', 40)
    await page.enter()
    await page.drawn()
    image = first = await page.shot('laptop-run-window')
    strip = (0, 0, WIDTH, STRIP)
    check(differing(image, main_window, strip) == 0, 'the main window\'s first row of fields stays in view')
    below = (0, STRIP, WIDTH, HEIGHT)
    check(differing(image, main_window, below) > WIDTH * (HEIGHT - STRIP) // 2, 'the run window covers the rest')

    await page.ctrl('a')
    table = (await page.copied('the run window\'s table')).splitlines()
    check(len(table) == 74, 'the run window\'s table holds the header and 73 customers', repr(table[:2]))
    await page.clear_clipboard()
    await page.session.click(*COPY_TABLE_BUTTON)
    copied = (await until('the table from «Копировать таблицу» on the clipboard', page.clipboard)).splitlines()
    check(copied == table, '«Копировать таблицу», at the page\'s lower right, copies the table', repr(copied[:2]))

    # The player: a click on the picture of the shop gives it the keys; Space plays on the
    # page's timer, so that the page keeps changing; Space again pauses, and the page
    # stands still.
    await page.click(*SHOP_PICTURE)
    paused = await page.drawn()
    await page.session.key(' ', 'Space', 32, ' ')
    await page.shot_when('laptop-player-playing', 'the player to play',
                         lambda image: differing(image, paused, below) > 0)
    await page.session.key(' ', 'Space', 32, ' ')
    stopped = await page.drawn()
    await asyncio.sleep(0.5)
    check(differing(await page.drawn(), stopped, below) == 0, 'the paused player changes nothing')
    # A moment typed into its field is shown.
    await page.click(*MOMENT_FIELD)
    shown = {}
    for moment in ('63', '252'):
        await page.ctrl('a')
        await page.session.type(moment)
        await page.enter()
        shown[moment] = await page.shot('laptop-player-' + moment)
    check(differing(shown['63'], shown['252'], below) > 1000, 'a typed moment moves the player')
    check(differing(shown['252'], stopped, below) > 1000, 'the typed moment is not the paused one')

    # A click on the main window's strip brings it back whole.
    await page.session.click(*middle('edt1'))
    await page.drawn()
    image = await page.shot('laptop-main-window-back')
    changed = differing(image, main_window, (0, 0, WIDTH, HEIGHT))
    check(changed < WIDTH * HEIGHT // 100, 'a click on the strip brings the main window back',
          f'{changed} pixels differ from the main window')

    # Opened again from the menu while it is open behind the main window, it comes
    # forward as it first opened: its title bar and close button, the strip above it.
    for time in ('second', 'third'):
        await page.session.click(*middle('edt3'))
        await page.drawn()
        await page.session.key('F10', 'F10', 121, '', 8)
        await page.drawn()
        await page.session.key('ArrowDown', 'ArrowDown', 40)
        await page.enter()
        again = await page.shot(f'laptop-run-window-{time}')
        check(differing(again, main_window, (0, 0, WIDTH, STRIP)) == 0,
              f'opened a {time} time, the run window leaves the main window\'s strip in view')
        check(differing(again, first, (0, STRIP, WIDTH, STRIP + 24)) == 0,
              f'opened a {time} time, the run window has its title bar where it first had it')
        await page.session.click(*middle('edt1'))
        await page.drawn()


async def main(folder):
    page_test.WIDTH, page_test.HEIGHT = WIDTH, HEIGHT
    return await page_test.drive(folder, lambda page, server, check: run_window_fits(page, check))


if __name__ == '__main__':
    sys.exit(asyncio.run(main(sys.argv[1])))
