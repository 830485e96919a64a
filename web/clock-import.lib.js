// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// For the linker only: the module imports the page's clock, which core.js
// hands it (performance.now()); this names the import so that linking knows it.
mergeInto(LibraryManager.library, {
  induktar_now_milliseconds: function () {
    return performance.now();
  },
});
