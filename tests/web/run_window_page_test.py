#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The run window in the page on a laptop's screen, 1366 x 768, where the form's size is
larger than the page: opened from the keyboard (Shift+F10 on an output field), it stands
within the page with its buttons and menus working, below the main window's fields, which
it leaves in view, showing its picture and chart together; its report downloads as a page
holding its table; a click on those fields brings
the main window back. Opened again after that, twice, it
comes forward as it first opened, title bar and strip included. Its player plays on the
page's own timer and stops when paused, and a moment typed into it is shown.

usage: run_window_page_test.py BUILD-WEB-FOLDER"""

import asyncio
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
from page_test import (FIELDS, RUN_MOMENT, RUN_PICTURE, copies_table, covered, middle, one_window,  # noqa: E402
                       picture_and_chart, place, run_window_menus, until)

WIDTH, HEIGHT = 1366, 768
# «Сохранить отчёт…», left of «Копировать таблицу», from the run window's lower right corner.
RUN_SAVE_REPORT = (-312, -20)


async def report_downloads(page, check, frame, table):
    """«Сохранить отчёт…» offers the report's types in a menu; the first, HTML, comes as a
    download of a file: the page's links are recorded instead of followed, and the file's
    bytes read back from its address."""
    await page.session.evaluate(
        'window.queueDownloads = []; HTMLAnchorElement.prototype.click = function () {'
        ' window.queueDownloads.push({name: this.download, href: this.href}); }; true')
    before = await page.drawn()
    await page.click(*place(frame, RUN_SAVE_REPORT))
    await page.shot_when('laptop-report-menu', 'the report\'s menu', lambda image: differing(image, before, frame) > 0)
    await page.session.key('ArrowDown', 'ArrowDown', 40)
    await page.enter()

    async def offered():
        return await page.session.evaluate('JSON.stringify(window.queueDownloads)') != '[]'
    await until('the report\'s download', offered)
    name = await page.session.evaluate('window.queueDownloads[0].name')
    text = await page.session.evaluate('fetch(window.queueDownloads[0].href).then(r => r.text())')
    check(name.endswith('.html'), 'the report downloads as an HTML file', name)
    check(text.startswith('<!DOCTYPE html>') and 'data:image/png;base64,' in text,
          'the downloaded report is a page with its picture inside it', text[:80])
    # Every customer's row of the window's table, cell by cell, in the report's table.
    rows = [line.split('\t') for line in table[1:]]
    cells = ['<tr>' + ''.join(f'<td align="right">{cell}</td>' for cell in row) + '</tr>' for row in rows]
    missing = [row[0] for row, cell in zip(rows, cells) if cell not in text]
    check(not missing, 'the downloaded report holds every customer\'s row of the window\'s table', repr(missing[:5]))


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
    frame = one_window(image)
    check(frame is not None, 'the run window shows with its title bar', str(frame))
    if frame is None:
        return
    print(f'the run window stands at {frame}')
    hidden = covered(main_window, image, FIELDS)
    check(not hidden, 'the run window leaves the main window\'s inputs, button and output fields in view',
          f'{hidden} covered')
    check(frame[3] - frame[1] > HEIGHT // 3, 'the run window takes the room below them', str(frame))
    check(picture_and_chart(image, frame), 'the run window shows the picture of the shop and the chart together')
    below = frame

    await page.ctrl('a')
    table = (await page.copied('the run window\'s table')).splitlines()
    check(len(table) == 74, 'the run window\'s table holds the header and 73 customers', repr(table[:2]))
    await copies_table(page, check, frame, table)
    await report_downloads(page, check, frame, table)
    await run_window_menus(page, check, frame)

    # The player: a click on the picture of the shop gives it the keys; Space plays on the
    # page's timer, so that the page keeps changing; Space again pauses, and the page
    # stands still.
    await page.click(*place(frame, RUN_PICTURE))
    paused = await page.drawn()
    await page.session.key(' ', 'Space', 32, ' ')
    await page.shot_when('laptop-player-playing', 'the player to play',
                         lambda image: differing(image, paused, below) > 0)
    await page.session.key(' ', 'Space', 32, ' ')
    stopped = await page.drawn()
    await asyncio.sleep(0.5)
    check(differing(await page.drawn(), stopped, below) == 0, 'the paused player changes nothing')
    # A moment typed into its field is shown.
    await page.click(*place(frame, RUN_MOMENT))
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
        hidden = covered(main_window, again, FIELDS)
        check(not hidden, f'opened a {time} time, the run window leaves the main window\'s fields in view',
              f'{hidden} covered')
        bar = (frame[0], frame[1], frame[2], frame[1] + 26)
        check(one_window(again) == frame and differing(again, first, bar) == 0,
              f'opened a {time} time, the run window has its title bar where it first had it')
        await page.session.click(*middle('edt1'))
        await page.drawn()


async def main(folder):
    page_test.WIDTH, page_test.HEIGHT = WIDTH, HEIGHT
    return await page_test.drive(folder, lambda page, server, check: run_window_fits(page, check))


if __name__ == '__main__':
    sys.exit(asyncio.run(main(sys.argv[1])))
