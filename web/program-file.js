// SPDX-License-Identifier: GPL-3.0-or-later
// The program's title is worked out from its file's name, as on the desktop. In the page
// the program is given the path /Queue, and an empty file stands there, since the toolkit
// takes only the path of a file that exists.
Module['thisProgram'] = '/Queue';
Module['preRun'] = [].concat(Module['preRun'] || [], function () { FS.writeFile('/Queue', ''); });
