#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A link to the page with a seed, as a teacher sends it: the page opened at
?s=10&g=10&n=10&seed=12345 shows the run window with the same 73 customers as the stored
table of that seed (tests/data/, which the desktop's tests compare with too), and the same
table as the generator's own definition gives, worked out here; the main window's fields
hold the link's bounds and customer and the run's figures; «Ссылка на этот прогон» copies
the page's own address with the run's numbers; «Прогон по зерну…» opens its form and makes
the run of the seed typed there. An address with a bad parameter opens no
run and says why in the error box, in Russian, and the program goes on.

usage: link_page_test.py BUILD-WEB-FOLDER"""

import asyncio
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
from page_test import SOURCE, label_drawn, load, middle, one_window, place, shot_like_expected  # noqa: E402

LINK = '?s=10&g=10&n=10&seed=12345'
STORED = os.path.join(SOURCE, 'tests', 'data', 'run-10-10-seed-12345.tsv')
# «Ссылка на этот прогон», from the run window's lower right corner: in the row above
# «Копировать таблицу».
RUN_COPY_LINK = (-70, -46)
# «Прогон по зерну…», beside it.
RUN_SEEDED_RUN = (-298, -46)
# The label of the seed, above them: its box from the run window's lower right corner.
RUN_SEED_LABEL = (-400, -95, -125, -55)
BAD_LINK = '?s=10&g=-5&n=10&seed=12345'
# Its box reads: «Прогон по ссылке не сделан. Параметр g (наибольший промежуток между
# приходами) равен «-5», а должен быть целым числом минут от 0 до 2 147 483 647.»


def generated_table(service, gaps, seed):
    """The run's table as the run window copies it, from the generator's definition: the seed
    becomes seed × 134775813 + 1 modulo 2^32 at each draw, and a draw up to a bound is the high
    32 bits of the new seed times the bound, plus 1; customer 1's service first, then each
    later customer's gap and service."""
    state = seed

    def draw(bound):
        nonlocal state
        state = (state * 134775813 + 1) % 2 ** 32
        return (state * bound >> 32) + 1
    n = 73
    gap, service_of, arrival, start, end = [0] * (n + 1), [0] * (n + 1), [0] * (n + 1), [0] * (n + 1), [0] * (n + 1)
    service_of[1] = draw(service)
    for i in range(2, n + 1):
        gap[i], service_of[i] = draw(gaps), draw(service)
        arrival[i] = arrival[i - 1] + gap[i]
        end[i - 1] = start[i - 1] + service_of[i - 1]
        start[i] = max(end[i - 1], arrival[i])
    rows = [page_test.RUN_HEADERS]
    for k in range(1, n + 1):
        finished = [end[k], end[k] - arrival[k], end[k] - arrival[k] - service_of[k]] if k < n else ['', '', '']
        idle = start[k] - end[k - 1] if k > 1 else 0
        rows.append([str(v) for v in [k, gap[k], service_of[k], arrival[k], start[k]] + finished + [idle]])
    return rows


async def opens_the_link(page, server, check):
    stored = [line.split('\t') for line in open(STORED, encoding='utf-8').read().splitlines()]
    check(stored == generated_table(10, 10, 12345), 'the stored table is the generator\'s for seed 12345')

    await load(page.session, server, label_drawn('lbl1'), LINK)
    image = await page.shot_when('link-run-window', 'the link\'s run window to show',
                                 lambda image: one_window(image) is not None)
    frame = one_window(image)
    print(f'the run window stands at {frame}')
    await page.ctrl('a')
    table = [line.split('\t') for line in (await page.copied('the link\'s table')).splitlines()]
    check(table == stored, 'the link shows the stored 73 customers of seed 12345',
          repr(next(((a, b) for a, b in zip(table, stored) if a != b), (len(table), len(stored)))))

    # «Ссылка на этот прогон» copies the page's own address with the run's numbers.
    await page.clear_clipboard()
    await page.click(*place(frame, RUN_COPY_LINK))
    copied = await page_test.until('the link on the clipboard', page.clipboard)
    check(copied == server.url(LINK), '«Ссылка на этот прогон» copies the page\'s address of the run', repr(copied))

    # The main window holds the link's numbers and the run's figures: the stored waits of
    # customers 1 to 72 and idle gaps before 2 to 73 over 72, and customer 10's own.
    await page.click(*middle('edt1'))
    queue = sum(int(row[7]) for row in stored[1:73]) // 72
    idle = sum(int(row[8]) for row in stored[2:74]) // 72
    expected = {'edt1': '10', 'edt2': '10', 'edt8': '10', 'edt3': f'{queue} мин', 'edt4': f'{idle} мин',
                'edt6': stored[10][6] + ' мин', 'edt7': stored[10][7] + ' мин', 'edt9': stored[10][8] + ' мин'}
    for name, text in expected.items():
        shown = await page.field_text(name)
        check(shown == text, f'{name} shows {text!r} after the link', repr(shown))

    # «Прогон по зерну…» in the page: its form opens without an event loop of its own, and
    # seed 151 on the same bounds makes the hand-worked run of the desktop's tests (a queue
    # sum of 213 minutes, customer 10 waiting 2), in the main window's fields too.
    await page.click(*middle('edt3'))
    await page.session.key('F10', 'F10', 121, '', 8)
    await page.session.key('ArrowDown', 'ArrowDown', 40)
    await page.enter()
    await page.shot_when('link-run-window-again', 'the run window to come forward',
                         lambda image: one_window(image) == frame)
    before = await page.drawn()
    await page.click(*place(frame, RUN_SEEDED_RUN))
    # The form, some 430 × 240 pixels, over the run window.
    await page.shot_when('seeded-run-form', 'the form of «Прогон по зерну…» to open',
                         lambda image: page_test.differing(before, image) > 40000)
    for _ in range(3):  # from the service bound to the seed
        await page.session.key('Tab', 'Tab', 9)
    await page.ctrl('a')
    await page.session.type('151')
    await page.enter()
    await page.shot_when('seeded-run-made', 'the form to close', lambda image: one_window(image) == frame)
    await page.click(*middle('edt1'))
    for name, text in {'edt3': '2 мин', 'edt7': '2 мин', 'edt1': '10'}.items():
        shown = await page.field_text(name)
        check(shown == text, f'seed 151 from «Прогон по зерну…»: {name} shows {text!r}', repr(shown))

    # A bad parameter: no run, and the error box says why, as the picture of the box stored
    # in tests/web/expected/ reads; OK closes it.
    await load(page.session, server, label_drawn('lbl1'), BAD_LINK)
    await page.shot_when('bad-link', 'the error box of the bad link', lambda image: one_window(image) is not None)

    def the_box(image):
        frame = one_window(image)
        return image.crop(frame) if frame and frame[2] - frame[0] < 800 else None
    await shot_like_expected(page, 'link-box', the_box, check, 'a link with a negative gap says why in the error box')
    box = one_window(await page.drawn())
    if box:
        await page.click((box[0] + box[2]) // 2, box[1] + 40)
    await page.enter()
    await page.shot_when('bad-link-closed', 'the error box to close', lambda image: one_window(image) is None)
    await page.drawn()
    # The bounds stayed 0, as before anything is typed: nobody waits.
    await page.type_into('edt8', '3')
    shown = await page.field_text('edt8')
    check(shown == '3', 'after the box the fields take what is typed', repr(shown))
    await page.press_button()
    for name in ('edt3', 'edt4', 'edt7'):
        shown = await page.field_text(name)
        check(shown == '0 мин', f'after the box a press makes a run of bounds 0: {name} shows 0 мин', repr(shown))


    # A press's seed is, in the page, the browser's random number, and the label says so.
    await page.click(*middle('edt3'))
    await page.session.key('F10', 'F10', 121, '', 8)
    await page.session.key('ArrowDown', 'ArrowDown', 40)
    await page.enter()
    image = await page.shot_when('pressed-run-window', 'the run window of the press',
                                 lambda image: one_window(image) is not None)
    def the_label(image):
        frame = one_window(image)
        if frame is None:
            return None
        left, top = place(frame, RUN_SEED_LABEL[:2])
        right, bottom = place(frame, RUN_SEED_LABEL[2:])
        return image.crop((left, top, right, bottom))
    await shot_like_expected(page, 'seed-label', the_label, check,
                             'the page names a press\'s seed «зерно прогона — случайное число браузера вместо '
                             'показания часов»')

async def main(folder):
    return await page_test.drive(folder, opens_the_link)


if __name__ == '__main__':
    sys.exit(asyncio.run(main(sys.argv[1])))
