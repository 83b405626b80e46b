#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The series window's other tabs in the page, by mouse and by touch. At bounds 6 and 5 and
seed 7 the tabs «Четыре интервала», «По числу прогонов» and «Сколько прогонов» and the
check of «Сравнение» each copy the figures the desktop shows for those counts; that check,
started again with large counts, stops at «Отменить» with the figures shown before left as
they were, and the page goes on: at bounds 10 and 10 «Сравнение» compares without and then
with «Общие случайные числа», whose paired interval appears with the desktop's figures. A
series of the tab «Серия» follows, and «Сохранить отчёт…» offers its menu without waiting
in an event loop of its own; «Страница HTML» there downloads a page holding the series'
table, every other tab's table and a picture. On a phone, with fingers alone, the tabs
switch, «Сравнить» compares, the check box turns common random numbers on and
«Сохранить отчёт…»'s menu downloads the page.

Each tab's figures are read through its «Копировать таблицу»; the window's controls are
found from its frame (see page_test.place), where the page's fonts put them.

usage: series_tabs_page_test.py BUILD-WEB-FOLDER"""

import asyncio
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import page_test  # noqa: E402
from PIL import ImageChops  # noqa: E402
from page_test import (ANDROID, CONTROLS, PHONE, PHONE_RATIO, TIMEOUT, ink, load, middle,  # noqa: E402
                       one_window, place, text_rows, until, window_by_touch)
from series_page_test import COPIED_WAIT  # noqa: E402

# From the series window's frame at 1600 x 1000: the seed field and «Сохранить отчёт…»; the
# tab bar's row, the x of the tabs in view as the window opens, the arrow that scrolls the
# bar on and the one that scrolls it back, and, with the bar scrolled to its end, the x of
# «Сравнение» and, back at its start, of «Серия»; the row of each tab's fields and start
# button and its «Копировать таблицу» at the bottom left, at a height within the button
# whether or not the status line under the tabs shows (it does once a work is cancelled,
# and lowers the buttons); the progress bar's row and the cancel button from the lower
# right.
SEED_FIELD = (225, 68)
SAVE_REPORT = (935, 68)
TAB_ROW = 98
TABS = {'four': 555, 'curve': 683, 'precision': 810}
TABS_ON, TABS_BACK = 985, 968
SETTINGS_TAB, SERIES_TAB = 918, 44
FIELDS_ROW = 131
COPY_TABLE = (86, -50)
PROGRESS_ROW = -26
CANCEL = (-69, -26)
# The fields and buttons of the tabs along that row, by their x.
FOUR = {'series': 100, 'runs': 275, 'resamples': 474, 'start': 573}
CURVE = {'series': 100, 'resamples': 300, 'start': 391}
PRECISION = {'precision': 160, 'first stage': 252, 'repetitions': 395, 'start': 477}
STEIN_IDLE = (354, 178)
SETTINGS = {'service': 170, 'gaps': 285, 'runs': 488, 'start': 570}
COMMON_NUMBERS = (33, 158)
SETTINGS_CHECK_ROW = 184
SETTINGS_CHECK = {'comparisons': 232, 'runs': 400, 'start': 506}
COPY_CHECK_TABLE = (368, -50)
SERIES = {'runs': 150, 'start': 240}

# What the desktop shows (tests/IntervalComparisonWindowTest.cpp, SettingsComparisonWindowTest.cpp,
# as the model made them). At 6 and 5, seed 7: 400 series of 5 runs, B = 999, the copied
# caption and the idle time's bootstrap-t line.
FOUR_CAPTION = ('Четыре интервала: 400 серий по 5 прогонов, B = 999, наибольшая длительность обслуживания s = 6\u00a0мин, '
                'наибольший промежуток между приходами g = 5\u00a0мин; зерно сравнения 7.')
FOUR_IDLE_BOOTSTRAP_T = 'Простой продавца\tбутстреп-t\t400\t0\t400\t5\t0,0512\t382\t0,9550\t0,9300\t0,9713\t15\t3\t1,7070\t97\t'
# The wait's curve, 100 series a point, B = 199: each method's covered count (t, Johnson's,
# BCa, the bootstrap-t) at 2, 3, 5 … 200 runs, no series agreeing.
CURVE_RUNS = [2, 3, 5, 10, 20, 30, 50, 100, 200]
CURVE_COVERED = [[95, 95, 47, 100], [89, 89, 66, 100], [95, 95, 83, 95], [96, 96, 88, 97], [97, 97, 95, 97],
                 [94, 94, 93, 95], [97, 97, 96, 97], [94, 94, 97, 92], [95, 95, 95, 96]]
# Stein's procedure for the idle time, ±0,02 мин, n₀ = 10, 200 repetitions: covered, below,
# and the runs it took: median, 5th and 95th percentiles, to a decimal.
STEIN = {'covered': 168, 'below': 26, 'runs': (34.5, 11.0, 125.8)}
# The check of 6, 5 against 7, 5, 400 comparisons of 10 runs: the caption, then agreed,
# covered, below and above of Welch's and the paired interval, the wait's, then the idle
# time's.
CHECK_CAPTION = ('Проверка сравнения: 400 сравнений по 10 прогонов в каждой серии; первые границы s\u00a0=\u00a06, '
                 'g\u00a0=\u00a05, вторые — s\u00a0=\u00a07, g\u00a0=\u00a05; зерно проверки 7.')
CHECK_COUNTS = [(0, 377, 11, 12), (0, 379, 5, 16), (0, 371, 3, 26), (1, 346, 1, 52)]
# 10, 10 against 11, 10, 100 runs, seeds 7 and 8: Welch's interval (difference, low, high)
# and, with common random numbers, the paired one and the correlation; the wait, then the
# idle time.
WELCH = [(13.250555555555557, 9.8670371834708401, 16.634073927640276),
         (-0.20694444444444465, -0.27794765853258019, -0.13594123035630912)]
PAIRED = [(11.206527777777771, 10.111948482622401, 12.30110707293314, 0.96229523459384192),
          (-0.16513888888888895, -0.19220563022480691, -0.13807214755297098, 0.91804687267777707)]


def near(cell, value):
    """Whether a copied number, with its decimal comma, is `value` to its four decimals."""
    try:
        return abs(float(cell.replace(',', '.')) - value) <= 0.5e-4
    except ValueError:
        return False


def share(covered, series):
    return f'{covered / series:.4f}'.replace('.', ',')


def progress_fill(image, frame):
    """How much of the progress bar is filled, in pixels of its blue; 0 where none shows."""
    row = place(frame, (0, PROGRESS_ROW))[1]
    return sum(1 for x in range(frame[0], frame[2]) if (lambda r, g, b: b > r + 60)(*image.getpixel((x, row))))


class Window:
    """The series window in `frame`, its controls pressed with the mouse or a finger; the
    page drawn at `scale` screenshot pixels to one of its own."""

    def __init__(self, page, frame, touch=False, scale=1):
        self.page, self.frame, self.touch, self.scale = page, frame, touch, scale

    async def press(self, offset):
        point = place(self.frame, offset)
        if self.touch:
            await self.page.session.tap(*point)
        else:
            await self.page.click(*point)

    async def fill(self, offset, text):
        """`text` in place of what the field at `offset` holds: chosen, all of it selected,
        typed over."""
        await self.press(offset)
        await self.page.ctrl('a')
        for char in text:
            if char == ',':
                await self.page.session.key(',', 'Comma', 188, ',')
            else:
                await self.page.session.type(char)

    async def fill_row(self, row, fields, values):
        for name, text in values.items():
            await self.fill((fields[name], row), text)

    async def tab(self, x, scroll=0):
        """The tab at `x` of the bar, chosen after `scroll` presses of the arrow that
        scrolls the bar on (or, where negative, back); a press past the bar's end does
        nothing."""
        arrow = TABS_ON if scroll > 0 else TABS_BACK
        for _ in range(abs(scroll)):
            await self.press((arrow, TAB_ROW))
        await self.press((x, TAB_ROW))

    async def copied(self, button, what, wanted):
        """The text a copy button puts on the clipboard once it is what `wanted` tells: the
        button pressed again until the work under way has ended and shows its figures."""
        page = self.page
        last = None

        async def probe():
            nonlocal last
            await page.clear_clipboard()
            await self.press(button)
            try:
                last = await until(what, page.clipboard, 2)
            except TimeoutError:
                return None
            return last if wanted(last) else None
        try:
            return await until(what, probe, 4 * TIMEOUT)
        except TimeoutError as error:
            (await page.session.screenshot()).save(os.path.join(page.shots, 'tabs-copy-timed-out.png'))
            raise TimeoutError(f'{error}; the clipboard held {(last or "")[:200]!r}; {page.session.console[-3:]}') from None

    async def ended(self, name, what):
        """The page once the progress bar is gone (at the mouse's scale, 1)."""
        return await self.page.shot_when(name, what, lambda image: progress_fill(image, self.frame) == 0)


async def open_series_window(page):
    """The series window opened from the menu of edt3 (Shift+F10, past the disabled run
    window's item): its frame, once it shows."""
    await page.click(*middle('edt3'))
    await page.session.key('F10', 'F10', 121, '', 8)
    await page.session.key('ArrowDown', 'ArrowDown', 40)
    await page.enter()
    image = await page.shot_when('tabs-series-window', 'the series window to show',
                                 lambda image: one_window(image) is not None)
    return one_window(image)


async def bounds(page, service, gaps):
    """The bounds typed over the main window's, that window brought forward first where a
    window of ours stands in front of it."""
    await page.click(*middle('edt1'))
    await page.shot_when('tabs-main-window', 'the main window to come forward', lambda image: one_window(image) is None)
    for name, text in (('edt1', service), ('edt2', gaps)):
        await page.click(*middle(name))
        await page.ctrl('a')
        await page.session.type(text)


async def four_intervals(window, check):
    await window.tab(TABS['four'])
    await window.fill_row(FIELDS_ROW, FOUR, {'series': '400', 'runs': '5', 'resamples': '999'})
    await window.press((FOUR['start'], FIELDS_ROW))
    text = await window.copied(COPY_TABLE, 'the four intervals\' table', lambda text: text.startswith('Четыре интервала'))
    lines = [line for line in text.split('\n') if line]
    check(len(lines) == 10 and lines[0] == FOUR_CAPTION, '«Четыре интервала» copies its caption and a line for each '
          'method and average', repr(lines[:2]))
    check(len(lines) == 10 and lines[9].startswith(FOUR_IDLE_BOOTSTRAP_T),
          '«Четыре интервала» shows the desktop\'s figures', repr(lines[9:]))
    await window.page.shot('tabs-four-intervals')
    return text


async def curve(window, check):
    await window.tab(TABS['curve'])
    await window.fill_row(FIELDS_ROW, CURVE, {'series': '100', 'resamples': '199'})
    await window.press((CURVE['start'], FIELDS_ROW))
    text = await window.copied(COPY_TABLE, 'the curves\' table',
                               lambda text: text.startswith('По числу прогонов: время в очереди, 100 серий'))
    rows = [line.split('\t') for line in text.split('\n')[2:] if line]
    expected = [[str(runs), '0'] + [share(c, 100) for c in covered] for runs, covered in zip(CURVE_RUNS, CURVE_COVERED)]
    shown = [row[:2] + row[2::3] for row in rows]
    check(shown == expected, '«По числу прогонов» shows the desktop\'s share of each method at each number of runs',
          repr(shown[:2]))
    await window.page.shot('tabs-curve')
    return text


async def precision(window, check):
    await window.tab(TABS['precision'])
    await window.fill_row(FIELDS_ROW, PRECISION, {'precision': '0,02', 'first stage': '10', 'repetitions': '200'})
    await window.press(STEIN_IDLE)
    await window.press((PRECISION['start'], FIELDS_ROW))
    text = await window.copied(COPY_TABLE, 'Stein\'s table', lambda text: text.startswith('До точности'))
    lines = [line for line in text.split('\n') if line]
    row = lines[2].split('\t') if len(lines) > 2 else []
    covered, below = STEIN['covered'], STEIN['below']
    figures = len(row) == 15 and row[1:4] == ['200', '10', '0,0200'] and row[5:7] == [str(covered), share(covered, 200)] \
        and row[9:11] == [str(below), str(200 - covered - below)] and row[14] == '0' \
        and all(near(f'{float(cell.replace(",", ".")):.1f}', runs) for cell, runs in zip(row[11:14], STEIN['runs']))
    check(len(lines) == 4 + 200 and figures, '«Сколько прогонов» shows the desktop\'s figures of Stein\'s procedure',
          repr(lines[:3]))
    await window.page.shot('tabs-precision')
    return text


def check_rows(text):
    """The counts of the comparison check's copied rows: agreed, covered, below, above."""
    lines = text.split('\n')
    counts = []
    for line in lines[2:6]:
        cells = line.split('\t')
        if len(cells) != 13 or cells[2] != '400' or cells[5] != '10' or int(cells[3]) + int(cells[4]) != 400:
            return None
        counts.append((int(cells[3]), int(cells[7]), int(cells[11]), int(cells[12])))
    return counts


async def settings_check(window, check):
    """The comparison's check at 6, 5 against 7, 5; started again with large counts and
    cancelled at once, the figures shown before stay."""
    await window.tab(SETTINGS_TAB, scroll=3)
    await window.page.shot('tabs-settings')
    await window.fill((SETTINGS['service'], FIELDS_ROW), '7')
    await window.fill_row(SETTINGS_CHECK_ROW, SETTINGS_CHECK, {'comparisons': '400', 'runs': '10'})
    await window.press((SETTINGS_CHECK['start'], SETTINGS_CHECK_ROW))
    text = await window.copied(COPY_CHECK_TABLE, 'the comparison check\'s table',
                               lambda text: text.startswith('Проверка сравнения'))
    check(text.split('\n')[0] == CHECK_CAPTION and check_rows(text) == CHECK_COUNTS,
          'the check of «Сравнение» shows the desktop\'s counts of both intervals', repr(text.split('\n')[:3]))

    await window.fill_row(SETTINGS_CHECK_ROW, SETTINGS_CHECK, {'comparisons': '100000', 'runs': '10000'})
    await window.press((SETTINGS_CHECK['start'], SETTINGS_CHECK_ROW))
    await window.press(CANCEL)
    await window.ended('tabs-settings-check-cancelled', 'the progress bar to go')
    again = await window.copied(COPY_CHECK_TABLE, 'the comparison check\'s table', lambda text: True)
    check(again == text, '«Отменить» stops the comparison\'s check and leaves the figures shown before',
          repr(again.split('\n')[:1]))
    return text


def settings_rows(text):
    lines = text.split('\n')
    return [line.split('\t') for line in lines[2:4]] if len(lines) > 4 else [[], []]


async def settings(window, check):
    """10, 10 against 11, 10, 100 runs: Welch's interval alone, then with common random
    numbers the paired one too."""
    await window.fill_row(FIELDS_ROW, SETTINGS, {'service': '11', 'gaps': '10', 'runs': '100'})
    await window.press((SETTINGS['start'], FIELDS_ROW))
    text = await window.copied(COPY_TABLE, 'the comparison\'s table',
                               lambda text: 'на зерне 7, вторая' in text.split('\n')[0])
    rows = settings_rows(text)
    welch = all(len(row) == 13 and all(near(row[c], v) for c, v in zip((3, 5, 6), figures)) for row, figures in zip(rows, WELCH))
    check(welch and 'общими случайными числами' not in text.split('\n')[0] and all(row[8:12] == [''] * 4 for row in rows),
          '«Сравнение» shows the desktop\'s interval of Welch and no paired one', repr(rows))

    await window.press(COMMON_NUMBERS)
    await window.press((SETTINGS['start'], FIELDS_ROW))
    text = await window.copied(COPY_TABLE, 'the comparison\'s table with common random numbers',
                               lambda text: 'общими случайными числами' in text.split('\n')[0])
    rows = settings_rows(text)
    paired = all(len(row) == 13 and all(near(row[c], v) for c, v in zip((8, 9, 10, 12), figures))
                 for row, figures in zip(rows, PAIRED))
    welch = all(len(row) == 13 and all(near(row[c], v) for c, v in zip((3, 5, 6), figures)) for row, figures in zip(rows, WELCH))
    check(paired and welch, 'with «Общие случайные числа» «Сравнение» shows the desktop\'s paired interval beside Welch\'s',
          repr(rows))
    await window.page.shot('tabs-settings-common')
    return text


async def record_downloads(page):
    """The page's links are recorded instead of followed, to read the downloads back."""
    await page.session.evaluate(
        'window.queueDownloads = []; HTMLAnchorElement.prototype.click = function () {'
        ' window.queueDownloads.push({name: this.download, href: this.href}); }; true')


async def report_menu(window, check, name):
    """«Сохранить отчёт…» pressed: its menu's rows (top, bottom) in the page's pixels, once it
    shows; the page goes on drawing and answering meanwhile. None where it did not open."""
    page = window.page
    before = await page.drawn()
    await window.press(SAVE_REPORT)
    x, y = place(window.frame, SAVE_REPORT)
    scale = window.scale
    # Where the menu opens: under the button, from its left, with room for its three items;
    # anything else the press changes (the focus, a layout settling) is left out.
    below = tuple(round(v * scale) for v in (x - 100, y + 10, x + 150, y + 100))
    menu = None

    def opened(image):
        nonlocal menu
        found = ImageChops.difference(before.crop(below), image.crop(below)).getbbox()
        menu = found and (found[0] + below[0], found[1] + below[1], found[2] + below[0], found[3] + below[1])
        return menu is not None and menu[3] - menu[1] > 50 * scale
    try:
        image = await page.shot_when(name, 'the report\'s menu to open', opened)
    except TimeoutError:
        check(False, f'«Сохранить отчёт…» opens its menu{" under a finger" if window.touch else ""}')
        return None
    rows = text_rows(image, (menu[0] + 2, menu[1] + 2, menu[2] - 2, menu[3] - 2))
    check(len(rows) == 3, f'«Сохранить отчёт…» opens its menu of three{" under a finger" if window.touch else ""}',
          str(rows))
    # A nested event loop would hold the page's own turns: a timer's and two frames'.
    answered = await page.session.evaluate('new Promise(done => setTimeout(() => requestAnimationFrame('
                                           '() => requestAnimationFrame(() => done(true)))))')
    check(answered, 'the page goes on drawing with the report\'s menu open')
    return [((top + bottom) / 2 / scale, (menu[0] + menu[2]) / 2 / scale) for top, bottom in rows]


async def downloaded_report(page, check, what):
    """The first download's name and text, once it arrives."""
    async def offered():
        return await page.session.evaluate('window.queueDownloads.length > 0')
    await until(what, offered)
    name = await page.session.evaluate('window.queueDownloads[0].name')
    text = await page.session.evaluate('fetch(window.queueDownloads[0].href).then(r => r.text())')
    return name, text


def html_rows(text):
    """The rows of copied tables as a report's page writes them: a table's first line, its
    header, in header cells, the rest in cells set right."""
    rows, header = [], True
    for line in text.split('\n'):
        cells = line.split('\t')
        if len(cells) < 2:
            header = True
            continue
        if header:
            rows.append('<thead><tr>' + ''.join(f'<th>{cell}</th>' for cell in cells) + '</tr></thead>')
        else:
            rows.append('<tr>' + ''.join(f'<td align="right">{cell}</td>' for cell in cells) + '</tr>')
        header = False
    return rows


async def series_and_report(window, check, tables):
    """A series of the tab «Серия», and the report's page downloaded from «Сохранить отчёт…»'s
    menu, with the rows of the series' table and of `tables`, the other tabs' copies, and a
    picture."""
    page = window.page
    await window.fill(SEED_FIELD, '2024')
    await window.tab(SERIES_TAB, scroll=-3)
    await window.fill((SERIES['runs'], FIELDS_ROW), '1000')
    await window.press((SERIES['start'], FIELDS_ROW))
    series = await window.copied(COPY_TABLE, 'the series\' table', lambda text: 'зерно серии 2024' in text.split('\n')[0])
    wait = series.split('\n')[2].split('\t') if series.count('\n') > 2 else []
    check(wait[:4] == COPIED_WAIT, 'the tab «Серия» shows the desktop\'s figures', repr(wait[:4]))

    await record_downloads(page)
    rows = await report_menu(window, check, 'tabs-report-menu')
    if not rows:
        return
    await page.click(*[round(v) for v in reversed(rows[0])])
    name, text = await downloaded_report(page, check, 'the report\'s download')
    check(name.endswith('.html') and text.startswith('<!DOCTYPE html>') and 'data:image/png;base64,' in text,
          '«Страница HTML» downloads a page with its pictures inside it', f'{name}: {text[:60]!r}')
    missing = [row for row in html_rows(series) if row not in text]
    check(not missing and html_rows(series), 'the downloaded report holds every row of the series\' table', repr(missing[:2]))
    for what, table in tables.items():
        missing = [row for row in html_rows(table) if row not in text]
        check(not missing, f'the downloaded report holds every row of {what}', repr(missing[:2]))


async def by_mouse(page, check):
    await bounds(page, '6', '5')
    frame = await open_series_window(page)
    print(f'the series window stands at {frame}')
    window = Window(page, frame)
    await window.fill(SEED_FIELD, '7')
    tables = {'«Четыре интервала»': await four_intervals(window, check),
              '«По числу прогонов»': await curve(window, check),
              '«Сколько прогонов»': await precision(window, check),
              'the comparison\'s check': await settings_check(window, check)}
    # The page goes on after the cancel: at other bounds, typed in the main window, the
    # series window opened again stands where it stood, on the tab it showed.
    await bounds(page, '10', '10')
    again = await open_series_window(page)
    check(again == frame, 'the series window opens again where it stood', str(again))
    tables['«Сравнение»'] = await settings(window, check)
    await series_and_report(window, check, tables)


async def by_touch(page, server, check):
    """On a phone, fingers alone: the series window opened from an output field's menu, a
    tab chosen past the tab bar's arrow, «Сравнить» tapped, then «Общие случайные числа»
    and «Сравнить» again, each comparison read through «Копировать таблицу»; «Сохранить
    отчёт…» tapped opens its menu, and «Страница HTML» tapped there downloads the page with
    the comparison's table."""
    session = page.session
    await session.send('Emulation.setDeviceMetricsOverride', width=PHONE[0], height=PHONE[1],
                       deviceScaleFactor=PHONE_RATIO, mobile=True)
    await session.send('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
    await session.send('Emulation.setUserAgentOverride', userAgent=ANDROID[0], platform=ANDROID[1])
    scale = PHONE_RATIO * PHONE[0] / CONTROLS['Form1'][2]
    await load(session, server, lambda image: ink(image, (0, 0) + image.size))
    # A run first, so that the field's menu has its items in the colour of enabled ones.
    x, y, w, h = CONTROLS['edt3']
    field = tuple(round(v * scale) for v in (x + 2, y + 2, x + w - 2, y + h - 2))
    await session.tap(*middle('Button1'))
    await page.shot_when('tabs-phone-run', 'a tap on the button to fill the average wait',
                         lambda image: ink(image, field) is not None)
    frame = await window_by_touch(page, check, scale, 1, 'series window', 'tabs-phone-series-window')
    if frame is None:
        return
    window = Window(page, frame, touch=True, scale=scale)
    await window.tab(SETTINGS_TAB, scroll=3)
    await window.press((SETTINGS['start'], FIELDS_ROW))
    caption = lambda text: text.split('\n')[0]
    text = await window.copied(COPY_TABLE, 'the comparison\'s table, by touch',
                               lambda text: text.startswith('Сравнение двух настроек'))
    check('общими случайными числами' not in caption(text),
          'on a phone taps on the tab «Сравнение» and «Сравнить» compare two settings', repr(caption(text)))
    await window.press(COMMON_NUMBERS)
    await window.press((SETTINGS['start'], FIELDS_ROW))
    try:
        text = await window.copied(COPY_TABLE, 'the comparison\'s table with common random numbers, by touch',
                                   lambda text: 'общими случайными числами' in caption(text))
        check(True, 'on a phone a tap on «Общие случайные числа» compares on common random numbers')
    except TimeoutError:
        check(False, 'on a phone a tap on «Общие случайные числа» compares on common random numbers')
    await page.shot('tabs-phone-settings')

    await record_downloads(page)
    rows = await report_menu(window, check, 'tabs-phone-report-menu')
    if not rows:
        return
    await session.tap(*reversed(rows[0]))
    name, report = await downloaded_report(page, check, 'the report\'s download, by touch')
    missing = [row for row in html_rows(text) if row not in report]
    check(name.endswith('.html') and not missing, 'on a phone a tap on «Страница HTML» downloads the report\'s page '
          'with the comparison\'s table', f'{name}: {missing[:1]}')


async def both(page, server, check):
    await by_mouse(page, check)
    await by_touch(page, server, check)


async def main(folder):
    return await page_test.drive(folder, both)


if __name__ == '__main__':
    sys.exit(asyncio.run(main(sys.argv[1])))
