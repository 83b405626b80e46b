#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A saved report's page opened in headless Chromium from its file, and what the browser made
of it printed as one JSON object: its title, language and character set, its visible text,
every table's rows and cells as shown, every picture as decoded (its natural size, the size
it is laid out at, and its pixels drawn onto a canvas, as PNG in base64) and every error the
browser reported. Where Chromium or what drives it is missing, the object holds only
"missing", the reason; with --ready it says no more than that.

usage: read_report.py FILE.html | --ready"""

import asyncio
import json
import os
import pathlib
import shutil
import sys
import urllib.request

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

# Every picture decoded, or its failure named, before it is drawn and measured; the tables
# cell by cell as the browser lays out their text.
READ_PAGE = r'''(async () => {
  const pictures = [];
  for (const image of document.images) {
    let decoded = true;
    try { await image.decode(); } catch (error) { decoded = false; }
    let png = '';
    if (decoded && image.naturalWidth > 0 && image.naturalHeight > 0) {
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      canvas.getContext('2d').drawImage(image, 0, 0);
      png = canvas.toDataURL('image/png').split(',')[1];
    }
    const box = image.getBoundingClientRect();
    pictures.push({complete: image.complete, decoded, naturalWidth: image.naturalWidth,
                   naturalHeight: image.naturalHeight, width: box.width, height: box.height, png});
  }
  // The rows and cells the browser shows: a cell or row that it does not lay out is left out.
  const tables = [...document.querySelectorAll('table')].map(
    table => table.innerText.split('\n').map(row => row.split('\t')));
  return JSON.stringify({title: document.title, lang: document.documentElement.lang,
                         charset: document.characterSet, text: document.body.innerText, tables, pictures});
})()'''


def missing():
    """Why this machine cannot open the page in Chromium; None where it can."""
    if not (shutil.which('chromium') or os.path.exists('/usr/bin/chromium')):
        return 'Chromium is not on this machine (chromium)'
    try:
        import websockets  # noqa: F401
        import PIL  # noqa: F401
    except ImportError as error:
        return f'what drives Chromium is not on this machine (python3-websockets, python3-pil): {error}'
    return None


async def read(path):
    from cdp import Browser, Session
    browser = Browser(1280, 900)
    try:
        port, endpoint = browser.endpoint()
        targets = json.load(urllib.request.urlopen(f'http://127.0.0.1:{port}/json/list'))
        tab = next(t for t in targets if t['type'] == 'page')
        session = await Session.open(tab['webSocketDebuggerUrl'])
        await session.send('Runtime.enable')
        await session.send('Log.enable')
        await session.send('Page.enable')
        await session.send('Page.setLifecycleEventsEnabled', enabled=True)
        navigation = await session.send('Page.navigate', url=pathlib.Path(path).resolve().as_uri())
        if 'errorText' in navigation:
            raise RuntimeError(f'{path}: {navigation["errorText"]}')
        # Its load event comes once the page's pictures have loaded too.
        await session.event('Page.lifecycleEvent',
                            lambda e: e['loaderId'] == navigation['loaderId'] and e['name'] == 'load')
        page = json.loads(await session.evaluate(READ_PAGE))
        errors = list(session.console)
        errors += [f'{e["params"]["entry"]["level"]}: {e["params"]["entry"]["text"]}' for e in session.events
                   if e.get('method') == 'Log.entryAdded' and e['params']['entry']['level'] in ('error', 'warning')]
        page['errors'] = errors
        return page
    finally:
        browser.close()


def main(argument):
    reason = missing()
    if reason or argument == '--ready':
        print(json.dumps({'missing': reason}))
        return 0
    print(json.dumps(asyncio.run(read(argument)), ensure_ascii=False))
    return 0


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
