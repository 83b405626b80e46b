#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a web page, in headless Chromium: the page loads and shows the window in
the fonts it was drawn for, a run made with the mouse and the keyboard fills the five
fields, presses and a run's customers draw varied gaps and services, the context menu is
the toolkit's Russian one, the run window opens and closes again, and a text that is not
a number gives the error box, after which the program goes on; and on a phone's screen
the page starts with the whole window in view, an on-screen keyboard's text reaches a
field, and the browser keeps pinching and swiping.

The toolkit draws into a canvas, so the window is read in two ways: its texts through the
clipboard (a field's text selected and copied, the error box's text copied, the run
window's table copied), which the browser lets the page's own origin read; and its look
through screenshots, measured where the window's form puts each control. Every step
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
MAX_COMPRESSED_WASM = 6 * 1024 * 1024
# How long any one awaited condition may take, on a slow machine too.
TIMEOUT = 30
# Dark enough to be text, lighter than nothing a frame or border draws.
INK = 90
RUN_HEADERS = ['Покупатель', 'Промежуток', 'Обслуживание', 'Приход', 'Начало обслуживания',
               'Конец обслуживания', 'В магазине', 'В очереди', 'Простой продавца']


# A phone's screen in CSS pixels, three device pixels to each, and what it says it is: an
# Android phone, on which the toolkit gives an on-screen keyboard a text box of its own.
PHONE = (390, 844)
# In the series window at the page's top left, in the page's CSS pixels, which on the phone
# are the window's: the middle of «Провести серию», the box of its text (black once the
# series has ended, grey while the button is disabled) and a box across the figures' second
# row (whose cells never show the selection, in whatever colour it is drawn).
PHONE_RUN_SERIES = (245, 136)
PHONE_RUN_SERIES_TEXT = (215, 130, 285, 142)
PHONE_FIRST_CELL = (138, 222, 400, 238)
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

# The middle of the run window's «Копировать таблицу», where the page shows that window at
# its own size with the fonts it carries.
COPY_TABLE_BUTTON = (1244, 899)
# The row through the run window's title bar: below the strip of the main window it leaves
# in view.
RUN_TITLE_ROW = 96 + 8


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


async def load(session, server, drawn):
    """The page asked for and loaded, until the window shows: the canvas is shown and
    `drawn` holds for a screenshot. Gives the seconds that took."""
    start = time.monotonic()
    loader = (await session.send('Page.navigate', url=server.url('')))['loaderId']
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


def title_bar_end(image, main_window, row=8):
    """The right end of the run window's title bar, which runs across `row` from the
    page's left past its title, in a colour the main window does not have there; None
    where no such bar is."""
    colour = image.getpixel((400, row))
    if colour == main_window.getpixel((400, row)) or any(image.getpixel((x, row)) != colour for x in range(300, 500)):
        return None
    return max(x for x in range(image.size[0]) if image.getpixel((x, row)) == colour)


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

    # The menu's first item opens the run window; its table, copied whole, is the run.
    await page.click(x, y, button='right')
    await page.session.key('ArrowDown', 'ArrowDown', 40)
    await page.enter()
    image = await page.shot_when('run-window', 'the run window to show',
                                 lambda image: title_bar_end(image, main_window, RUN_TITLE_ROW) is not None)
    check(differing(image.crop((0, 0, WIDTH, RUN_TITLE_ROW - 8)), main_window.crop((0, 0, WIDTH, RUN_TITLE_ROW - 8))) == 0,
          'the run window leaves the main window\'s first row of fields in view')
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

    # «Копировать таблицу», at the run window's lower right, copies the same whole table.
    await page.clear_clipboard()
    await page.click(*COPY_TABLE_BUTTON)
    copied = (await until('the table from «Копировать таблицу» on the clipboard', page.clipboard)).splitlines()
    check(copied == table, '«Копировать таблицу» copies the whole table', repr(copied[:2]))

    # The run window has a title bar of its own; its close button, at its right end,
    # gives the main window back.
    await page.click(title_bar_end(image, main_window, RUN_TITLE_ROW) - 8, RUN_TITLE_ROW)
    limit = WIDTH * HEIGHT // 100
    try:
        await page.shot_when('run-window-closed', 'the main window to show again',
                             lambda image: differing(image, main_window) < limit)
        check(True, 'closing the run window shows the main window again')
    except TimeoutError:
        image = await page.session.screenshot()
        check(False, 'closing the run window shows the main window again',
              f'{differing(image, main_window)} pixels differ from the window after the run')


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


async def by_touch_alone(page, check, scale):
    """On the phone, with fingers only: a tap on the button makes a run; a finger held on an
    output field opens its menu, which stays open when it is lifted; a tap on «Серия
    прогонов…» there opens the series window, and a tap on «Провести серию» makes a series."""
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

    before = await page.drawn()
    mx, my = middle('edt3')
    menu = None
    await session.send('Input.dispatchTouchEvent', type='touchStart', touchPoints=[dict(x=mx, y=my)])
    try:
        image = await page.shot_when('phone-menu', 'the menu under a finger held on edt3',
                                     lambda image: (changed_area(before, image, (0, 0, 0, 0)) or (0, 0, 0, 0))[3]
                                     > (my + 60) * scale)
        menu = changed_area(before, image, (0, 0, 0, 0))
    except TimeoutError:
        pass
    finally:
        await session.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])
    check(menu is not None, 'on a phone a finger held on a field opens its menu')
    if menu is None:
        return
    image = await page.drawn()
    check(changed_area(before, image, (0, 0, 0, 0)) == menu, 'the menu stays open when the finger is lifted')
    # The menu opens at the finger, moved left where the page ends: its white runs left from
    # under the finger to its frame. Its second row of text is «Серия прогонов…».
    inside = (round(mx * scale), round((my + 10) * scale))
    left = inside[0]
    while left > 0 and image.getpixel((left - 1, inside[1]))[:3] == image.getpixel(inside)[:3]:
        left -= 1
    rows = text_rows(image, (left + 4, inside[1] - round(8 * scale), left + round(120 * scale), menu[3] - 2))
    check(len(rows) >= 2, 'the menu shows its items', str(rows))
    if len(rows) < 2:
        return
    item_y = (rows[1][0] + rows[1][1]) / 2 / scale
    await session.tap(left / scale + 40, item_y)
    main_window = before
    try:
        image = await page.shot_when('phone-series-window', 'the series window to open under a tap',
                                     lambda image: title_bar_end(image, main_window, round(8 * scale)) is not None)
        check(True, 'on a phone a tap on «Серия прогонов…» opens the series window')
    except TimeoutError:
        check(False, 'on a phone a tap on «Серия прогонов…» opens the series window')
        return
    # «Провести серию», beside «Число прогонов», with its default of 1000 runs; the figures'
    # row, empty until then, filled once it has ended.
    cell = tuple(round(v * scale) for v in PHONE_FIRST_CELL)
    button = tuple(round(v * scale) for v in PHONE_RUN_SERIES_TEXT)
    check(ink(image, cell) is None, 'the series window opens with no figures')
    await session.tap(*PHONE_RUN_SERIES)
    try:
        await page.shot_when('phone-series', 'a series made by a tap',
                             lambda image: ink(image, button) is not None and ink(image, cell) is not None)
        check(True, 'on a phone a tap on «Провести серию» makes a series')
    except TimeoutError:
        check(False, 'on a phone a tap on «Провести серию» makes a series')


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


async def main(folder):
    check = Checks()
    wasm = open(os.path.join(folder, 'Queue.wasm'), 'rb').read()
    compressed = len(gzip.compress(wasm, 9))
    print(f'Queue.wasm: {len(wasm)} bytes, {compressed} compressed with gzip -9')
    check(compressed <= MAX_COMPRESSED_WASM, 'the compressed .wasm is at most 6 MB')
    return await drive(folder, whole_page, check)


if __name__ == '__main__':
    sys.exit(asyncio.run(main(sys.argv[1])))
