// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// "Drucken …": the framed picture alone on the page, as large as the page
// allows in its proportions (the print style sheet shows nothing else). The
// page's own print (the menu, Ctrl+P) prints the picture drawn sharp at any
// size (SVG); the browser's own print menu, which gives no time to draw,
// prints the area's pixels.

export class PicturePrinting {
  // framedPicture(): the framed area's pixels as a canvas.
  constructor(framedPicture) {
    this.framedPicture = framedPicture;
    this.element = document.createElement('div');
    this.element.id = 'PrintPicture';
    this.image = document.createElement('img');
    this.image.alt = '';
    this.element.append(this.image);
    document.body.append(this.element);
    this.prepared = false;
    addEventListener('beforeprint', () => this.prepared || this.show(this.framedPicture().toDataURL('image/png')));
    addEventListener('afterprint', () => this.forget());
  }

  async print(svgText) {
    this.show(URL.createObjectURL(new Blob([svgText], { type: 'image/svg+xml' })));
    this.prepared = true;
    await this.image.decode();
    print();
  }

  show(url) {
    this.forget();
    this.image.src = url;
  }

  forget() {
    if (this.image.src.startsWith('blob:')) {
      URL.revokeObjectURL(this.image.src);
    }
    this.image.removeAttribute('src');
    this.prepared = false;
  }
}
