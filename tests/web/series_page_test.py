#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The series window in the page: opened from an output field's menu with bounds 10 and 10,
a series of 1000 runs with seed 2024 shows the figures the desktop shows for that seed and
copies its table; a click on «Отменить» at once after a series of a million runs starts
stops it with the figures shown before left as they were; a series of a million runs shows
its progress, goes on drawing it and ends with its own figures; closing the window gives
the main window back.

The series window is found by its title bar wherever it stands, and its controls from its
frame: the table's first cell and the seed field from its top left, «Копировать таблицу»
from its bottom left, the progress bar and the cancel button from its lower right. It
leaves the main window's fields in view; the menus of its fields open and close again.

usage: series_page_test.py BUILD-WEB-FOLDER"""

import asyncio
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
from page_test import INPUTS, close_box, covered, differing, menu_opens, middle, one_window, place, until  # noqa: E402

WIDTH, HEIGHT = 1600, 1000
# From the window's frame (see page_test.place): the first cell of the figures' table (the
# mean wait), the seed field, «Число прогонов» and «Копировать таблицу»; the row of the
# progress bar and the cancel button, the button's middle from the frame's right.
FIRST_CELL = (163, 196)
SEED_FIELD = (282, 67)
COPY_TABLE_BUTTON = (82, -56)
PROGRESS_ROW = -26
CANCEL_FROM_RIGHT = -69
RUNS_FIELD = (150, 131)
frame = None
# What the desktop shows for bounds 10 and 10, seed 2024 and 1000 runs: the wait's cells,
# by column from the first; and the copied table's row of the wait, with four decimals.
SHOWN = [(0, '16,19\u00a0мин'), (2, '1,12'), (3, 'от 15,55 до 16,82\u00a0мин'), (6, '16,04\u00a0мин')]
COPIED_WAIT = ['Время в очереди', '1000', '16,1859', '10,2392']


def progress_fill(image):
    """How much of the progress bar is filled, in pixels of its highlight colour, which is
    blue; 0 where no bar shows."""
    row = place(frame, (0, PROGRESS_ROW))[1]
    return sum(1 for x in range(frame[0], frame[2]) if (lambda r, g, b: b > r + 60)(*image.getpixel((x, row))))


def cell_drawn(image):
    """Whether the figures' first cell shows text: dark pixels in its row."""
    x, y = place(frame, FIRST_CELL)
    return any(max(image.getpixel((x + dx, y + dy))) < 100 for dx in range(-40, 40) for dy in (-2, 0, 2))


async def cell(page, column):
    """The text of the wait's cell `column`, as the table shows it: the first cell chosen
    with the mouse, the arrows to the column, the cell copied."""
    await page.click(*place(frame, FIRST_CELL))
    for _ in range(column):
        await page.session.key('ArrowRight', 'ArrowRight', 39)
    return await page.copied(f'the cell {column} of the wait')


async def run_series(page, runs):
    """`runs` typed into «Число прогонов» and «Провести серию» pressed, from the seed field."""
    await page.click(*place(frame, SEED_FIELD))
    for _ in range(2):  # the tabs, then the number of runs
        await page.session.key('Tab', 'Tab', 9)
    await page.ctrl('a')
    await page.session.type(str(runs))
    await page.session.key('Tab', 'Tab', 9)
    await page.session.key(' ', 'Space', 32, ' ')


async def series_window(page, check):
    global frame
    await page.type_into('edt1', '10')
    await page.type_into('edt2', '10')
    await page.click(*middle('edt3'))
    main_window = await page.shot('series-main-window')

    # Shift+F10 opens the field's menu; with no run made yet its first item is disabled,
    # and the next one, «Серия прогонов…», opens the series window with the seed field
    # focused.
    await page.session.key('F10', 'F10', 121, '', 8)
    await page.session.key('ArrowDown', 'ArrowDown', 40)
    await page.enter()
    image = await page.shot_when('series-window', 'the series window to show',
                                 lambda image: one_window(image) is not None)
    frame = one_window(image)
    print(f'the series window stands at {frame}')
    # Too high to stand below the output fields on this screen, it stands below the inputs
    # and the button.
    hidden = covered(main_window, image, INPUTS)
    check(not hidden, 'the series window leaves the main window\'s inputs and button in view',
          f'{hidden} covered')
    # The menus of its fields open without waiting and close on Escape; the seed field keeps
    # the keyboard after.
    await menu_opens(page, check, 'the seed field\'s menu', 'series-seed-menu',
                     lambda: page.click(*place(frame, SEED_FIELD), button='right'))
    runs = place(frame, RUNS_FIELD)
    await menu_opens(page, check, 'the runs field\'s menu', 'series-runs-menu',
                     lambda: page.click(*runs, button='right'))
    await page.click(*place(frame, SEED_FIELD))
    await page.session.type('2024')
    await run_series(page, 1000)
    # The series has ended once its progress bar is gone and its figures are drawn, however
    # many slices of the event loop it took.
    await page.shot_when('series-ended', 'the series of 1000 runs to end',
                         lambda image: progress_fill(image) == 0 and cell_drawn(image))
    for column, expected in SHOWN:
        text = await cell(page, column)
        check(text == expected, f'the series shows {expected}', repr(text))
    await page.shot('series-1000')

    await page.clear_clipboard()
    await page.click(*place(frame, COPY_TABLE_BUTTON))
    table = (await until('the series\' table on the clipboard', page.clipboard)).splitlines()
    wait = table[2].split('\t') if len(table) > 2 else []
    check(len(table) > 3 and 'зерно серии 2024' in table[0] and wait[:4] == COPIED_WAIT,
          '«Копировать таблицу» copies the series\' figures', repr(table[:3]))

    # «Отменить» clicked at once after a series of a million runs starts: the click comes
    # in the page's next turn of input, after one slice of the work (30 ms) of the
    # thousand pieces the series takes, and the figures shown before stay; a click that came
    # after the series' end would leave its figures instead, which this tells apart.
    await run_series(page, 1000000)
    await page.click(*place(frame, (CANCEL_FROM_RIGHT, PROGRESS_ROW)))
    await page.shot_when('series-cancelled', 'the progress bar to go',
                         lambda image: progress_fill(image) == 0)
    text = await cell(page, 0)
    check(text == SHOWN[0][1], '«Отменить» stops the series and leaves the figures shown before',
          f'the mean wait reads {text!r}')

    # A million runs take a while: the bar shows their progress and goes on growing, as the
    # page keeps drawing between the slices of work, until the series ends and shows.
    await run_series(page, 1000000)
    first = await page.shot_when('series-progress', 'the progress bar to show',
                                 lambda image: progress_fill(image) > 0)
    grown = await page.shot_when('series-progress-grown', 'the progress bar to grow',
                                 lambda image: progress_fill(image) > progress_fill(first))
    check(progress_fill(grown) > progress_fill(first), 'a long series shows its progress as it goes')
    await page.shot_when('series-million', 'the series of a million runs to end',
                         lambda image: progress_fill(image) == 0)
    text = await cell(page, 0)
    check(text not in ('', SHOWN[0][1]), 'the series of a million runs shows its own figures', repr(text))

    # A click on the main window beside it brings the main window forward; opened again
    # from the menu, twice, the series window comes forward as it first opened, its title
    # bar and close button where they were.
    for time in ('second', 'third'):
        await page.click(*middle('edt1'))
        await page.shot_when(f'series-main-window-{time}', 'the main window to come forward',
                             lambda image: one_window(image) is None)
        await page.click(*middle('edt3'))
        await page.session.key('F10', 'F10', 121, '', 8)
        await page.session.key('ArrowDown', 'ArrowDown', 40)  # past the disabled first item
        await page.enter()
        try:
            again = await page.shot_when(f'series-window-{time}', 'the series window to come forward',
                                         lambda image: one_window(image) == frame)
            check(one_window(again) == frame,
                  f'opened a {time} time, the series window has its title bar and close button')
        except TimeoutError:
            check(False, f'opened a {time} time, the series window has its title bar and close button')

    # The close button at the title bar's right end gives the main window back.
    await page.click(*close_box(frame))
    limit = WIDTH * HEIGHT // 100
    try:
        await page.shot_when('series-window-closed', 'the main window to show again',
                             lambda image: differing(image, main_window) < limit)
        check(True, 'closing the series window shows the main window again')
    except TimeoutError:
        check(False, 'closing the series window shows the main window again')


async def main(folder):
    return await page_test.drive(folder, lambda page, server, check: series_window(page, check))


if __name__ == '__main__':
    sys.exit(asyncio.run(main(sys.argv[1])))
