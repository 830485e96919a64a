// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// "Drucken …": the framed picture alone on the page, as large as the page
// allows in its proportions (the print style sheet shows nothing else). The
// page's own print (the menu, Ctrl+P) prints the picture drawn sharp at any
// size (SVG); the browser's own print menu, which gives no time to draw,
// prints the area's pixels, a canvas that is ready at once. A picture of the
// companion's instant goes with its caption beneath, as on the desktop.

export class PicturePrinting {
  // framedPicture(): the framed area's pixels as a canvas; caption(): the
  // words beneath the picture of the drawing area, empty for none.
  constructor(framedPicture, caption) {
    this.element = document.createElement('div');
    this.element.id = 'PrintPicture';
    document.body.append(this.element);
    this.prepared = false;
    addEventListener('beforeprint', () => this.prepared || this.show(framedPicture(), caption()));
    addEventListener('afterprint', () => this.forget());
  }

  // captionText: words beneath the picture; the graphs carry their own.
  async print(svgText, captionText = '') {
    const image = document.createElement('img');
    image.alt = '';
    image.src = URL.createObjectURL(new Blob([svgText], { type: 'image/svg+xml' }));
    this.show(image, captionText);
    this.prepared = true;
    await image.decode();
    print();
  }

  show(picture, captionText) {
    const parts = [picture];
    if (captionText) {
      const words = document.createElement('p');
      words.textContent = captionText;
      parts.push(words);
    }
    this.element.replaceChildren(...parts);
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
