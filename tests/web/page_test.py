#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a web page, in headless Chromium: the page's fonts hold every character of
the windows' texts, the page loads and shows the window in the fonts it was drawn for, a
run made with the mouse and the keyboard fills the five fields, presses and a run's
customers draw varied gaps and services, the context menu is the toolkit's Russian one,
the run window opens and closes again, and a text that is not a number gives the error
box, after which the program goes on; and on a phone's screen
the page starts with the whole window in view, an on-screen keyboard's text reaches a
field, and the browser keeps pinching and swiping.

The toolkit draws into a canvas, so the window is read in two ways: its texts through the
clipboard (a field's text selected and copied, the error box's text copied, the run
window's table copied), which the browser lets the page's own origin read; and its look
through screenshots, measured where the window's form puts each control. The run and
series windows are found by their title bars wherever they stand, and their controls from
their frames; they must leave the main window's fields in view, open every menu without
waiting (the page has no nested event loop) and close again by touch on a phone. Every step
waits for what it needs to see (a text on the clipboard, a window drawn, the drawing
standing still), for at most TIMEOUT seconds, and a wait that runs out names it.

usage: page_test.py BUILD-WEB-FOLDER   (screenshots go to BUILD-WEB-FOLDER/page-test/)"""

import asyncio
import gzip
import json
import os
import re
import sys
import time
import urllib.request
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, PageServer, Session  # noqa: E402
from PIL import Image, ImageChops  # noqa: E402

WIDTH, HEIGHT = 1600, 1000
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
EXPECTED = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'expected')
# What the page's download may grow to, compressed (the toolkit's options keep it down:
# scripts/web-qt.sh, qt-prepare.sh).
MAX_COMPRESSED_WASM = 3_200_000
# How long any one awaited condition may take, on a slow machine too.
TIMEOUT = 30
# Dark enough to be text, lighter than nothing a frame or border draws.
INK = 90
RUN_HEADERS = ['Покупатель', 'Промежуток', 'Обслуживание', 'Приход', 'Начало обслуживания',
               'Конец обслуживания', 'В магазине', 'В очереди', 'Простой продавца']


# A phone's screen in CSS pixels, three device pixels to each, and what it says it is: an
# Android phone, on which the toolkit gives an on-screen keyboard a text box of its own.
PHONE = (390, 844)
# In the series window, from its frame's top left, in the page's CSS pixels, which on the
# phone are the window's: the middle of «Провести серию», the box of its text (black once the
# series has ended, grey while the button is disabled) and a box across the figures' second
# row (whose cells never show the selection, in whatever colour it is drawn).
PHONE_RUN_SERIES = (245, 136)
PHONE_RUN_SERIES_TEXT = (215, 130, 285, 142)
PHONE_FIRST_CELL = (138, 222, 400, 238)
PHONE_RUNS_FIELD = (150, 136)
PHONE_RATIO = 3
ANDROID = ('Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) '
           'Chrome/156.0 Mobile Safari/537.36', 'Linux armv8l')
# The touches the page's own handlers are given, kept before they see them, so that the
# test can read afterwards whether one was cancelled.
TOUCH_RECORDER = """
window.touchesSeen = [];
for (const type of ['touchstart', 'touchmove'])
    addEventListener(type, event => touchesSeen.push(event), { capture: true });
"""

def form_controls():
    """Each control of the main window's form by name: its rectangle (x, y, w, h). The
    window fills the page, and its client area starts at the page's top left."""
    root = ElementTree.parse(os.path.join(SOURCE, 'ui', 'main', 'Unit1.ui')).getroot()
    controls = {}
    for widget in root.iter('widget'):
        rect = widget.find('./property[@name="geometry"]/rect')
        if rect is not None:
            controls[widget.get('name')] = tuple(int(rect.find(k).text) for k in ('x', 'y', 'width', 'height'))
    return controls


CONTROLS = form_controls()


def middle(name, dx=None):
    x, y, w, h = CONTROLS[name]
    return x + (w // 2 if dx is None else dx), y + h // 2


def ink(image, box):
    """The bounding box (left, top, right, bottom) of the text drawn in `box`, or None."""
    gray = image.convert('L').crop(box).point(lambda v: 255 if v < INK else 0)
    found = gray.getbbox()
    if found is None:
        return None
    return found[0] + box[0], found[1] + box[1], found[2] + box[0], found[3] + box[1]


async def until(what, probe, timeout=TIMEOUT):
    """What `probe` answers once it answers something true: it is asked again until then,
    and after `timeout` seconds the wait fails, naming what it waited for."""
    deadline = time.monotonic() + timeout
    while True:
        answer = await probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise TimeoutError(f'waited {timeout} s for {what}')
        await asyncio.sleep(0.05)


def differing(image, other):
    """How many pixels differ between two images of one size."""
    difference = ImageChops.difference(image, other).split()
    changed = ImageChops.lighter(ImageChops.lighter(difference[0], difference[1]), difference[2])
    return changed.point(lambda v: 255 if v else 0).histogram()[255]


class Checks:
    def __init__(self):
        self.passed = self.failed = 0

    def __call__(self, condition, name, detail=''):
        if condition:
            self.passed += 1
            print(f'ok: {name}')
        else:
            self.failed += 1
            print(f'FAIL: {name}' + (f': {detail}' if detail else ''))
        return condition


class Page:
    def __init__(self, session, shots):
        self.session = session
        self.shots = shots

    async def park_mouse(self):
        """The mouse moved off the window's controls, so that no tooltip shows."""
        await self.session.mouse('mouseMoved', WIDTH - 5, HEIGHT - 5, 'none')

    async def click(self, x, y, button='left'):
        """A click, after which the mouse leaves at once, so that no tooltip shows."""
        await self.session.click(x, y, button)
        await self.park_mouse()

    async def drawn(self):
        """The page's drawing of everything the input so far changed, standing still. The
        toolkit handles the page's input as it comes, then draws in steps: a timer's turn,
        then an animation frame for the window's contents and one more for the page.
        Waiting through as many turns as it needs, and then for two screenshots alike,
        ends where the drawing has stopped changing (a text cursor's blinking aside,
        which two screenshots taken at once almost always agree on)."""
        await self.session.evaluate('new Promise(done => setTimeout(() => requestAnimationFrame('
                                    '() => requestAnimationFrame(() => requestAnimationFrame(done)))))')
        last = await self.session.screenshot()

        async def still():
            nonlocal last
            image, last = last, await self.session.screenshot()
            return last if differing(image, last) == 0 else None
        return await until('the page to stop changing', still)

    async def shot(self, name):
        """The page as drawn, saved under `name`."""
        await self.park_mouse()
        image = await self.drawn()
        image.save(os.path.join(self.shots, name + '.png'))
        return image

    async def shot_when(self, name, what, condition):
        """The first screenshot for which `condition` holds, saved under `name`; where
        none does by the time-out, the last one is saved so, to show what was seen."""
        last = None

        async def probe():
            nonlocal last
            last = await self.session.screenshot()
            return condition(last)
        try:
            await until(what, probe)
        finally:
            if last:
                last.save(os.path.join(self.shots, name + '.png'))
        return last

    async def clipboard(self):
        return await self.session.evaluate('navigator.clipboard.readText()')

    async def clear_clipboard(self):
        await self.session.evaluate("navigator.clipboard.writeText('')")

    async def ctrl(self, letter):
        await self.session.key(letter, 'Key' + letter.upper(), ord(letter.upper()), '', 2)

    async def copied(self, what):
        """What Ctrl+C puts on the clipboard, once it is there: the toolkit writes it there
        in a step of its own."""
        await self.clear_clipboard()
        await self.ctrl('c')
        return await until(f'{what} on the clipboard', self.clipboard)

    async def field_text(self, name):
        """A field's whole text, selected and copied with the keyboard."""
        await self.click(*middle(name))
        await self.ctrl('a')
        return await self.copied(f'the text of {name}')

    async def type_into(self, name, text):
        """`text` typed after what the field holds. The toolkit takes the page's input in
        the order it comes, so what follows sees the text in the field."""
        x, y, w, h = CONTROLS[name]
        await self.click(x + w - 4, y + h // 2)  # after any text already there
        await self.session.type(text)

    async def press_button(self):
        await self.click(*middle('Button1'))

    async def enter(self):
        await self.session.key('Enter', 'Enter', 13, '\r')

    async def backspace(self):
        await self.session.key('Backspace', 'Backspace', 8)


async def open_page(browser, server, check):
    port, path = browser.endpoint()
    targets = json.load(urllib.request.urlopen(f'http://127.0.0.1:{port}/json/list'))
    tab = next(t for t in targets if t['type'] == 'page')
    control = await Session.open(f'ws://127.0.0.1:{port}{path}')
    origin = server.url('')[:-1]
    await control.send('Browser.grantPermissions', origin=origin,
                       permissions=['clipboardReadWrite', 'clipboardSanitizedWrite'])
    session = await Session.open(tab['webSocketDebuggerUrl'])
    await session.send('Runtime.enable')
    await session.send('Page.enable')
    await session.send('Page.setLifecycleEventsEnabled', enabled=True)
    await session.send('Emulation.setDeviceMetricsOverride', width=WIDTH, height=HEIGHT,
                       deviceScaleFactor=1, mobile=False)
    # The clipboard serves a focused page only.
    await session.send('Emulation.setFocusEmulationEnabled', enabled=True)

    seconds = await load(session, server, label_drawn('lbl1'))
    print(f'the window shows {seconds:.2f} s after the page is asked for')
    check(await session.evaluate('document.documentElement.lang') == 'ru', 'the page is in Russian')
    check(await session.evaluate('document.title') == 'моделирование очереди', 'the page\'s title')
    icon = await session.evaluate("fetch(document.querySelector('link[rel=icon]').href).then(r => r.status)")
    check(icon == 200, 'the page\'s icon is served', str(icon))
    return session


async def load(session, server, drawn, query=''):
    """The page asked for and loaded, with `query` after its address, until the window
    shows: the canvas is shown and `drawn` holds for a screenshot. Gives the seconds that
    took."""
    start = time.monotonic()
    loader = (await session.send('Page.navigate', url=server.url(query)))['loaderId']
    # Until its load event the browser may still show the document before it.
    await session.event('Page.lifecycleEvent', lambda e: e['loaderId'] == loader and e['name'] == 'load',
                        TIMEOUT)

    async def shown():
        if any(line.startswith('exception') for line in session.console):
            raise RuntimeError('the page failed: ' + '; '.join(session.console[-5:]))
        if await session.evaluate("document.getElementById('screen')?.style.display") != 'block':
            return False
        return drawn(await session.screenshot())
    await until('the window to show', shown, 120)
    return time.monotonic() - start


def label_drawn(name):
    """Whether a screenshot shows the label's text where the form puts it."""
    x, y, w, h = CONTROLS[name]
    return lambda image: ink(image, (x, y, x + w, y + h))


async def window_renders(page, check):
    # Its Russian texts, in the fonts the window was drawn for, where the form puts them.
    await page.park_mouse()
    image = await shot_like_expected(page, 'window', lambda image: image, check,
                                     'the window looks as expected')
    # Every label shows text, and ends before the field beside it: in a wider font the
    # labels run into their fields.
    beside = {'lbl1': 'edt1', 'lbl2': 'edt2', 'lbl3': 'edt8', 'lbl7': 'edt3', 'lbl8': 'edt4'}
    for label in ('lbl1', 'lbl2', 'lbl3', 'lbl4', 'lbl5', 'lbl6', 'lbl7', 'lbl8'):
        x, y, w, h = CONTROLS[label]
        right = CONTROLS[beside[label]][0] - 1 if label in beside else x + w + 40
        drawn = ink(image, (x, y, right, y + h))
        check(drawn is not None, f'{label} shows its text')
        if drawn and label in beside:
            check(drawn[2] < right - 2, f'{label} ends before {beside[label]}',
                  f'text to x={drawn[2]}, field at x={right + 1}')
    # The button's italic text fits inside the button.
    x, y, w, h = CONTROLS['Button1']
    drawn = ink(image, (x + 2, y + 2, x + w - 2, y + h - 2))
    check(drawn is not None and drawn[0] > x + 4 and drawn[2] < x + w - 4,
          'the button\'s text fits in the button', str(drawn))


async def run_fills_the_fields(page, check):
    # Bounds and customer number typed into fields chosen with the mouse, the button
    # pressed with the mouse.
    await page.type_into('edt1', '6')
    await page.type_into('edt2', '5')
    await page.type_into('edt8', '10')
    await page.press_button()
    for name in ('edt3', 'edt4', 'edt6', 'edt7', 'edt9'):
        text = await page.field_text(name)
        check(re.fullmatch(r'\d+ мин', text or ''), f'{name} shows a figure in minutes', repr(text))
    await page.shot('after-run')
    check(await page.field_text('edt1') == '6', 'edt1 holds the typed bound')


async def presses_vary(page, check):
    # Presses with the keyboard: the button keeps the focus after a click.
    figures = []
    await page.press_button()
    for _ in range(5):
        await page.session.key(' ', 'Space', 32, ' ')
        figures.append(await page.field_text('edt3') + ' / ' + await page.field_text('edt9'))
        await page.press_button()
    check(len(set(figures)) > 1, 'presses give different figures', str(figures))


# The page draws each of our windows in a frame of its own: a border of 4 pixels around a
# title bar 18 pixels high in the title colour, at 96 dpi, and a dark outer line at the
# frame's right and bottom edges.
BORDER = 4
TITLE_BAR = 18
TITLE_COLOUR = (48, 140, 198)


def near(colour, other, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, other))


def our_windows(image, scale=1):
    """The frames (left, top, right, bottom; right and bottom past the frame) of the windows
    whose title bar shows in a screenshot drawn at `scale` screenshot pixels to the page's
    one, found by their title bar wherever they stand: a band of the title colour, as high
    as a title bar (give or take where the page is scaled) and wider than 100 of the page's
    pixels. The visible part of each, down its right edge. Top to bottom."""
    px = image.load()
    width, height = image.size
    frames = []
    for y in range(height):
        x = 0
        while x < width:
            if not near(px[x, y], TITLE_COLOUR) or any(f[1] <= y < f[3] and f[0] <= x < f[2] for f in frames):
                x += 8
                continue
            left = right = x
            while left > 0 and near(px[left - 1, y], TITLE_COLOUR):
                left -= 1
            while right + 1 < width and near(px[right + 1, y], TITLE_COLOUR):
                right += 1
            # The bar's height where neither its icon, title nor close box is drawn.
            rows = 0
            for column in range(left, right + 1, 8):
                run = 0
                while y + run < height and near(px[column, y + run], TITLE_COLOUR):
                    run += 1
                rows = max(rows, run)
            if abs(rows - TITLE_BAR * scale) <= 2 and right - left > 100 * scale:
                border = round(BORDER * scale)
                edge = min(right + border, width - 1)
                outer = px[edge, y]
                bottom = y + rows
                while bottom + 1 < height and near(px[edge, bottom + 1], outer, 40):
                    bottom += 1
                frames.append((left - border, y - border, edge + 1, bottom + 1))
            x = right + 8
    return frames


def one_window(image, scale=1):
    """The frame of the one window of ours in view, None where there is none or more."""
    frames = our_windows(image, scale)
    return frames[0] if len(frames) == 1 else None


def close_box(frame):
    """The middle of a window's close box, at its title bar's right end."""
    return frame[2] - BORDER - TITLE_BAR // 2 - 1, frame[1] + BORDER + TITLE_BAR // 2


def covered(before, image, names, scale=1):
    """The controls of the main window, among `names`, that `image` does not show as
    `before` did: a control is hidden where a window of ours overlaps its rectangle, or
    where the line of pixels around it changed (inside it the focus may have changed its
    frame and selection)."""
    frames = our_windows(image, scale)
    hidden = []
    for name in names:
        x, y, w, h = (round(v * scale) for v in CONTROLS[name])
        overlaps = any(f[0] < x + w and x < f[2] and f[1] < y + h and y < f[3] for f in frames)
        ring = (x - 1, y - 1, x + w + 1, y + h + 1)
        inner = Image.new('RGB', (w, h))
        was, now = before.crop(ring), image.crop(ring)
        was.paste(inner, (1, 1))
        now.paste(inner, (1, 1))
        # Where the page is scaled, a control's edge blends into the ring a little.
        faint = 0 if scale == 1 else 48
        if overlaps or ImageChops.difference(was, now).convert('L').point(lambda v: 255 if v > faint else 0) \
                .histogram()[255] > 2:
            hidden.append(name)
    return hidden


INPUTS = ('edt1', 'edt2', 'edt8', 'Button1')
FIELDS = INPUTS + ('edt3', 'edt4', 'edt6', 'edt7', 'edt9')
# The colour of a customer being served and of the seller's bar in the chart.
SERVING = (230, 159, 0)


def picture_and_chart(image, frame, scale=1):
    """Whether the run window in `frame` shows both the picture of the shop and the time
    chart: the customer served at the counter, a solid figure in the serving colour as high
    as a person and narrower than 40 pixels, and the seller's bar across the chart in that
    colour, wider than 150 pixels."""
    px = image.load()
    left, top, right, bottom = frame
    figure = bar = False
    for y in range(top + round((BORDER + TITLE_BAR) * scale), bottom - 1, 2):
        x = left
        while x < right:
            if not near(px[x, y], SERVING, 16):
                x += 1
                continue
            start = x
            while x < right and near(px[x, y], SERVING, 16):
                x += 1
            run = x - start
            if run > 150 * scale:
                bar = True
            elif 8 * scale <= run < 40 * scale and all(near(px[start + run // 2, y + dy], SERVING, 16)
                                                       for dy in range(-round(6 * scale), round(6 * scale) + 1)
                                                       if top < y + dy < bottom):
                figure = True
    return figure and bar


# The run window's controls from its frame, where its layout puts them with the page's
# fonts: «Копировать таблицу» from the lower right corner, the moment's spin box and the
# speed button from the upper right one, the table's scroll bar from the upper left one,
# and a point inside the picture of the shop.
RUN_COPY_TABLE = (-192, -20)
RUN_MOMENT = (-200, 59)
RUN_SPEED = (-45, 59)
RUN_TABLE_SCROLL_BAR = (648, 180)
RUN_PICTURE = (760, 110)


def place(frame, offset):
    """A point of a window from its frame: offsets from the left or, where negative, the
    right; from the top or, where negative, the bottom."""
    dx, dy = offset
    return (frame[0] + dx if dx >= 0 else frame[2] + dx), (frame[1] + dy if dy >= 0 else frame[3] + dy)


async def context_menu_and_run_window(page, check, main_window):
    # The toolkit's own items are Russian: «&Копировать» answers to the letter К.
    expected = await page.field_text('edt3')
    before = await page.drawn()
    x, y = middle('edt3')
    await page.click(x, y, button='right')
    # The menu opens below and to the right of the click.
    await page.shot_when('context-menu', 'the context menu to show',
                         lambda image: changed_area(before, image, (0, 0, 0, 0)) is not None
                         and changed_area(before, image, (0, 0, 0, 0))[3] > y + 40)
    await page.clear_clipboard()
    await page.session.key('к', 'KeyR', 82, 'к')
    copied = await until('the field\'s text on the clipboard', page.clipboard)
    check(copied == expected, 'the context menu\'s «Копировать» copies the field', repr(copied))

    # The menu's first item opens the run window; it stands clear of the main window's
    # fields, and shows the picture of the shop and the time chart together.
    await page.click(x, y, button='right')
    await page.session.key('ArrowDown', 'ArrowDown', 40)
    await page.enter()
    image = await page.shot_when('run-window', 'the run window to show',
                                 lambda image: one_window(image) is not None)
    frame = one_window(image)
    print(f'the run window stands at {frame}')
    hidden = covered(main_window, image, FIELDS)
    check(not hidden, 'the run window leaves the main window\'s inputs, button and output fields in view',
          f'{hidden} covered')
    check(picture_and_chart(image, frame), 'the run window shows the picture of the shop and the chart together')
    await page.ctrl('a')
    table = (await page.copied('the run window\'s table')).splitlines()
    check(len(table) == 74 and table[0].split('\t') == RUN_HEADERS,
          'the run window\'s table holds the header and 73 customers', repr(table[:2]))
    rows = [line.split('\t') for line in table[1:]]
    gaps = [int(row[1]) for row in rows[1:] if len(row) > 2]
    services = [int(row[2]) for row in rows if len(row) > 2]
    check(len(gaps) == 72 and all(1 <= gap <= 5 for gap in gaps) and len(set(gaps)) >= 3,
          'the customers\' gaps vary within 1 to 5', str(gaps))
    check(len(services) == 73 and all(1 <= s <= 6 for s in services) and len(set(services)) >= 3,
          'the customers\' services vary within 1 to 6', str(services))

    # «Копировать таблицу», at the run window's lower right, copies a caption, an empty
    # line and the same whole table.
    await copies_table(page, check, frame, table)
    await run_window_menus(page, check, frame)

    # The run window has a title bar of its own; its close button, at its right end,
    # gives the main window back.
    await page.click(*close_box(frame))
    limit = WIDTH * HEIGHT // 100
    try:
        await page.shot_when('run-window-closed', 'the main window to show again',
                             lambda image: differing(image, main_window) < limit)
        check(True, 'closing the run window shows the main window again')
    except TimeoutError:
        image = await page.session.screenshot()
        check(False, 'closing the run window shows the main window again',
              f'{differing(image, main_window)} pixels differ from the window after the run')


async def copies_table(page, check, frame, table):
    """«Копировать таблицу» of the run window in `frame` copies a caption paragraph, an empty
    line and then `table`, the header and rows that Ctrl+A and Ctrl+C copy."""
    await page.clear_clipboard()
    await page.click(*place(frame, RUN_COPY_TABLE))
    copied = (await until('the table from «Копировать таблицу» on the clipboard', page.clipboard)).splitlines()
    gap = copied.index('') if '' in copied else None
    check(gap is not None and gap >= 1 and all(copied[:gap]) and copied[gap + 1:] == table,
          '«Копировать таблицу» copies a caption, an empty line and the whole table', repr(copied[:4]))


def changed_mask(image, other):
    """The pixels that differ between two images of one size, white on black."""
    difference = ImageChops.difference(image, other).split()
    changed = ImageChops.lighter(ImageChops.lighter(difference[0], difference[1]), difference[2])
    return changed.point(lambda v: 255 if v else 0)


def menu_shown(before, image, scale=1):
    """Whether `image` shows a menu over `before`: a box more than 100 pixels high drawn
    anew; the focus a click or finger moves changes a field's frame and a table's row,
    less high and far fewer pixels."""
    area = changed_area(before, image, (0, 0, 0, 0))
    return area is not None and area[3] > area[1] + 100 * scale \
        and changed_mask(before, image).histogram()[255] > 6000 * scale * scale


def menu_gone(before, opened, scale=1):
    """A test of a screenshot: whether the menu that `opened` shows over `before` is gone.
    What differs between `opened` and the screenshot is then the menu's box, and inside it
    the screenshot is as `before` was (a focus the menu's opening moved may show outside)."""
    def gone(image):
        box = changed_area(opened, image, (0, 0, 0, 0))
        if box is None or box[3] - box[1] < 30 * scale:
            return False
        area = (box[2] - box[0]) * (box[3] - box[1])
        return differing(before.crop(box), image.crop(box)) < area // 20
    return gone


async def menu_opens(page, check, what, name, open_menu):
    """`open_menu()` shows a menu over the page; Escape closes it again, the page as before where the menu was."""
    before = await page.drawn()
    await open_menu()
    opened = None

    def shown(image):
        nonlocal opened
        opened = image if menu_shown(before, image) else None
        return opened
    try:
        await page.shot_when(name, f'{what} to open', shown)
        check(True, f'{what} opens')
    except TimeoutError:
        check(False, f'{what} opens')
        return
    await page.session.key('Escape', 'Escape', 27)
    try:
        await page.shot_when(name + '-closed', f'{what} to close on Escape', menu_gone(before, opened))
        check(True, f'{what} closes on Escape')
    except TimeoutError:
        check(False, f'{what} closes on Escape')


async def run_window_menus(page, check, frame):
    """Every menu of the run window opens without waiting in an event loop of its own, and
    the page goes on answering: the speed button's menu, by mouse, changes the speed; the
    moment's spin box's and the table's scroll bar's menus open on a right click and close
    on Escape, after which a moment typed into the spin box is shown."""
    speed = place(frame, RUN_SPEED)
    before = await page.drawn()
    await page.click(*speed)
    menu = None

    def opened(image):
        nonlocal menu
        menu = changed_area(before, image, (0, 0, 0, 0))
        return menu is not None and menu[3] - menu[1] > 60
    try:
        image = await page.shot_when('run-speed-menu', 'the speed button\'s menu to open', opened)
        check(True, 'the speed button opens its menu')
    except TimeoutError:
        check(False, 'the speed button opens its menu')
        return
    # Its items, 1, 2, 5, 10, 20 and 50 min/s, top to bottom: the last one chosen.
    rows = text_rows(image, (menu[0] + 2, speed[1] + 12, menu[2] - 2, menu[3] - 2))
    check(len(rows) == 6, 'the speed menu holds six speeds', str(rows))
    if rows:
        await page.click(speed[0], (rows[-1][0] + rows[-1][1]) // 2)
    x, y = speed
    button = (x - 30, y - 9, x + 40, y + 9)
    # «50 мин/с» has a digit more than «5 мин/с»: its text drawn wider, the rest of the
    # page as it was (the menu gone).
    width = lambda image: (lambda box: box[2] - box[0] if box else 0)(ink(image, button))
    try:
        await page.shot_when('run-speed-chosen', 'the speed button to show the speed chosen',
                             lambda image: width(image) > width(before) + 4
                             and differing(image, before) < image.size[0] * image.size[1] // 200)
        check(True, 'the last speed chosen from the menu shows on the button, and the page answers')
    except TimeoutError:
        check(False, 'the last speed chosen from the menu shows on the button, and the page answers')

    await menu_opens(page, check, 'the moment spin box\'s menu', 'run-spin-box-menu',
                     lambda: page.click(*place(frame, RUN_MOMENT), button='right'))
    await menu_opens(page, check, 'the table\'s scroll bar\'s menu', 'run-scroll-bar-menu',
                     lambda: page.click(*place(frame, RUN_TABLE_SCROLL_BAR), button='right'))
    # The page goes on: a moment typed into the spin box moves the player.
    shown = await page.drawn()
    await page.click(*place(frame, RUN_MOMENT))
    await page.ctrl('a')
    await page.session.type('100')
    await page.enter()
    stage = (frame[0] + 700, frame[1] + 60, frame[2] - 4, frame[3] - 60)
    try:
        await page.shot_when('run-moment-100', 'the player to show moment 100',
                             lambda image: differing(image.crop(stage), shown.crop(stage)) > 1000)
        check(True, 'after the menus a moment typed into the spin box moves the player')
    except TimeoutError:
        check(False, 'after the menus a moment typed into the spin box moves the player')


def changed_area(before, after, ignored):
    """The bounding box of what differs between two screenshots, outside `ignored`."""
    x, y, w, h = ignored
    before, after = before.copy(), after.copy()
    for image in (before, after):
        image.paste((0, 0, 0), (x, y, x + w, y + h))
    return ImageChops.difference(before, after).getbbox()


def like_expected(image, name):
    """How `image` compares with tests/web/expected/NAME.png: None where it is alike,
    else what differs. The page's drawing depends only on the toolkit's build and the
    fonts the program carries, so it is the same on every machine."""
    expected = Image.open(os.path.join(EXPECTED, name + '.png')).convert('RGB')
    if image.size != expected.size:
        return f'{image.size} drawn, {expected.size} expected'
    count = differing(image, expected)
    if count > image.size[0] * image.size[1] // 1000:
        return f'{count} of {image.size[0] * image.size[1]} pixels differ from {name}.png'
    return None


async def shot_like_expected(page, name, part, check, what):
    """A screenshot whose `part` (a function of the screenshot) is like the expected
    image `name`, waited for until the time-out, and checked: the last one taken fails the
    check where none was. QUEUE_UPDATE_EXPECTED=1 writes the expected image instead, from
    the page once it has stopped changing."""
    if os.environ.get('QUEUE_UPDATE_EXPECTED') == '1':
        image = await page.drawn()
        part(image).save(os.path.join(EXPECTED, name + '.png'))
    last = None

    def alike(image):
        nonlocal last
        cropped = part(image)
        last = 'nothing to compare' if cropped is None else like_expected(cropped, name)
        return last is None
    try:
        image = await page.shot_when(name, f'the page to look like {name}.png', alike)
    except TimeoutError:
        check(False, what, last)
        return await page.session.screenshot()
    check(True, what)
    return image


async def error_box(page, check):
    # The focus to the end of edt1 first, so that only the box and edt1 change.
    await page.type_into('edt1', '')
    before = await page.drawn()
    await page.session.type('a')
    # The box: its caption "Queue", the stop icon, the message and OK, over the window.
    box = None

    def the_box(image):
        nonlocal box
        box = changed_area(before, image, CONTROLS['edt1'])
        return image.crop(box) if box else None
    await shot_like_expected(page, 'error-box', the_box, check, 'the error box shows the conversion message')
    # It is modal: neither a click on another field nor typing reaches the window.
    await page.click(*middle('edt2'))
    await page.session.type('9')
    await page.enter()
    await page.shot_when('error-box-closed', 'the error box to close',
                         lambda image: changed_area(before, image, CONTROLS['edt1']) is None)
    # OK closed it, and the focus is back in edt1: typing goes on where it was.
    await page.backspace()
    await page.ctrl('a')
    check(await page.copied('the text of edt1') == '6',
          'after OK the focus is back in the field that raised the error')
    check(await page.field_text('edt2') == '5', 'the box kept the window from input while open')
    before = await page.field_text('edt3')
    for _ in range(3):
        await page.press_button()
        if await page.field_text('edt3') != before:
            break
    after = await page.field_text('edt3')
    check(re.fullmatch(r'\d+ мин', after or '') and after != before, 'the program goes on after the error',
          f'{before!r} then {after!r}')


async def on_a_phone(page, server, check):
    """The page on a phone, whose screen is narrower than the window: it starts with the
    whole window in view, drawn whole; a tap chooses a field and text from the on-screen
    keyboard reaches it whole; the browser is left the touches it pinches and swipes
    with, and a touchpad's pinch (Ctrl with the wheel) zooms the page."""
    session = page.session
    await session.send('Emulation.setDeviceMetricsOverride', width=PHONE[0], height=PHONE[1],
                       deviceScaleFactor=PHONE_RATIO, mobile=True)
    await session.send('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
    await session.send('Emulation.setUserAgentOverride', userAgent=ANDROID[0], platform=ANDROID[1])
    await session.send('Page.addScriptToEvaluateOnNewDocument', source=TOUCH_RECORDER)
    width, height = CONTROLS['Form1'][2:]
    # Screenshot pixels for one of the window's where the page shows the window's width.
    scale = PHONE_RATIO * PHONE[0] / width
    # Drawn at all: where on the screen is what is checked below.
    seconds = await load(session, server, lambda image: ink(image, (0, 0) + image.size))
    print(f'on a phone the window shows {seconds:.2f} s after the page is asked for')

    shown = await session.evaluate('[visualViewport.width, visualViewport.height, visualViewport.offsetLeft,'
                                   ' visualViewport.offsetTop]')
    check(shown[0] >= width and shown[1] >= height and shown[2:] == [0, 0],
          'on a phone the page starts with the whole window in view',
          f'{shown[0]:.0f} x {shown[1]:.0f} CSS pixels in view from ({shown[2]}, {shown[3]}), '
          f'the window {width} x {height}')
    await page.park_mouse()
    window = (0, 0, round(width * scale), round(height * scale))
    await shot_like_expected(page, 'phone', lambda image: image.crop(window), check,
                             'on a phone the window is drawn whole, scaled down')

    # A tap at the end of edt1, and digits from the on-screen keyboard, given all at
    # once as a keyboard's suggestion is.
    x, y, w, h = CONTROLS['edt1']
    await session.tap(x + w - 4, y + h // 2)
    await session.send('Input.insertText', text='12345')
    field = tuple(round(v * scale) for v in (x, y, x + w, y + h))
    await shot_like_expected(page, 'phone-typed', lambda image: image.crop(field), check,
                             'text from an on-screen keyboard reaches the field whole')

    await by_touch_alone(page, check, scale)

    # Two fingers put down and moved apart on the window.
    x, y = middle('Button1')
    for kind, spread in (('touchStart', 20), ('touchMove', 60), ('touchMove', 100)):
        await session.send('Input.dispatchTouchEvent', type=kind,
                           touchPoints=[dict(x=x - spread, y=y, id=1), dict(x=x + spread, y=y, id=2)])
    await session.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])
    cancelled = await session.evaluate('touchesSeen.filter(event => event.defaultPrevented).length')
    seen = await session.evaluate('touchesSeen.length')
    check(seen >= 4 and cancelled == 0, 'the browser is left the touches to pinch and swipe with',
          f'{cancelled} of {seen} touches cancelled')

    # A touchpad's pinch comes to the page as Ctrl with the wheel.
    before = await session.evaluate('visualViewport.width')
    await session.send('Input.synthesizePinchGesture', x=PHONE[0] // 2, y=PHONE[1] // 4, scaleFactor=2,
                       gestureSourceType='mouse')
    try:
        await until('the page to zoom in', lambda: session.evaluate(f'visualViewport.width < {before * 0.75}'))
        check(True, 'a touchpad\'s pinch, Ctrl with the wheel, zooms the page')
    except TimeoutError:
        check(False, 'a touchpad\'s pinch, Ctrl with the wheel, zooms the page',
              f'{await session.evaluate("visualViewport.width")} CSS pixels wide in view')
    await page.shot('phone-pinched')


def text_rows(image, box):
    """The rows of text in `box` (left, top, right, bottom) of a screenshot: (top, bottom)
    of each run of rows with dark pixels."""
    left, top, right, bottom = box
    rows, start = [], None
    for y in range(top, bottom):
        dark = any(max(image.getpixel((x, y))) < 100 for x in range(left, right))
        if dark and start is None:
            start = y
        if not dark and start is not None:
            rows.append((start, y))
            start = None
    return rows


async def menu_by_touch(page, check, scale, name):
    """A finger held on edt3 opens its menu, which stays open when the finger is lifted:
    the y of each of its items' rows in the page's pixels, and the x to tap them at; None
    where it did not open."""
    session = page.session
    before = await page.drawn()
    mx, my = middle('edt3')
    menu = None
    await session.send('Input.dispatchTouchEvent', type='touchStart', touchPoints=[dict(x=mx, y=my)])
    try:
        image = await page.shot_when(name, 'the menu under a finger held on edt3',
                                     lambda image: (changed_area(before, image, (0, 0, 0, 0)) or (0, 0, 0, 0))[3]
                                     > (my + 60) * scale)
        menu = changed_area(before, image, (0, 0, 0, 0))
    except TimeoutError:
        pass
    finally:
        await session.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])
    check(menu is not None, 'on a phone a finger held on a field opens its menu')
    if menu is None:
        return None
    image = await page.drawn()
    check(changed_area(before, image, (0, 0, 0, 0)) == menu, 'the menu stays open when the finger is lifted')
    # The menu opens at the finger, moved left where the page ends: its white runs left from
    # under the finger to its frame.
    inside = (round(mx * scale), round((my + 10) * scale))
    left = inside[0]
    while left > 0 and image.getpixel((left - 1, inside[1]))[:3] == image.getpixel(inside)[:3]:
        left -= 1
    rows = text_rows(image, (left + 4, inside[1] - round(8 * scale), left + round(120 * scale), menu[3] - 2))
    check(len(rows) >= 2, 'the menu shows its items', str(rows))
    if len(rows) < 2:
        return None
    return left / scale + 40, [(top + bottom) / 2 / scale for top, bottom in rows]


def page_frame(frame, scale):
    """A frame found in the phone's screenshot, in the page's pixels."""
    return tuple(round(v / scale) for v in frame)


async def window_by_touch(page, check, scale, item, what, name):
    """The window that the menu's item `item` opens, opened by touch alone: its frame in
    the page's pixels, once it shows, below the main window's fields, those left
    uncovered; None where it did not open."""
    session = page.session
    main_window = await page.drawn()
    found = await menu_by_touch(page, check, scale, name + '-menu')
    if found is None:
        return None
    x, items = found
    await session.tap(x, items[item])
    try:
        image = await page.shot_when(name, f'the {what} to open under a tap',
                                     lambda image: one_window(image, scale) is not None)
        check(True, f'on a phone a tap on the menu opens the {what}')
    except TimeoutError:
        check(False, f'on a phone a tap on the menu opens the {what}')
        return None
    frame = page_frame(one_window(image, scale), scale)
    print(f'on a phone the {what} stands at {frame} in the page')
    lowest = max(CONTROLS[name][1] + CONTROLS[name][3] for name in FIELDS)
    check(frame[1] >= lowest, f'on a phone the {what} opens below the main window\'s fields',
          f'its frame from y={frame[1]}, the fields down to y={lowest}')
    hidden = covered(main_window, await page.drawn(), FIELDS, scale)
    check(not hidden, f'on a phone the {what} leaves the main window\'s inputs, button and fields in view',
          f'{hidden} covered')
    return frame


async def held_menu(page, check, scale, at, away, what, name):
    """A finger held at `at` (page pixels) opens a menu that stays open when lifted; a tap
    at `away` closes it, the page as before where the menu was."""
    session = page.session
    before = await page.drawn()
    opened = None

    def shown(image):
        nonlocal opened
        opened = image if menu_shown(before, image, scale) else None
        return opened
    await session.send('Input.dispatchTouchEvent', type='touchStart', touchPoints=[dict(x=at[0], y=at[1])])
    try:
        await page.shot_when(name, f'{what} under a held finger', shown)
    except TimeoutError:
        pass
    finally:
        await session.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])
    check(opened is not None, f'on a phone {what} opens under a held finger')
    if opened is None:
        return
    check(not menu_gone(before, opened, scale)(await page.drawn()), f'{what} stays open when the finger is lifted')
    await session.tap(*away)
    try:
        await page.shot_when(name + '-closed', f'{what} to close under a tap beside it',
                             menu_gone(before, opened, scale))
        check(True, f'on a phone a tap beside {what} closes it')
    except TimeoutError:
        check(False, f'on a phone a tap beside {what} closes it')


async def closes_by_touch(page, check, scale, frame, what, name):
    """A tap on the close box of the window in `frame` closes it."""
    await page.session.tap(*close_box(frame))
    try:
        await page.shot_when(name, f'the {what} to close under a tap on its close box',
                             lambda image: not our_windows(image, scale))
        check(True, f'on a phone a tap on the close box closes the {what}')
    except TimeoutError:
        check(False, f'on a phone a tap on the close box closes the {what}')


async def main_window_by_touch(page, check, scale, frame, what, name):
    """With a window of ours in `frame` in front, a tap on the main window's part in view
    brings the main window forward: its button, tapped, then makes a run that changes the
    average wait, and our window stays where it stood (it is kept above the main window)."""
    session = page.session
    x, y, w, h = CONTROLS['edt3']
    field = tuple(round(v * scale) for v in (x + 2, y + 2, x + w - 2, y + h - 2))
    # A tap on an empty part of the main window, left of its button.
    bx, by = middle('Button1')
    await session.tap(CONTROLS['Button1'][0] - 60, by)
    shown = await page.drawn()
    for _ in range(5):  # a run may give the same figure again
        await session.tap(bx, by)
        try:
            image = await page.shot_when(name + '-run', 'a tap on the button to change the average wait',
                                         lambda image: differing(image.crop(field), shown.crop(field)) > 0)
            check(True, f'with the {what} open on a phone a tap brings the main window forward, '
                        'and its button makes a run')
            found = one_window(image, scale)
            check(found is not None and page_frame(found, scale) == frame,
                  f'the {what} stays where it stood', str(found))
            return
        except TimeoutError:
            pass
    check(False, f'with the {what} open on a phone a tap brings the main window forward, and its button makes a run')


async def by_touch_alone(page, check, scale):
    """On the phone, with fingers only: a tap on the button makes a run; a finger held on an
    output field opens its menu, which stays open when it is lifted; a tap on «Ход
    моделирования…» there opens the run window below the main window's fields with its
    picture and chart in view, a tap on its close box closes it, and opened again, a tap
    on the main window brings that forward, its button working; a tap on «Серия
    прогонов…» opens the series window, a tap on «Провести серию» makes a series, and the
    series window too closes and gives the main window back by touch."""
    session = page.session
    x, y, w, h = CONTROLS['edt3']
    field = tuple(round(v * scale) for v in (x + 2, y + 2, x + w - 2, y + h - 2))
    await session.tap(*middle('Button1'))
    try:
        await page.shot_when('phone-run', 'a tap on the button to fill the average wait',
                             lambda image: ink(image, field) is not None)
        check(True, 'on a phone a tap on the button makes a run')
    except TimeoutError:
        check(False, 'on a phone a tap on the button makes a run')

    frame = await window_by_touch(page, check, scale, 0, 'run window', 'phone-run-window')
    if frame is None:
        return
    image = await page.drawn()
    check(picture_and_chart(image, one_window(image, scale), scale), 'on a phone the run window shows the picture and the chart')
    # The menus of the moment's spin box and of the table's scroll bar, by a held finger;
    # each closed by a tap on the run window's sentence at its top.
    away = (frame[0] + 300, frame[1] + 34)
    await held_menu(page, check, scale, place(frame, RUN_MOMENT), away, 'the moment spin box\'s menu',
                    'phone-spin-box-menu')
    await held_menu(page, check, scale, place(frame, RUN_TABLE_SCROLL_BAR), away, 'the table\'s scroll bar\'s menu',
                    'phone-scroll-bar-menu')
    await closes_by_touch(page, check, scale, frame, 'run window', 'phone-run-window-closed')
    frame = await window_by_touch(page, check, scale, 0, 'run window', 'phone-run-window-again')
    if frame is None:
        return
    await main_window_by_touch(page, check, scale, frame, 'run window', 'phone-run-window')
    await closes_by_touch(page, check, scale, frame, 'run window', 'phone-run-window-closed-again')

    frame = await window_by_touch(page, check, scale, 1, 'series window', 'phone-series-window')
    if frame is None:
        return
    image = await page.drawn()
    # «Провести серию», beside «Число прогонов», with its default of 1000 runs; the figures'
    # row, empty until then, filled once it has ended; all from the window's frame.
    left, top = frame[:2]
    cell = tuple(round(v * scale) for v in (left + PHONE_FIRST_CELL[0], top + PHONE_FIRST_CELL[1],
                                            left + PHONE_FIRST_CELL[2], top + PHONE_FIRST_CELL[3]))
    button = tuple(round(v * scale) for v in (left + PHONE_RUN_SERIES_TEXT[0], top + PHONE_RUN_SERIES_TEXT[1],
                                              left + PHONE_RUN_SERIES_TEXT[2], top + PHONE_RUN_SERIES_TEXT[3]))
    check(ink(image, cell) is None, 'the series window opens with no figures')
    # The menu of «Число прогонов» by a held finger, closed by a tap on the bounds' line.
    await held_menu(page, check, scale, (left + PHONE_RUNS_FIELD[0], top + PHONE_RUNS_FIELD[1]),
                    (left + 400, top + 38), 'the runs field\'s menu', 'phone-runs-field-menu')
    await session.tap(left + PHONE_RUN_SERIES[0], top + PHONE_RUN_SERIES[1])
    try:
        await page.shot_when('phone-series', 'a series made by a tap',
                             lambda image: ink(image, button) is not None and ink(image, cell) is not None)
        check(True, 'on a phone a tap on «Провести серию» makes a series')
    except TimeoutError:
        check(False, 'on a phone a tap on «Провести серию» makes a series')
    await closes_by_touch(page, check, scale, frame, 'series window', 'phone-series-window-closed')
    frame = await window_by_touch(page, check, scale, 1, 'series window', 'phone-series-window-again')
    if frame is None:
        return
    await main_window_by_touch(page, check, scale, frame, 'series window', 'phone-series-window')


async def drive(folder, steps, check=None):
    """Opens the page of `folder` in a browser of its own, takes `steps(page, server, check)`,
    checks that the page reported no error, prints the count and returns the exit code. A
    step that could not be taken fails the test. The browser's window is WIDTH x HEIGHT."""
    shots = os.path.join(folder, 'page-test')
    os.makedirs(shots, exist_ok=True)
    check = check or Checks()
    browser = Browser(WIDTH, HEIGHT)
    try:
        with PageServer(folder) as server:
            session = await open_page(browser, server, check)
            await steps(Page(session, shots), server, check)
            errors = [line for line in session.console if 'exception' in line or 'Aborted' in line]
            check(not errors, 'the page reported no error', '; '.join(errors))
    except Exception as error:
        check(False, 'the page could be driven', repr(error))
    finally:
        browser.close()
    print(f'{check.passed} passed, {check.failed} failed')
    return 1 if check.failed else 0


async def whole_page(page, server, check):
    await window_renders(page, check)
    await run_fills_the_fields(page, check)
    await presses_vary(page, check)
    # The window as it is before the run window opens, for the comparison after.
    await page.click(*middle('edt3'))
    main_window = await page.shot('before-run-window')
    await context_menu_and_run_window(page, check, main_window)
    await error_box(page, check)
    await on_a_phone(page, server, check)


def program_texts():
    """Every character of the program's window texts: the forms' strings and the string
    literals of the windows' code, with their escapes read."""
    characters = set()
    for folder, _, files in os.walk(os.path.join(SOURCE, 'ui')):
        for name in files:
            path = os.path.join(folder, name)
            if name.endswith('.ui'):
                for string in ElementTree.parse(path).getroot().iter('string'):
                    characters.update(string.text or '')
            elif name.endswith('.cpp'):
                for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', open(path, encoding='utf-8').read()):
                    characters.update(re.sub(r'\\u([0-9A-Fa-f]{4})', lambda m: chr(int(m.group(1), 16)), literal))
    return characters


def missing_characters(folder):
    """The characters of the program's window texts that the page's fonts for them lack:
    Liberation Sans as the build cuts it, with the signs it carries for what that font has
    not. The toolkit's own fallback fonts are cut to the same characters, and the page
    draws an empty box for each."""
    from fontTools.ttLib import TTFont
    covered = set()
    for name in ('LiberationSans-Regular.ttf', 'DejaVuSans.ttf'):
        path = os.path.join(folder, 'fonts', name)
        if os.path.exists(path):
            covered.update(TTFont(path).getBestCmap())
    return sorted(c for c in program_texts() if c >= ' ' and ord(c) not in covered)


async def main(folder):
    check = Checks()
    wasm = open(os.path.join(folder, 'Queue.wasm'), 'rb').read()
    compressed = len(gzip.compress(wasm, 9))
    print(f'Queue.wasm: {len(wasm)} bytes, {compressed} compressed with gzip -9')
    check(compressed <= MAX_COMPRESSED_WASM, 'the compressed .wasm is at most 3.2 MB')
    missing = missing_characters(folder)
    check(not missing, 'the page\'s fonts have every character of the windows\' texts', repr(missing))
    return await drive(folder, whole_page, check)


if __name__ == '__main__':
    sys.exit(asyncio.run(main(sys.argv[1])))
