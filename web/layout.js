// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The window's elements, built from the core's layout table: each control an
// absolutely placed element whose id is the control's name, named for screen
// readers by its caption or its label.
import { paintShapes } from './shapes.js';

function placed(tag, control) {
  const element = document.createElement(tag);
  element.id = control.name;
  element.className = `control ${control.kind} face-${control.face}`;
  const [left, top, width, height] = control.bounds;
  Object.assign(element.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
  if (control.background) {
    element.style.backgroundColor = control.background;
  }
  element.hidden = !control.visible;
  return element;
}

function checkable(control, type, group) {
  const element = placed('label', control);
  const input = document.createElement('input');
  input.type = type;
  input.checked = control.checked;
  if (group) {
    input.name = group;
  }
  const caption = document.createElement('span');
  caption.textContent = control.caption;
  element.append(input, caption);
  return element;
}

// A control drawn from the core's shapes at the screen's resolution (see paintAtScale).
function drawn(control, shapes) {
  const element = placed('canvas', control);
  element.shapes = shapes;
  element.setAttribute('aria-hidden', 'true');
  return element;
}

const builders = {
  // The scene's pictures are drawn from the shapes they were made of; the
  // picture itself stays for the area's own pixels. The info page is a picture only.
  picture(control, assets) {
    const shapes = assets.shapes(control.name);
    const unit = new Image();
    unit.src = assets.url(control.picture);
    if (shapes.length > 0) {
      const element = drawn(control, shapes);
      element.unit = unit;
      return element;
    }
    const element = placed('img', control);
    element.src = unit.src;
    element.alt = '';
    element.draggable = false;
    return element;
  },
  // The outline and the coil's windings, as in the desktop window.
  shape(control, assets) {
    return drawn(control, assets.shapes(control.name));
  },
  label(control) {
    const element = placed('div', control);
    element.textContent = control.caption;
    element.classList.toggle('wrap', control.wordWrap);
    return element;
  },
  paintbox(control) {
    const element = placed('canvas', control);
    element.width = control.bounds[2];
    element.height = control.bounds[3];
    return element;
  },
  panel(control) {
    return placed('div', control);
  },
  button(control) {
    const element = placed('button', control);
    element.type = 'button';
    element.textContent = control.caption;
    return element;
  },
  radio(control, assets, groupOf) {
    return checkable(control, 'radio', groupOf.get(control.name));
  },
  checkbox(control) {
    return checkable(control, 'checkbox');
  },
  slider(control) {
    const element = placed('input', control);
    element.type = 'range';
    element.setAttribute('aria-labelledby', control.labelledBy);
    [element.min, element.max] = control.range;
    element.step = 1;
    element.value = control.range[2];
    return element;
  },
  // The time course's graphs, drawn from the shapes the behaviour hands over
  // (setGraphsLayer): a picture with a name and a description of its own.
  graphs(control) {
    const element = placed('canvas', control);
    [, , element.layerWidth, element.layerHeight] = control.bounds;
    element.layers = [[], []];
    element.paintAt = (scale) => paintGraphs(element, scale);
    element.setAttribute('role', 'img');
    return element;
  },
};

// Builds every control into `form` and returns them by name.
export function buildWindow(layout, form, assets) {
  form.classList.add('window');
  form.style.width = `${layout.width}px`;
  form.style.height = `${layout.height}px`;
  form.style.backgroundColor = layout.formColor;
  form.style.color = layout.captionColor;
  form.style.setProperty('--bevel-light', layout.bevelLight);
  form.style.setProperty('--bevel-shadow', layout.bevelShadow);
  form.style.setProperty('--button-face', layout.buttonFace);
  form.style.setProperty('--font-pixels', `${layout.fontPixels}px`);
  form.style.setProperty('--pole-pixels', `${layout.polePixels}px`);
  form.style.fontFamily = `"${layout.fontFamily}", sans-serif`;

  // Radio buttons group by the table, not by their panels.
  const groupOf = new Map();
  layout.radioGroups.forEach((group, index) =>
    group.members.forEach((name) => groupOf.set(name, `${layout.name}group${index}`)),
  );

  const controls = new Map([[layout.name, form]]);
  for (const control of layout.controls) {
    const element = builders[control.kind](control, assets, groupOf, layout);
    // A caption larger than the window's font, as the figures beside the graphs, spaced by its own size.
    if (control.fontPixels !== layout.fontPixels) {
      element.style.fontSize = `${control.fontPixels}px`;
      element.style.lineHeight = 'normal';
    }
    controls.get(control.parent).append(element);
    controls.set(control.name, element);
  }
  layout.radioGroups.forEach((group) => nameGroup(group, controls));
  layout.tabOrder.forEach((name, index) => {
    const element = controls.get(name);
    (element.querySelector('input') ?? element).tabIndex = index + 1;
  });
  return controls;
}

// A screen reader hears the buttons of a group as one group, named by its
// label; the group only gathers them, the buttons stay where they are.
function nameGroup(group, controls) {
  const element = document.createElement('div');
  element.setAttribute('role', 'radiogroup');
  element.setAttribute('aria-labelledby', group.labelledBy);
  element.setAttribute('aria-owns', group.members.join(' '));
  controls.get(group.members[0]).parentElement.append(element);
}

// The graphs are drawn once at the screen's resolution; a moving cursor then
// costs a copy of them and a few shapes, as many times a second as it moves.
function paintGraphs(element, scale) {
  const width = Math.round(element.layerWidth * scale);
  const height = Math.round(element.layerHeight * scale);
  if (!element.graphs || element.graphs.width !== width || element.graphs.height !== height) {
    element.graphs = document.createElement('canvas');
    element.graphs.width = width;
    element.graphs.height = height;
    paintShapes(element.graphs.getContext('2d'), element.layers[0], { scale });
  }
  if (element.width !== width || element.height !== height) {
    element.width = width;
    element.height = height;
  }
  const context = element.getContext('2d');
  context.clearRect(0, 0, width, height);
  context.drawImage(element.graphs, 0, 0);
  paintShapes(context, element.layers[1], { scale });
}

// One layer of the time course's graphs: 0 the graphs, 1 the cursor over them.
export function setGraphsLayer(element, layer, shapes, scale) {
  element.layers[layer] = shapes;
  if (layer === 0) {
    element.graphs = null;
  }
  element.paintAt(scale);
}

// The captions in another language. The poles' letters are the behaviour's.
export function setCaptions(layout, controls) {
  for (const control of layout.controls.filter((c) => c.caption && c.face !== 'pole')) {
    const element = controls.get(control.name);
    (element.querySelector('span') ?? element).textContent = control.caption;
  }
}

// Every control drawn from shapes, drawn anew at `scale` device pixels a
// pixel. At exactly one, a picture shows its own pixels, as the window does.
export function paintAtScale(controls, scale) {
  for (const element of controls.values()) {
    if (element.paintAt) {
      element.paintAt(scale);
      continue;
    }
    if (!element.shapes) {
      continue;
    }
    const width = parseInt(element.style.width, 10);
    const height = parseInt(element.style.height, 10);
    element.width = Math.round(width * scale);
    element.height = Math.round(height * scale);
    const context = element.getContext('2d');
    if (scale === 1 && element.unit) {
      context.drawImage(element.unit, 0, 0);
    } else {
      paintShapes(context, element.shapes, { scale });
    }
  }
}
