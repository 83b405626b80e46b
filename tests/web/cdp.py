# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium driven through its DevTools protocol, and the page's server: what the
page's test needs of a browser, on the loopback interface only."""

import asyncio
import base64
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

import websockets
from PIL import Image


class PageServer:
    """A static web server for one folder on 127.0.0.1, on a free port, in a thread."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *error):
        self.server.shutdown()
        self.server.server_close()

    def url(self, path):
        return f'http://127.0.0.1:{self.server.server_address[1]}/{path}'


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript'}

    def log_message(self, *arguments):
        pass


class Browser:
    """Headless Chromium with a profile of its own, its DevTools endpoint on 127.0.0.1."""

    def __init__(self, width, height):
        self.profile = tempfile.mkdtemp(prefix='page-test-')
        arguments = [
            shutil.which('chromium') or '/usr/bin/chromium',
            '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--user-data-dir=' + self.profile,
            '--remote-debugging-address=127.0.0.1', '--remote-debugging-port=0',
            f'--window-size={width},{height}', '--hide-scrollbars',
            # WebGL, which the toolkit draws with, by the software renderer
            '--enable-unsafe-swiftshader',
            'about:blank',
        ]
        if os.geteuid() == 0:
            arguments.insert(1, '--no-sandbox')
        self.process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def endpoint(self):
        """The port and the browser's own path, once Chromium has written them."""
        marker = os.path.join(self.profile, 'DevToolsActivePort')
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if os.path.exists(marker):
                lines = open(marker).read().split()
                if len(lines) == 2:
                    return int(lines[0]), lines[1]
            if self.process.poll() is not None:
                raise RuntimeError('Chromium ended at start')
            time.sleep(0.1)
        raise RuntimeError('Chromium gave no DevTools port')

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


class Session:
    """One DevTools connection: commands answered by id, events kept until asked for."""

    def __init__(self, socket):
        self.socket = socket
        self.next_id = 0
        self.events = []
        self.console = []

    @classmethod
    async def open(cls, url):
        return cls(await websockets.connect(url, max_size=None))

    async def send(self, method, **params):
        self.next_id += 1
        number = self.next_id
        await self.socket.send(json.dumps({'id': number, 'method': method, 'params': params}))
        while True:
            message = json.loads(await asyncio.wait_for(self.socket.recv(), 60))
            if message.get('id') == number:
                if 'error' in message:
                    raise RuntimeError(f'{method}: {message["error"]}')
                return message.get('result', {})
            self.keep(message)

    def keep(self, message):
        if message.get('method') == 'Runtime.consoleAPICalled':
            self.console.append(' '.join(str(a.get('value', a.get('description', '')))
                                         for a in message['params']['args']))
        elif message.get('method') == 'Runtime.exceptionThrown':
            self.console.append('exception: ' + json.dumps(message['params']['exceptionDetails'])[:500])
        else:
            self.events.append(message)

    async def event(self, method, matches=lambda params: True, timeout=60):
        """The first event `method` whose parameters `matches`, kept or yet to come; a
        time-out names the event."""
        deadline = time.monotonic() + timeout
        while True:
            for message in self.events:
                if message.get('method') == method and matches(message.get('params', {})):
                    self.events.remove(message)
                    return message['params']
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(f'waited {timeout} s for the event {method}')
            try:
                self.keep(json.loads(await asyncio.wait_for(self.socket.recv(), left)))
            except asyncio.TimeoutError:
                pass

    async def evaluate(self, expression):
        result = await self.send('Runtime.evaluate', expression=expression, awaitPromise=True,
                                 returnByValue=True)
        if 'exceptionDetails' in result:
            raise RuntimeError(f'{expression}: {result["exceptionDetails"]}')
        return result['result'].get('value')

    async def screenshot(self):
        data = (await self.send('Page.captureScreenshot', format='png'))['data']
        return Image.open(io.BytesIO(base64.b64decode(data))).convert('RGB')

    async def mouse(self, kind, x, y, button='left', clicks=1):
        await self.send('Input.dispatchMouseEvent', type=kind, x=x, y=y, button=button,
                        clickCount=clicks, buttons={'left': 1, 'right': 2, 'none': 0}[button]
                        if kind == 'mousePressed' else 0)

    async def click(self, x, y, button='left'):
        await self.mouse('mouseMoved', x, y, 'none')
        await self.mouse('mousePressed', x, y, button)
        await self.mouse('mouseReleased', x, y, button)

    async def tap(self, x, y):
        """A finger put down at (x, y) in the page's CSS pixels and lifted again."""
        await self.send('Input.dispatchTouchEvent', type='touchStart', touchPoints=[dict(x=x, y=y)])
        await self.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])

    async def key(self, key, code, key_code, text='', modifiers=0):
        """A key pressed and released: `key` and `code` as the DOM names them."""
        common = dict(key=key, code=code, windowsVirtualKeyCode=key_code, modifiers=modifiers)
        await self.send('Input.dispatchKeyEvent', type='keyDown' if text else 'rawKeyDown',
                        text=text, **common)
        await self.send('Input.dispatchKeyEvent', type='keyUp', **common)

    async def type(self, text):
        for char in text:
            if char.isdigit():
                await self.key(char, 'Digit' + char, ord(char), char)
            elif 'a' <= char <= 'z':
                await self.key(char, 'Key' + char.upper(), ord(char.upper()), char)
            else:
                raise ValueError(char)
