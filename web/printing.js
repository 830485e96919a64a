// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// "Drucken …": the framed picture alone on the page, as large as the page
// allows in its proportions (the print style sheet shows nothing else). The
// page's own print (the menu, Ctrl+P) prints the picture drawn sharp at any
// size (SVG); the browser's own print menu, which gives no time to draw,
// prints the area's pixels, a canvas that is ready at once.

export class PicturePrinting {
  // framedPicture(): the framed area's pixels as a canvas.
  constructor(framedPicture) {
    this.element = document.createElement('div');
    this.element.id = 'PrintPicture';
    document.body.append(this.element);
    this.prepared = false;
    addEventListener('beforeprint', () => this.prepared || this.element.replaceChildren(framedPicture()));
    addEventListener('afterprint', () => this.forget());
  }

  async print(svgText) {
    const image = document.createElement('img');
    image.alt = '';
    image.src = URL.createObjectURL(new Blob([svgText], { type: 'image/svg+xml' }));
    this.element.replaceChildren(image);
    this.prepared = true;
    await image.decode();
    print();
  }

  forget() {
    const image = this.element.querySelector('img');
    if (image) {
      URL.revokeObjectURL(image.src);
    }
    this.element.replaceChildren();
    this.prepared = false;
  }
}
